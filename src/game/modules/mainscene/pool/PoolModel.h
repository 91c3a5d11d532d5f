// The fish of the pond that is shown, and every request about them. It raises events and never touches the display.
//
// Fish ids repeat from pond to pond, so an answer that comes after the next load has begun changes no fish. What it
// gives or costs the player still counts.
#pragma once

#include <string>
#include <vector>

#include "game/control/http/RequestEvent.h"
#include "game/modules/mainscene/pool/PoolFish.h"

namespace tillora {

class IFarmApplication;
class PlayerData;

class PoolModel final : public EventDispatcher {
 public:
  // With the PoolFish, or null when the whole list is new.
  static constexpr EventType EVENT_FISH_CHANGED = "eventFishChanged";
  // With the new PoolFish.
  static constexpr EventType EVENT_DID_GROW_FISH = "eventDidGrowFish";
  // With a boxed Harvest, Feeding and Anim.
  static constexpr EventType EVENT_DID_HARVEST = "eventDidHarvest";
  static constexpr EventType EVENT_DID_FEED = "eventDidFeed";
  static constexpr EventType EVENT_PLAY_ANIM = "play_anim";

  struct Harvest {
    int count = 0;
    int fishID = -1;  // -1 when its pond is no longer shown.
    int fishType = 0;
    int exp = 0;
    bool remove = false;  // A steal leaves the fish in the pond.
  };
  struct Feeding {
    Ref<PoolFish> fish;
    int foodID = 0;
  };
  struct Anim {
    int index = 0;
    std::string type;  // "loading", or empty when the fish is free again.
  };

  // What harvestAll() and stealAll() answer.
  static constexpr int kSent = 0;
  static constexpr int kNothingToSpare = -1;
  static constexpr int kNothingMature = -2;
  static constexpr int kNotNow = -3;

  explicit PoolModel(IFarmApplication& app) : app_(app) {}
  void dispose() { ++load_; }

  void loadFishes();
  std::vector<Ref<PoolFish>> getAllFishes() const { return fishes_; }
  Ref<PoolFish> findFishByID(int id) const;
  int usedPoolSpace() const;
  // Whether there is room left.
  bool checkSize() const;
  // Whether the player could harvest the fish now, or steal from it.
  bool canTake(const PoolFish& fish) const;
  bool canHarvestOrSteal() const;

  void grow(int fishType);
  // `data` is a PoolFish, or the fish record of an answer.
  void growByData(const Value& data);
  // Without `matureFlg` a young fish is scooped out.
  void harvestOne(int fishID, bool matureFlg = true);
  int harvestAll();
  void steal(int fishID);
  int stealAll();
  void feed(int fishID, int foodID);
  void operate_speedMatrue(int fishID, int price);
  // Announces the fish that have reached a new level, and asks for the yield of mature ones that have none.
  void checkCropGrowState();

 private:
  // The pond as it was when a request went out.
  struct Asked {
    Ref<PoolFish> find(int id) const;

    int load;
    std::vector<Ref<PoolFish>> fishes;
  };
  using AnswerHandler = Callback<const Value&, const Asked&>;

  void send(int requestId, const RequestParams& form, AnswerHandler onAnswer, Callback<> onFailure = {});
  bool isShown(const Asked& asked) const { return asked.load == load_; }
  void reportFailure(const Value& form, const Asked& asked);
  void reportError();
  void setBusy(const std::vector<int>& ids, bool busy);

  void onIndex(const Value& answer, PlayerData& owner);
  void openPond();
  void onStocked(const Value& answer, const Asked& asked, int fishType);
  void applyHarvest(const Value& answer, const Asked& asked, bool withSound);
  void applySteal(const Value& answer, const Asked& asked, int fishID, bool withSound);
  void onFed(const Value& answer, const Asked& asked, int fishID, int foodID);
  void askOutput(int fishID);
  void announce(const Ref<PoolFish>& fish, const Asked& asked);
  std::vector<int> takeableIds() const;

  IFarmApplication& app_;
  std::vector<Ref<PoolFish>> fishes_;
  int load_ = 0;
  bool registrationAnswered_ = false;
  bool harvestingAll_ = false;
  bool stealingAll_ = false;
};

}  // namespace tillora
