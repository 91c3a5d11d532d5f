// One plot of the farm that is shown. The record is shared with the bag and the panels, and changed in place; only new
// home data or a reload replaces it. It can be passed wherever the growth rules ask for a PlantedCrop.
#pragma once

#include "game/configs/CropConfig.h"
#include "game/configs/LandTypeEnum.h"
#include "game/control/http/JsonParser.h"

namespace tillora {

class FarmLand final : public JsonParser, public PlantedCrop {
 public:
  // Values of `step`. Those between sown and ripe are the growing phases.
  static constexpr int STEP_SOWN = 0;
  static constexpr int STEP_RIPE = 5;
  static constexpr int STEP_OVER = 6;
  static constexpr int STEP_WITHERED = 7;  // Also the `cropStatus` of a withered crop.

  explicit FarmLand(const Value& jsonObj = {});

  // Reads a plot of the home data, whose keys are letters, or its JSON text. Answers this record, or null.
  Value parser(const Value& data) override;
  // Takes over what an answer's `status` has. Its keys are the long names.
  void copyFrom(const Value& jsonObj);
  // Leaves bare, watered soil.
  void clearCrop();

  bool isEmpty() const { return cId <= 0; }
  bool isRipe() const { return step == STEP_RIPE; }
  // Nothing is left to do but dig.
  bool isOver() const { return step == STEP_OVER || step == STEP_WITHERED; }
  bool attractsPests() const { return step == 3 || step == 4; }
  bool hasWeed() const { return !isEmpty() && weed > 0 && step < STEP_RIPE; }
  bool hasPest() const { return !isEmpty() && pest > 0 && attractsPests(); }
  bool needWater() const { return humidity == 0 && step < STEP_RIPE; }
  // Whether it is ripe and has something left that this player may take.
  bool offersCropTo(std::string_view uId, bool isOwner) const;
  // The phase by the server's clock; `step` for a crop that is not listed.
  int currentStep() const;

  void markThief(std::string_view uId);
  void logAction(double serverTime, int actionId);

  int weed = 0;
  int pest = 0;
  int humidity = 1;  // 0: dry.
  int health = 0;
  int output = 0;  // This season's yield; 0 until the server has told it.
  int min = 0;     // Friends must leave this much.
  int left = 0;
  Value thief;             // By user id: 1 for who has stolen this season, 0 for whom the dog caught.
  Value action = nullptr;  // Lists of action ids by server time.
  int step = STEP_SOWN;
  bool fertilize = false;  // In this phase.
  int updateTime = 0;
  int pId = 0;
  Value oldpest, oldweed, oldhumidity;
  int index = 0;  // Set when the player selects the plot.

 private:
  bool readHomeEntry(const Value& data);
};

}  // namespace tillora
