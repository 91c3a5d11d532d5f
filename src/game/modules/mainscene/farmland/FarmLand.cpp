/*
 * Fills a plot's record from two forms of server data: the home entry with short keys, which
 * rewrites the record, and the status with long keys, which mostly changes just what it carries.
 * One table of member pointers serves both. The land kind and growth step are then derived, and
 * order matters: plant time, crop status and land kind feed currentStep(), and the step in turn
 * decides the fertilize flag. The remaining methods change or query the record locally.
 */
#include "game/modules/mainscene/farmland/FarmLand.h"

#include <algorithm>

#include "game/configs/DataZH.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr int kUpdateTimeOffset = 3600;

struct NumberField {
  int FarmLand::*member;
  std::string_view homeKey;
  std::string_view statusKey;
};

const NumberField kNumberFields[] = {
    {&FarmLand::cId, "a", "cId"},
    {&FarmLand::cropStatus, "b", "cropStatus"},
    {&FarmLand::weed, "f", "weed"},
    {&FarmLand::pest, "g", "pest"},
    {&FarmLand::humidity, "h", "humidity"},
    {&FarmLand::health, "i", "health"},
    {&FarmLand::harvestTimes, "j", "harvestTimes"},
    {&FarmLand::output, "k", "output"},
    {&FarmLand::min, "l", "min"},
    {&FarmLand::left, "m", "leavings"},
    {&FarmLand::bitmap, "bitmap", "bitmap"},
    {&FarmLand::pId, "pId", "pId"},
};

// Only a missing value is replaced; a zero or an empty map that was sent is kept.
Value valueOr(const Value& value, const Value& fallback) { return value.isNone() ? fallback : value; }

// A sent time of 10000 becomes 6400. The subtraction is done in double, so it cannot overflow an
// int.
int earlierUpdateTime(int sent) { return toInt(double(sent) - kUpdateTimeOffset); }

// In the home data the crystal kinds come from "bitmap2" alone.
int homeLandKind(const Value& entry, int bitmap) {
  int crystal = entry["bitmap2"].toInt();
  // A kind that LANDS does not list is replaced by its last entry before the comparison.
  if (std::ranges::count(LandTypeEnum::LANDS, crystal) == 0) crystal = LandTypeEnum::LANDS.back();
  if (crystal >= LandTypeEnum::PURPLE) return crystal;
  // The cast turns a negative bitmap into a very large number, so -1 also counts as gold.
  const bool isGold = Utils::getIntAttribute(entry, "isGoldLand") > 0 || unsigned(bitmap) > LandTypeEnum::GOLDEN;
  return isGold ? LandTypeEnum::GOLDEN : bitmap;
}

int statusLandKind(const Value& status, int bitmap) {
  // Here the bitmap itself may hold a crystal kind, so values from PURPLE upwards are kept unless
  // isGoldLand is set.
  const bool isGold = Utils::getIntAttribute(status, "isGoldLand") > 0 ||
                      (bitmap > LandTypeEnum::GOLDEN && bitmap < LandTypeEnum::PURPLE);
  return isGold ? LandTypeEnum::GOLDEN : bitmap;
}

}  // namespace

// The status stays -1 if there is no data to read.
FarmLand::FarmLand(const Value& jsonObj) : PlantedCrop{.cropStatus = -1} { readHomeEntry(jsonObj); }

// The returned value refers to this same object, not to a new one.
Value FarmLand::parser(const Value& data) { return readHomeEntry(data) ? Value(Ref(this)) : Value(nullptr); }

bool FarmLand::readHomeEntry(const Value& data) {
  const Value entry = data.isText() ? JsonParser::parser(data) : data;
  if (entry.isNone()) return false;

  for (const NumberField& field : kNumberFields) this->*field.member = Utils::getIntAttribute(entry, field.homeKey);
  thief = valueOr(entry["n"], Value::map());
  action = valueOr(entry["p"], nullptr);
  plantTime = Utils::getIntAttribute(entry, "q");
  updateTime = earlierUpdateTime(Utils::getIntAttribute(entry, "r"));
  // The table loop has stored the raw number; this turns it into the land kind before
  // currentStep() uses it.
  bitmap = homeLandKind(entry, bitmap);
  step = currentStep();
  // The server counts steps from one: at step 2 the crop is fertilized if "o" is 3.
  fertilize = Utils::getIntAttribute(entry, "o") == step + 1;
  oldweed = entry["c"];
  oldpest = entry["d"];
  oldhumidity = entry["e"];
  return true;
}

void FarmLand::copyFrom(const Value& jsonObj) {
  if (jsonObj.isNone()) return;
  const auto has = [&](std::string_view key) { return !jsonObj[key].isNone(); };
  const auto number = [&](std::string_view key) { return Utils::getIntAttribute(jsonObj, key); };

  for (const NumberField& field : kNumberFields) {
    if (has(field.statusKey)) this->*field.member = number(field.statusKey);
  }
  // Unlike the other fields, a missing thief map empties the record instead of leaving it as it
  // was.
  thief = valueOr(jsonObj["thief"], Value::map());
  action = valueOr(jsonObj["action"], action);
  if (has("plantTime")) plantTime = number("plantTime");
  if (has("updateTime")) updateTime = earlierUpdateTime(number("updateTime"));
  bitmap = statusLandKind(jsonObj, bitmap);
  // A bare plot has no growth to work out, so the step, the fertilize flag and the old values stay
  // as they are.
  if (cId == 0) return;

  step = currentStep();
  if (has("fertilize")) fertilize = number("fertilize") == step + 1;
  oldweed = valueOr(jsonObj["oldweed"], oldweed);
  oldpest = valueOr(jsonObj["oldpest"], oldpest);
  oldhumidity = valueOr(jsonObj["oldhumidity"], oldhumidity);
}

// Resets only the crop's condition; the plant time, output, leavings and thief map keep their
// values.
void FarmLand::clearCrop() {
  cId = weed = pest = cropStatus = 0;
  humidity = 1;
  fertilize = false;
  step = STEP_SOWN;
}

bool FarmLand::offersCropTo(std::string_view uId, bool isOwner) const {
  // The owner may take whatever is left, others only what exceeds the minimum: with min 10, a left
  // of 10 is offered to the owner alone and 11 to both. Anyone already in the thief map is
  // refused.
  return isRipe() && !thief.isNone() && !thief.has(uId) && left > 0 && (isOwner || left > min);
}

int FarmLand::currentStep() const {
  const auto crop = DataZH::getCropConfigById(cId);
  // Without a configuration for the crop, the step stays unchanged.
  return crop ? crop->plantTimeToStep(plantTime, cropStatus, bitmap, harvestTimes) : step;
}

// The server writes an empty map as an empty list.
void FarmLand::markThief(std::string_view uId) {
  if (!thief.isMap()) thief = Value::map();
  // offersCropTo() asks only whether the key exists, so the number itself does not matter there.
  thief.set(uId, 1);
}

void FarmLand::logAction(double serverTime, int actionId) {
  if (!action.isMap()) action = Value::map();
  // Keyed by the time as a whole number, so a second action with the same key replaces the first.
  action.set(std::to_string(toInt64(serverTime)), Value::list({actionId}));
}

}  // namespace tillora
