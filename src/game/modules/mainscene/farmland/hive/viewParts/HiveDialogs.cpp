/*
 * Builds the contents of the two dialog shapes. showOffers() turns configured offers into cards,
 * wires their buttons and leaves the placing to showCards(), which can also be given cards made
 * elsewhere. The confirm dialog does the same job for a single question. Both send the player's
 * choice out through hive::report, so nothing is bought here.
 */
#include "game/modules/mainscene/farmland/hive/viewParts/HiveDialogs.h"

#include "game/modules/mainscene/farmland/hive/viewParts/HiveBuyButton.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr int kOfferCount = 3;
constexpr double kOfferGap = 30;
constexpr double kCardsTop = 104;
constexpr double kNoteTop = 418;
constexpr double kNoteHeight = 62;
constexpr double kNoteSize = 22;
constexpr double kMargin = 24;
constexpr double kButtonRise = 80;

}  // namespace

void HiveCardsDialog::showCards(const std::vector<Card>& cards, double gap, std::string_view note) {
  // Centres the row: n cards have only n - 1 gaps, hence the one gap added back. In a dialog 720
  // wide, three cards with a gap of 30 start at 30, 260 and 490, and the last ends at 690, again
  // 30 from the edge.
  double x = (dialogWidth_ + gap - std::ssize(cards) * (kCardWidth + gap)) / 2;
  for (const Card& card : cards) {
    addChild(card)->setPosition(x, kCardsTop);
    x += kCardWidth + gap;
  }
  addChild(hive::label(note, kNoteSize, {kMargin, kNoteTop, dialogWidth_ - 2 * kMargin, kNoteHeight}));
}

void HiveCardsDialog::showOffers(const HiveModel::Offers& offers, const std::string& event,
                                 const std::function<Ref<DisplayObject>(int id)>& makeIcon, std::string_view note) {
  std::vector<Card> cards;
  for (int id = 1; id <= kOfferCount; ++id) {
    const std::string choice = event + toText(id);
    // An id without an offer is logged and skipped. The remaining cards are centred as a shorter
    // row, and their reports keep their own ids.
    if (!offers.contains(id)) {
      trace("hive: no offer is configured for " + choice);
      continue;
    }
    const HiveOffer& offer = offers.at(id);
    const Card card = cards.emplace_back(make<HiveDialogItemRenderer>(kCardWidth, kCardHeight, offer.num, offer.tag));
    card->setTitle(offer.title);
    card->setItemIcon(makeIcon(id));
    card->setButton(make<HiveBuyPollenButton>(offer.newPrice, offer.oldPrice));
    card->getButton()->setName(choice);
    // The Ref is made when the function is called; the stored function itself holds just a plain
    // pointer to the dialog that owns the button.
    hive::report(*this, *card->getButton(), choice, [this] { return Ref(this); });
  }
  showCards(cards, kOfferGap, note);
}

// The texts hang from a fifth of the height and the button from the bottom edge. At a height of
// 400 the question starts at 70, the number at 130, and the button's centre is at 320. The wording
// is kept as bare pointers, so its strings must outlive the dialog; literals do.
void HiveConfirmDialog::initialize() {
  GltDialogBase::initialize();
  const double top = dialogHeight_ / 5;
  addChild(hive::label(wording_.question, 34, {0, top - 10, dialogWidth_, 50}));
  addChild(hive::outlinedLabel(toText(num_) + wording_.unit, 46, {0, top + 50, dialogWidth_, 76}, hive::kGold));
  const auto button = addChild(make<HiveBuyButton>(price_));
  button->setPosition(dialogWidth_ / 2, dialogHeight_ - kButtonRise);
  hive::report(*this, *button, wording_.event, [this] { return num_; });
}

}  // namespace tillora
