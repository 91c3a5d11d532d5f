/*
 * Loads the selectable head frames from the addon config and answers which of them exist, suit a
 * display type or belong to the player. The constructor fills allHeadFrameArr once, while
 * ownership is looked up in getedHeadFrameArr at each call, so the lists follow its current
 * content.
 */
#include "game/modules/personinfo/HeadFrameData.h"

#include <fmt/core.h>

#include "game/configs/Addon.h"
#include "runtime/core/Json.h"
#include "runtime/device/Settings.h"

namespace tillora {
namespace {

constexpr int kSelectableType = 1;

}  // namespace

std::string HeadFrameData::pictureUrl(int id) {
  return fmt::format("https://{}/glenmire/module/headframe/frame/frame_{}.png", setting("hosts.asset"), id);
}

HeadFrameData::HeadFrameData() {
  const Value section = parseJsonLenient(Addon::xml().child("headFrame").text()).value_or(Value());
  for (const Value& record : section["headFrame"].values()) {
    if (record["type"].toInt() != kSelectableType || record["showtype"].toInt() == 0) continue;
    allHeadFrameArr.push_back({record["id"].toInt(), record["showtype"].toInt(), record["name"].textOr(),
                               record["text1"].textOr(), record["text2"].textOr()});
  }
}

// The pointer leads into allHeadFrameArr and holds only until that vector changes.
const HeadFrame* HeadFrameData::getDataByID(int id) const {
  const auto found = std::ranges::find(allHeadFrameArr, id, &HeadFrame::id);
  return found == allHeadFrameArr.end() ? nullptr : &*found;
}

std::vector<HeadFrame> HeadFrameData::getDataListByShowType(int showType, bool isHave) const {
  std::vector<HeadFrame> list;
  for (const HeadFrame& frame : allHeadFrameArr) {
    // A showType of 0 matches every frame, and isHave = false switches the ownership test off: (0,
    // false) returns all frames, (2, true) only owned ones of type 2.
    if ((showType == 0 || frame.showtype == showType) && (!isHave || isGetHeadFrame(frame.id))) list.push_back(frame);
  }
  return list;
}

bool HeadFrameData::isGetHeadFrame(int id) const {
  return std::ranges::any_of(getedHeadFrameArr.values(),
                             [id](const Value& owned) { return owned["id"].looseEquals(id); });
}

}  // namespace tillora
