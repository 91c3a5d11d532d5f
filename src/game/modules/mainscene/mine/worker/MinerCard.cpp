/*
 * Fills the parts that miner cards share from a miner's record, its type's configuration and the
 * player's home data. The functions keep no state of their own and find the card's children by
 * name, so a card can be redrawn for another miner at any time, provided that its skin has those
 * names. Tips go into the caller's group, which the caller has to clear.
 */
#include "game/modules/mainscene/mine/worker/MinerCard.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineConsts.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/services/resource/NatImage.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora::minercard {
namespace {

constexpr int kPictureWidth = 84;
constexpr int kPictureHeight = 120;
constexpr char kPictureName[] = "minerPicture";
constexpr char kWorkTimesTip[] = "工人今日已派出次数";
// The full length of each bar, in attributeRow's order of rows; both must change together.
constexpr std::array<int, 5> kLimits = {MineConsts::PK_LIMIT, MineConsts::TREASURE_LIMIT, MineConsts::POWER_LIMIT,
                                        MineConsts::EFICIENCY_LIMIT, MineConsts::LOAD_LIMIT};

bool ownsType(const MineHomeData& home, int type) {
  const std::vector<MinerRecord> miners = home.miners();
  return std::ranges::any_of(miners, [type](const MinerRecord& each) { return each.id() == type; });
}

// A bar of 101 frames: frame 1 is empty, frame 101 full.
void showBar(MovieClip& bar, double value, int limit) { bar.gotoAndStop(MineConsts::barFrame(value, limit) + 1); }

}  // namespace

int dispatchCap(const MinerRecord& miner, const MineHomeData& home) {
  // The home's miners are searched for a type 67 only when this one is a 68, since && stops at the
  // first false.
  return MineConsts::maxMinerWork(miner.id(), miner.id() == 68 && ownsType(home, 67));
}

AttributeRow attributeRow(const MineModel& model, const MinerRecord& miner, const MinerCfgVO& type, int row) {
  const std::array<double, 10> equip = model.getMinerEquipListAttr(miner);
  const std::array<int, 5> values = {miner.pk(), miner.rate(), miner.power(), miner.v(), miner.max_load()};
  const std::array<int, 5> maxima = {type.pkMax, type.treasureMax, type.powerMax, type.eficiencyMax, type.loadMax};
  const std::array<int, 5> extras = {miner.ex_f_rate(), miner.ex_rate(), miner.ex_power(), miner.ex_v(),
                                     miner.ex_max_load()};
  const std::array<int, 5> trained = {type.pkMax_new, type.treasureMax_new, type.powerMax_new, type.eficiencyMax_new,
                                      type.loadMax_new};
  // A row outside 0 to 4 is clamped to the nearest one, which keeps the array reads in range.
  const size_t i = static_cast<size_t>(std::clamp(row, 0, 4));
  // With 50 recorded, 8 of it from equipment, a maximum of 60, an extra of 5 and a trained ceiling
  // of 62, the row reads 42 against min(65, 62) = 62.
  return {.value = toInt(values[i] - equip[i]), .ceiling = std::min(maxima[i] + extras[i], trained[i])};
}

void drawHeader(IFarmApplication& app, MovieClip& card, const MinerRecord& miner, const MinerCfgVO* type) {
  card.text("minerName").setText(type ? type->name : "");
  // The picture is found by its name and replaced, so redrawing a card does not pile up pictures,
  // and a miner without a type is left with none.
  if (auto old = card.getChildByName(kPictureName)) card.removeChild(old, true);
  if (type) {
    auto picture = make<NatImage>(&app);
    picture->setName(kPictureName);
    picture->setTouchable(false);
    if (const DisplayObject* box = card.getChildByName("pictureBox").get()) {
      picture->setPosition(box->x(), box->y());
    }
    picture->setLink(type->imgURL, kPictureWidth, kPictureHeight);
    card.addChild(picture);
  }
  // Frames count from 1, so a record with no stars still shows frame 1.
  card.clip("star").gotoAndStop(std::max(1, miner.star()));
}

void drawWorkTimes(IFarmApplication& app, MovieClip& card, const MinerRecord& miner, const MineHomeData& home,
                   const std::string& tipGroup) {
  auto& times = card.child<Container>("worktimesMc");
  times.text("labelT").setText(toText(miner.limit()) + "/" + toText(dispatchCap(miner, home)));
  app.registerToolTips(&times, kWorkTimesTip, tipGroup);
}

void drawSkillButton(IFarmApplication& app, MovieClip& card, const MinerCfgVO& type, const std::string& tipGroup) {
  auto& skill = card.child("skillBtn");
  skill.setVisible(type.skill == 1);
  if (type.skill == 1) app.registerToolTips(&skill, type.skilldes, tipGroup);
}

void drawAttributes(MovieClip& card, const MineModel& model, const MinerRecord& miner, const MinerCfgVO& type) {
  for (int row = 0; row < 5; ++row) {
    const AttributeRow shown = attributeRow(model, miner, type, row);
    const std::string n = toText(row + 1);
    auto& bars = card.child<Container>("progress" + n);
    // Both bars share one limit, so the lengths of value and ceiling can be compared.
    showBar(bars.clip("progress1"), shown.value, kLimits[static_cast<size_t>(row)]);
    showBar(bars.clip("progress2"), shown.ceiling, kLimits[static_cast<size_t>(row)]);
    card.text("value" + n).setText(toText(shown.value) + "/" + toText(shown.ceiling));
  }
}

}  // namespace tillora::minercard
