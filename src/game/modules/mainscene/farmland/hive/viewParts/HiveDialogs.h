// The two shapes that most of the hive's dialogs have.
#pragma once

#include <string>
#include <vector>

#include "game/modules/common/GltDialogBase.h"
#include "game/modules/mainscene/farmland/hive/HiveModel.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveDialogItemRenderer.h"

namespace tillora {

// A row of cards, each with a button, over a note.
class HiveCardsDialog : public GltDialogBase {
 public:
  using GltDialogBase::GltDialogBase;

 protected:
  using Card = Ref<HiveDialogItemRenderer>;
  static constexpr double kCardWidth = 200;
  static constexpr double kCardHeight = 240;

  void showCards(const std::vector<Card>& cards, double gap, std::string_view note);
  // The cards of the offers 1 to 3. The button of each reports `event` followed by its id, and is named so too.
  void showOffers(const HiveModel::Offers& offers, const std::string& event,
                  const std::function<Ref<DisplayObject>(int id)>& makeIcon, std::string_view note);
};

// Asks whether `num` of something are to be bought. Its button reports `event`, with that number.
class HiveConfirmDialog : public GltDialogBase {
 public:
  struct Wording {
    const char* question;
    const char* unit;
    const char* event;
  };

  HiveConfirmDialog(double width, double height, int num, int price, const Wording& wording)
      : GltDialogBase(width, height), num_(num), price_(price), wording_(wording) {}

  void initialize() override;

 private:
  int num_;
  int price_;
  Wording wording_;
};

}  // namespace tillora
