/*
 * Shows what a team sent to a remote mine is doing and, afterwards, why it stopped. The first
 * panel adds up the miners' figures, works out the times and lists the loot, then offers either a
 * visit to the mine or the collecting of the yield through a function its opener hands in. The
 * second panel reports the end reason with the loot taken and brought, and can open a further
 * popup for a special item. Both only read the answer and expedition records: loot is copied
 * before it is added up. They share `lootText` for wording it.
 */
#include "game/modules/mainscene/mine/remote/RemoteWorkingPanels.h"

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/remote/RemoteMineOccupationPanel.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.2;
constexpr int kTreasureCoin = 10;
constexpr int kEfficiencySkill = 4;
constexpr int kLoadSkill = 5;

// The value of a miner's dream skill at the level it has, or 0 without that skill.
int skillValue(const MineModel& model, int minerId, int skillId) {
  // A skill that was not learnt and a level without a table row both count as 0, so callers can
  // add the result without checking.
  const Value learnt = model.getMinerSkillInfo(minerId, skillId);
  if (!learnt.isMap()) return 0;
  const Xml row = MineCfg::getSkillAttributetXml(skillId, learnt["lv"].toInt());
  return row ? row.value("skillValue").toInt() : 0;
}

void setNumber(MovieClip& view, const char* name, int64_t number) { view.text(name).setText(toText(double(number))); }

}  // namespace

RemoteWorkingPanel::RemoteWorkingPanel(Weak<MineView> mineView, Weak<DisplayObject> reportPanel, IFarmApplication& app,
                                       Ref<MineModel> mineModel, Value answer, Value expedition, bool ended,
                                       CollectFunction collect)
    : mineView_(std::move(mineView)),
      reportPanel_(std::move(reportPanel)),
      app_(app),
      mineModel_(std::move(mineModel)),
      answer_(std::move(answer)),
      expedition_(std::move(expedition)),
      ended_(ended),
      collect_(std::move(collect)) {}

// Whole minutes, rounded down: 7384 seconds give 2 hours and (7384 - 7200) / 60 = 3 minutes. A
// time already past is shown as 0, not as a negative number.
std::array<int64_t, 2> RemoteWorkingPanel::hoursMinutes(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  const int64_t hours = seconds / 3600;
  return {hours, (seconds - hours * 3600) / 60};
}

std::string RemoteWorkingPanel::lootText(const Value& entries) {
  std::string text;
  bool first = true;
  for (const Value& entry : entries.values()) {
    // `std::exchange` returns true only on the first pass, so the comma stands between entries and
    // not before the first.
    if (!std::exchange(first, false)) text += ",";
    const int id = entry["id"].toInt();
    const std::string count = toText(entry["num"].toNumber());
    if (id == kTreasureCoin) {
      text += "财宝币x" + count;
    } else if (const Xml item = MineCfg::getItemCfg(id)) {
      text += item.attribute("name") + "x" + count;
    }
  }
  return text;
}

// Joins what was robbed with what was mined. With 3 of item 7 robbed and 5 of it mined, the result
// is one entry of 8; if nothing of that kind was robbed, the mined amount becomes an entry of its
// own. An answer without `mineId` gives the robbed items alone.
Value RemoteWorkingPanel::lootSoFar(const Value& answer) {
  Value loot = Value::list();
  // Cloned because the mined amount is added into an entry below, and the answer must not grow
  // each time this is called.
  for (const Value& entry : answer["rob_list"].values()) loot.push(entry.clone());
  if (!answer.has("mineId")) return loot;
  const int mineral = answer["mineId"].toInt();
  const double mined = answer["mineNum"].toNumber();
  // The mined mineral joins the first entry of its kind only, so that a repeated entry does not count it twice.
  for (const Value& entry : loot.values()) {
    if (entry["id"].toInt() != mineral) continue;
    entry.set("num", entry["num"].toNumber() + mined);
    return loot;
  }
  loot.push(Value::map({{"id", mineral}, {"num", mined}}));
  return loot;
}

void RemoteWorkingPanel::init() {
  MineViewBase::init();
  _scale *= kEnlarge;
  setScale(_scale);
  view_ = addChild(art::clip("RemoteWorkingPanel"));
  initBtn(&view_->child("closeBtn"));
  view_->text("titleT").setText(ended_ ? "开采结束" : "开采中");
  // Both are hidden before the early return below, so a team that cannot be summed offers neither
  // button.
  view_->child("gotoVisit").setVisible(false);
  view_->child("getBtn").setVisible(false);
  if (!fillSums()) return;
  fillTimes();
  const Xml mine = MineCfg::getRemoteItemCfg(expedition_["mineId"].toInt());
  view_->text("type").setText((mine ? mine.attribute("name") : std::string()) +
                              toText(expedition_["h_eff"].toNumber()) + "%");
  view_->text("reward").setText(lootText(lootSoFar(answer_)));
  // An ended team can be collected, a working one visited, never both.
  const char* shown = ended_ ? "getBtn" : "gotoVisit";
  view_->child(shown).setVisible(true);
  initBtn(&view_->child(shown));
}

// Sums the team into `txt1` to `txt5`, in the order of the array. Returns false at the first miner
// the model no longer knows; the fields are written only after the loop, so no partial sum is
// shown.
bool RemoteWorkingPanel::fillSums() {
  std::array<int64_t, 5> sums{};
  for (const Value& member : expedition_["minerList"].values()) {
    const int id = member["mineId"].toInt();
    const MinerRecord miner = mineModel_->getMinerInfo(id);
    if (!miner) {
      // A fired miner cannot be shown: the team is collected at once, when this panel was opened to collect.
      if (collect_) {
        // The panel is not closed here: the collecting function receives the closing as a
        // callback.
        collect_(weak(this, &RemoteWorkingPanel::onCloseClick));
        app_.showAlert("检测到您有已解雇的矿工，直接帮您收取！");
      }
      return false;
    }
    sums[0] += miner.pk();
    sums[1] += miner.rate();
    sums[2] += miner.power();
    // The efficiency skill is a flat addition to the speed, unlike the load skill below, which is
    // a share.
    sums[3] += miner.v() + skillValue(*mineModel_, id, kEfficiencySkill);
    double load = miner.max_load();
    if (mineModel_->getMinerSkillInfo(id, kLoadSkill).isMap()) {
      // The skill value is in thousandths: a load of 105 with a value of 150 gains 15.75 and
      // becomes 120.75. It is cut to 120 for each miner before summing, so two such miners carry
      // 240, not 241.
      const double share = skillValue(*mineModel_, id, kLoadSkill) / 1000.0;
      const double extra = load * share;
      load = load + extra;
    }
    sums[4] += toInt64(std::trunc(load));
  }
  const char* names[] = {"txt1", "txt2", "txt3", "txt4", "txt5"};
  for (size_t k = 0; k < sums.size(); ++k) setNumber(*view_, names[k], sums[k]);
  return true;
}

void RemoteWorkingPanel::fillTimes() {
  const auto now = static_cast<int64_t>(app_.serverTime());
  const int64_t enter = expedition_["enterTime"].toInt64();
  const int64_t stay = expedition_["overTime"].toInt64();
  const int64_t dry = expedition_["mineOverTime"].toInt64();
  // Work stops at whichever comes first, the end of the stay or the mine running dry. Entered at
  // 1000, staying until 4600, dry at 10000 and now 2800: mined for 0:30, 0:30 left, and the mine
  // lasts another 2:00.
  const int64_t end = std::min(stay, dry);
  // For an ended team the mined time is the whole stay and no longer grows with the clock, and the
  // time left is 0.
  const auto mined = hoursMinutes(ended_ ? stay - enter : now - enter);
  const auto left = hoursMinutes(ended_ || end <= now ? 0 : end - now);
  const auto life = hoursMinutes(dry - now);
  setNumber(*view_, "hour1", mined[0]);
  setNumber(*view_, "minute1", mined[1]);
  setNumber(*view_, "hour2", left[0]);
  setNumber(*view_, "minute2", left[1]);
  setNumber(*view_, "hour3", life[0]);
  setNumber(*view_, "minute3", life[1]);
}

void RemoteWorkingPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  std::string name = button->name();
  // Taps on an inner part of a button arrive with another name, so the parent's name is tried.
  if (name != "gotoVisit" && name != "getBtn" && button->parent()) name = button->parent()->name();
  if (name == "gotoVisit") {
    mineModel_->getVisitView(expedition_["destUin"].toUint(), expedition_["mineId"].toInt(),
                             strong(this, &RemoteWorkingPanel::onVisit));
  } else if (name == "getBtn") {
    if (collect_) collect_(weak(this, &RemoteWorkingPanel::onCloseClick));
  }
}

// Replaces this panel with the mine itself. The report panel is passed on, and the last argument
// marks the mine as opened from the work progress, so that a withdrawal there can drop the team's
// row.
void RemoteWorkingPanel::onVisit(const Value& answer) {
  closePanel();
  const uint32_t host = app_.hostPlayer() ? Value(app_.hostPlayer()->uin).toUint() : 0;
  const Value pair = Value::map({{"uin", expedition_["destUin"]}, {"mineId", expedition_["mineId"]}});
  auto mine = make<RemoteMineOccupationPanel>(mineView_, reportPanel_, app_, mineModel_, pair, answer, true);
  // Set before the panel is shown, as its opener has to tell it whose mine this is.
  mine->isMe = expedition_["destUin"].toUint() == host ? 1 : 0;
  showMinePopup(app_, mine);
}

void RemoteWorkingPanel::onCloseClick() { closePanel(); }

RemoteWorkingEndPanel::RemoteWorkingEndPanel(Weak<DisplayObject> opener, IFarmApplication& app,
                                             Ref<MineModel> mineModel, Value answer, Value expedition)
    : opener_(std::move(opener)),
      app_(app),
      mineModel_(std::move(mineModel)),
      answer_(std::move(answer)),
      expedition_(std::move(expedition)) {}

// Adds up entries of the same id and keeps the order of first appearance: 2 of id 10, 1 of id 5
// and 3 of id 10 become 5 of id 10 and 1 of id 5. The merged maps are new, so the given entries
// stay unchanged.
Value RemoteWorkingEndPanel::mergeLoot(const Value& entries, std::string_view countKey) {
  Value merged = Value::list();
  for (const Value& entry : entries.values()) {
    const int id = entry["id"].toInt();
    bool known = false;
    for (const Value& kept : merged.values()) {
      if (kept["id"].toInt() != id) continue;
      kept.set(countKey, kept[countKey].toNumber() + entry[countKey].toNumber());
      known = true;
      break;
    }
    if (!known) merged.push(Value::map({{"id", id}, {std::string(countKey), entry[countKey].toNumber()}}));
  }
  return merged;
}

void RemoteWorkingEndPanel::init() {
  MineViewBase::init();
  _scale *= kEnlarge;
  setScale(_scale);
  view_ = addChild(art::clip("RemoteWorkingEndPanel"));
  initBtn(&view_->child("closeBtn"));
  const auto shownOrNone = [](const Value& entries) {
    const std::string text = RemoteWorkingPanel::lootText(mergeLoot(entries));
    // A missing or empty list reads as "none" instead of leaving the field blank.
    return entries.isList() && entries.size() > 0 ? text : std::string("无");
  };
  const int status = expedition_["fishStatus"].toInt();
  // Without a known end reason only the close button works and no text is filled in.
  if (!expedition_.has("fishStatus") || status < 0 || status > 2) {
    Debugger::log("remote team: no end reason " + toText(double(status)) + ", the report stays empty", LogType::SYSTEM);
    return;
  }
  // Frame 2 is for a robbed team and is chosen before its robber and loot fields are filled; a
  // full pack (0) and an exhausted mine (1) share frame 1.
  view_->gotoAndStop(status == 2 ? 2 : 1);
  view_->text("txt1").setText(status == 0 ? "矿工背包已满" : status == 1 ? "矿山枯竭" : "被掠夺");
  if (status == 2) {
    view_->text("Name").setText(expedition_["robName"].textOr());
    view_->text("rob").setText(shownOrNone(expedition_["robList"]));
  }
  view_->text("txt2").setText(shownOrNone(answer_["reward_list"]));
}

// Depends only on `tips` in the answer, not on the end reason, so a special item is announced even
// when the report stays empty.
void RemoteWorkingEndPanel::onInitToStage() {
  if (!answer_.has("tips")) return;
  auto popup = PopupPanel::create(PopupPanel::POPUP_PK_RESULT_PANEL);
  popup->initText("text", "获得神秘道具：" + answer_["tips"].textOr());
  popup->initBtnEx("closeBtn");
  showMinePopup(app_, popup);
}

}  // namespace tillora
