/*
 * Drives the panel of one remote mine: shows who holds each hole, lets the player send a team of
 * idle miners to occupy or attack one, heals miners with potions and calls the player's own team
 * back. init builds the window and drawMine sets it to the overview; after that onTouchEnd sends
 * taps to handlers by button name, and server answers arrive in callbacks. occupants_, selected_
 * and squad_ carry the state between these steps, so a change to occupants_ is followed by
 * drawMine. When a team leaves or returns, the shared mine model and the opener are updated as
 * well.
 */
#include "game/modules/mainscene/mine/remote/RemoteMineOccupationPanel.h"

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/PlayerInfoPanel.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineConsts.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/battle/RemoteMinesBattlePanels.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/kit/MinePotions.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/modules/mainscene/mine/progress/ProgressPanel.h"
#include "game/modules/mainscene/mine/purchase/DuelPurchases.h"
#include "game/modules/mainscene/mine/remote/RemoteMinesPanel.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/modules/mainscene/mine/worker/MinerCard.h"
#include "game/services/resource/NatImage.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/HeadPicLoader.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.1;
constexpr int kSkillEfficiency = 4;
constexpr int kSkillLoad = 5;
constexpr int kAvatar = 50;
constexpr int kHead = 45;
constexpr int kSkillIcon = 33;
constexpr int kNameLength = 5;
// Only pickingOrder uses this, to put tired miners last. Whether a miner may still go out is
// decided in tapRow by minercard::dispatchCap.
constexpr int kSpent = 3;
constexpr int kVipTeams = 4;
constexpr int kTeams = 3;
// Names given to pictures added at run time. The next drawing finds the old picture by its name
// and removes it, so repeated drawing doesn't stack pictures.
constexpr char kAvatarName[] = "avatar";
constexpr char kPictureName[] = "Icon";
constexpr char kHeadName[] = "ImgIconPic";
constexpr char kSkillPicture[] = "skillPicture";

// A time already past gives 0. The upper bound of 4.0e9 lies below 2^32, so the cast to uint32_t
// stays in range.
uint32_t clampSeconds(double seconds) { return static_cast<uint32_t>(std::clamp(seconds, 0.0, 4.0e9)); }

// The value of a dream skill at the level the miner has it, 0 without it.
int skillValue(const MineModel& model, int minerId, int skillId) {
  const Value skill = model.getMinerSkillInfo(minerId, skillId);
  if (!skill.isMap()) return 0;
  return MineCfg::getSkillAttributetXml(skillId, skill["lv"].toInt()).value("skillValue").toInt();
}

// A frame of a bar from 1 to 100.
int hpFrame(int hp, int most) {
  // Without a known maximum the division would have no meaning, so the bar shows its lowest frame.
  if (most <= 0) return 1;
  // 150 of 300 HP gives frame 50. 1 of 300 gives 0 after the floor, and the clamp lifts it to 1,
  // since frames count from 1.
  const int frame = toInt(std::floor(hp / static_cast<double>(most) * 100));
  return std::clamp(frame, 1, 100);
}

}  // namespace

// The scene and the opener are held weakly, so this panel doesn't keep them alive and each use
// must lock and check them. progress tells which opener to expect: a ProgressPanel when true, a
// RemoteMinesPanel otherwise.
RemoteMineOccupationPanel::RemoteMineOccupationPanel(Weak<MineView> mineView, Weak<DisplayObject> reportBack,
                                                     IFarmApplication& app, Ref<MineModel> mineModel, Value entry,
                                                     Value visit, bool progress)
    : mineView_(std::move(mineView)),
      reportBack_(std::move(reportBack)),
      app_(app),
      mineModel_(std::move(mineModel)),
      entry_(std::move(entry)),
      visit_(std::move(visit)),
      progress_(progress) {}

void RemoteMineOccupationPanel::init() {
  MineViewBase::init();
  setName("RemoteMineOccupationPanel");
  // _scale is multiplied, not set, so the base class must have run its init first.
  _scale *= kEnlarge;
  setScale(_scale);
  // The window is drawn inside "ui", whose buttons keep a scale of 1 for the press.
  skin_ = Ref<MovieClip>(&addChild(art::clip("remoteMines"))->clip("ui"));
  // An answer without a member list is read as a mine with no occupants, so the loops over
  // occupants_ need no check of their own.
  occupants_ = visit_["member_list"].isList() ? visit_["member_list"] : Value::list();
  // The number of holes comes from the configuration of this kind of mine, one holeEff entry to a
  // hole. holeAt and drawMine depend on it, so it must be set before drawMine runs below.
  holes_ = static_cast<int>(MineCfg::getRemoteItemCfg(kind()).children("holeEff").size());
  // The close button acts on its press.
  skin_->child("closeBtn").addEventListener(MouseEvent::MOUSE_DOWN, this, [this](MouseEvent&) {
    // While miners are being picked, the button only steps back to the chosen hole; otherwise it
    // closes the panel.
    picking_ ? leavePicking() : closePanel();
  });
  initBtn(&skin_->child("infoBtn"));
  initBtn(&skin_->child("MinesList/SwitchBtn"));
  // The image inside the position is wired, not the position itself. onTouchEnd therefore reads
  // the number from the name of the button's parent.
  for (int p = 1; p <= POSITIONS; ++p) initBtn(&position(p).child("img"));
  DreamyArenaModel::getInstance().resetMinerArr();
  drawMine();
}

// The tooltips of rows and skill buttons are registered with the application under TIP_GROUP, so
// they have to be cleared there when the panel goes.
void RemoteMineOccupationPanel::destory() { app_.clearGroupToolTips(TIP_GROUP); }

// The kind of mine and its owner's uin together name the mine: the visit, hole, withdrawal and
// dispatch requests carry both.
int RemoteMineOccupationPanel::kind() const { return entry_.mineId(); }
uint32_t RemoteMineOccupationPanel::owner() const { return entry_.uin(); }

MovieClip& RemoteMineOccupationPanel::position(int p) const { return skin_->clip("MinesIcon" + toText(p)); }
MovieClip& RemoteMineOccupationPanel::teamList() const { return skin_->clip("teamList"); }
MovieClip& RemoteMineOccupationPanel::label() const { return skin_->clip("lableT"); }

// Maps a position on the screen, counted from 1, to a hole number of the server, with 0 for a
// position that shows none. A mine of two holes leaves position 1 unused: position 2 is hole 1 and
// position 3 is hole 2. Otherwise the numbers agree, up to the count of holes. selected_ and
// protection_ use positions, while occupants and requests use holes, so convert between them here.
int RemoteMineOccupationPanel::holeAt(int p, int holes) {
  if (p < 1 || p > POSITIONS) return 0;
  if (holes == 2) return p == 2 || p == 3 ? p - 1 : 0;
  return p <= holes ? p : 0;
}

// Turns the yield rate of a hole into a frame of its picture, counted from 1. Rate 115 is the
// fourth entry and gives frame 4; a rate not in the table falls back to frame 1, like 100.
int RemoteMineOccupationPanel::MinesType(int rate) {
  constexpr std::array<int, 6> kRates{100, 105, 110, 115, 125, 135};
  const auto* found = std::find(kRates.begin(), kRates.end(), rate);
  return found == kRates.end() ? 1 : static_cast<int>(found - kRates.begin()) + 1;
}

// A team can't be attacked until 60% of its stay has passed. Entering at 1000 and leaving at 2000
// gives 1000 + 600 = 1600; a fraction is rounded up, so protection is never shortened by it.
int64_t RemoteMineOccupationPanel::protectionEnd(int64_t enterTime, int64_t overTime) {
  const double stay = static_cast<double>(overTime - enterTime);
  return enterTime + toInt64(std::ceil(stay * 0.6));
}

// Returns an occupant that tests false when the hole is free or the number is 0, so a result of
// holeAt can be passed on unchecked. Should two records share an idx, the first one wins.
HoleOccupant RemoteMineOccupationPanel::occupantOf(int hole) const {
  if (hole <= 0) return {};
  for (const Value& occupant : occupants_.values()) {
    if (HoleOccupant(occupant).idx() == hole) return HoleOccupant(occupant);
  }
  return {};
}

// Replaces the child of the given name instead of adding a second one. The portrait takes no
// touches, so a tap on it reaches the control that it covers.
void RemoteMineOccupationPanel::putAvatar(Container& holder, uint32_t uin, const std::string& name) {
  if (auto old = holder.getChildByName(name)) holder.removeChild(old, true);
  auto avatar = make<NatImage>(&app_, NatImage::HeadImageType);
  avatar->setName(name);
  avatar->setTouchable(false);
  avatar->setLink(HeadPicLoader::portraitUrl(toText(double(uin))), kAvatar, kAvatar);
  holder.addChild(avatar);
}

void RemoteMineOccupationPanel::writeNameAndTime() {
  const Xml cfg = MineCfg::getRemoteItemCfg(kind());
  label().text("MineName").setText(cfg.attribute("name"));
  // The visit's cpTime serves as a start here: what is left is totalTime less the seconds since
  // then. With a totalTime of 7200 and a cpTime 600 seconds ago, 6600 remain.
  const double left = cfg.value("totalTime").toNumber() - (app_.serverTime() - visit_.cpTime());
  label().text("remainingTime").setText(MineModel::timeData(clampSeconds(left)));
}

// ---- The overview.

void RemoteMineOccupationPanel::drawMine() {
  // drawMine starts from nothing: the page, the pick mode, the chosen position and the protection
  // times are reset, then filled again from occupants_. squad_ is left alone, so picks survive a
  // redraw unless the caller clears them.
  protection_.clear();
  page_ = 1;
  picking_ = false;
  selected_ = 0;
  label().setVisible(true);
  skin_->child("MinesList").setVisible(false);
  closePotions();
  teamList().gotoAndStop(1);
  const Xml cfg = MineCfg::getRemoteItemCfg(kind());
  // Four ids in a row share a background: ids 1 to 4 give frame 1, 5 to 8 give frame 2. The clamp
  // keeps other ids within the five frames.
  skin_->clip("minesBg").gotoAndStop(std::clamp((cfg.value("id").toInt() - 1) / 4 + 1, 1, 5));
  myHole_ = 0;
  const std::vector<Xml> rates = cfg.children("holeEff");
  const double now = app_.serverTime();
  for (int p = 1; p <= POSITIONS; ++p) {
    MovieClip& at = position(p);
    const int hole = holeAt(p, holes_);
    at.setVisible(hole > 0);
    // Holes count from 1 and the rates from 0, hence hole - 1. The check of hole comes first,
    // because position 1 may have none.
    if (hole > 0) at.gotoAndStop(MinesType(rates[static_cast<size_t>(hole - 1)].value("rate").toInt()));
    at.child("Select").setVisible(false);
    auto& head = at.child<Container>("HeadIcon");
    // The old portrait and the fight icon are cleared before the test for an occupant, since the
    // loop leaves early for a free hole and would otherwise keep showing the previous team.
    if (auto old = head.getChildByName(kAvatarName)) head.removeChild(old, true);
    auto& fight = at.child("fightIcon");
    fight.setVisible(false);
    const HoleOccupant occupant = occupantOf(hole);
    if (!occupant) continue;
    // In a mine of three or more holes, hole 1 gets neither a fight icon nor a protection time.
    if (!(holes_ >= 3 && hole == 1)) {
      fight.setVisible(true);
      const int64_t end = protectionEnd(occupant.enterTime(), occupant.overTime());
      if (static_cast<double>(end) < now) {
        StyleUtil::enabled(&fight);
      } else {
        StyleUtil::disable(&fight);
        // Stores the seconds left at the time of drawing, under the position and not the hole.
        // tapHole asks whether an entry exists and openProtection shows its value.
        protection_[p] = end - toInt64(now);
      }
    }
    // The player's own team can't be attacked by the player, so its fight icon is hidden again. A
    // protection entry made just above stays, which is why tapHole also looks at myHole_.
    if (occupant.uin() == mineModel_->hostUin()) {
      fight.setVisible(false);
      myHole_ = hole;
    }
    putAvatar(head, occupant.uin(), kAvatarName);
  }
  label().gotoAndStop(1);
  writeNameAndTime();
  putAvatar(skin_->child<Container>("gamePlayer"), mineModel_->hostUin(), kAvatarName);
  skin_->text("gamePlayerName").setText(app_.loginInfo() ? app_.loginInfo()->nickName : "");
}

void RemoteMineOccupationPanel::tapHole(int p) {
  const int hole = holeAt(p, holes_);
  if (hole == 0) return;
  if (p == 1 && isMe == 0) {
    app_.showAlert("你不是这个矿洞的拥有者，无法进入。");
    return;
  }
  // One team for each mine: with a team in hole 2, a tap on another hole is refused, while hole 2
  // itself goes on to show the team.
  if (myHole_ != 0 && myHole_ != hole) {
    app_.showAlert("您在该矿山中有队伍了。");
    return;
  }
  // Protection bars a player who has no team here. With a team, only the player's own hole gets
  // this far, and that one must open even while it is protected.
  if (protection_.contains(p) && myHole_ == 0) {
    openProtection(p, hole);
    return;
  }
  selected_ = p;
  for (int q = 1; q <= POSITIONS; ++q) position(q).child("Select").setVisible(q == p);
  MovieClip& team = teamList();
  team.gotoAndStop(2);
  // Nothing can be sent from a mine in which the player already has a team, so the fight button
  // shows only when there is none.
  team.child("battleBtn").setVisible(myHole_ == 0);
  team.child("reportBt").setVisible(false);
  team.child("setOutBtn").setVisible(false);
  // The slots are emptied before the answer comes, so the miners of a hole viewed earlier don't
  // appear under this one.
  for (int slot = 1; slot <= TEAM_SIZE; ++slot) emptySlot(slot);
  label().gotoAndStop(1);
  writeNameAndTime();
  team.text("userName").setText("");
  wireTeamButtons();
  const HoleOccupant occupant = occupantOf(hole);
  // A free hole has no team to ask for; the cleared view with its fight button is all that is
  // needed.
  if (!occupant) return;
  team.text("userName").setText(cutName(occupant.playerName(), kNameLength));
  mineModel_->getQueryMineview(owner(), kind(), hole, occupant.uin(),
                               weak(this, &RemoteMineOccupationPanel::onHoleAnswer));
}

// The frames of the team list hold different buttons, so each is looked up by name and skipped if
// the present frame lacks it. Called again after the frame changes.
void RemoteMineOccupationPanel::wireTeamButtons() {
  MovieClip& team = teamList();
  for (const char* name : {"battleBtn", "setOutBtn", "withdrawBtn", "reportBt"}) {
    if (auto button = team.getChildByName(name)) initBtn(button);
  }
  for (int slot = 1; slot <= TEAM_SIZE; ++slot) {
    if (auto icon = team.getChildByName("MinerIcon" + toText(slot)).as<Container>()) {
      if (auto add = icon->getChildByName("addBlood")) initBtn(add);
    }
  }
}

void RemoteMineOccupationPanel::onHoleAnswer(uint32_t, const Value& answer) {
  // The server refuses with this code and its own message. The panel then fetches the mine again,
  // because what it shows no longer agrees with the server.
  if (answer["ecode"].toInt() == -102) {
    app_.showAlert(answer["direction"].textOr());
    revisit();
    return;
  }
  const HoleTeam team(answer["miner_list"][0]);
  if (!team) {
    Debugger::log("remote mine: a hole answer without its team");
    return;
  }
  // This cpTime is compared with the present directly, as an end, unlike the visit's cpTime in
  // writeNameAndTime, to which totalTime is applied.
  if (team.cpTime() <= app_.serverTime()) {
    app_.showAlert("矿山已经消失。");
    closePanel();
    return;
  }
  // Kept so that a tap on an add-HP button can still find the miner of a slot when squad_ gives
  // none that the model knows.
  lastHole_ = team.raw();
  MovieClip& list = teamList();
  const int hole = holeAt(selected_, holes_);
  if (team.isOwnTeam()) {
    list.gotoAndStop(3);
    label().gotoAndStop(2);
    // Must follow gotoAndStop(3), as the withdraw button is looked up in the frame now showing.
    wireTeamButtons();
    writeNameAndTime();
    int efficiency = 0;
    int load = 0;
    const std::vector<HoleTeamMiner> miners = team.miner_info();
    for (const HoleTeamMiner& member : miners) {
      const MinerRecord miner = mineModel_->getMinerInfo(member.mineId());
      // A miner that the model doesn't know adds nothing to the sums; the others still count.
      if (!miner) continue;
      efficiency += miner.v() + skillValue(*mineModel_, miner.id(), kSkillEfficiency);
      load += miner.max_load() + skillValue(*mineModel_, miner.id(), kSkillLoad);
    }
    const std::vector<Xml> rates = MineCfg::getRemoteItemCfg(kind()).children("holeEff");
    // Without a configured rate the hole counts as 100, which leaves the efficiency unchanged.
    const double rate = hole >= 1 && hole <= static_cast<int>(rates.size())
                            ? rates[static_cast<size_t>(hole - 1)].value("rate").toNumber()
                            : 100;
    const double elapsed = app_.serverTime() - team.enterTime();
    // Efficiency is an amount per hour. A team of 40 in a hole of rate 125 has, after 5400
    // seconds, mined 40 * 1.25 * 1.5 = 75.
    const double mined = std::floor(efficiency * (rate / 100) * (elapsed / 3600));
    label().text("miningProgress").setText("已经开采：" + toText(mined) + "/" + toText(std::floor(load / 2.0)));
    const double left = team.overTime() - app_.serverTime();
    label().text("endTime").setText(left > 0 ? MineModel::timeData(clampSeconds(left)) : "0:0");
    for (int slot = 1; slot <= TEAM_SIZE; ++slot) emptySlot(slot);
    // squad_ now holds the team at work instead of picks, in the order of the slots. The add-HP
    // buttons and redrawSlotsOf rely on this to match a slot to its miner.
    squad_.clear();
    for (const HoleTeamMiner& member : miners) squad_.push_back(member.mineId());
    int slot = 0;
    for (const HoleTeamMiner& member : miners) {
      if (++slot > TEAM_SIZE) break;
      // The HP from the answer goes into the model first, because drawSlot reads it from there and
      // would otherwise draw the older value.
      mineModel_->setMinerInfo(member.mineId(), "blood", member.blood());
      drawSlot(slot, member.mineId());
    }
  } else {
    list.gotoAndStop(2);
    wireTeamButtons();
    list.child("setOutBtn").setVisible(false);
    label().gotoAndStop(1);
    writeNameAndTime();
  }
  // On the player's own mine there is no other owner to look up, so the button is hidden.
  list.child("reportBt").setVisible(owner() != mineModel_->hostUin());
}

// Fetches the mine again and redraws the overview from the answer. The two fields are replaced
// together, since the time shown comes from visit_ and the holes from occupants_.
void RemoteMineOccupationPanel::revisit() {
  mineModel_->getVisitView(owner(), kind(), weak(this, [this](const Value& answer) {
                             visit_ = RemoteMineVisit(answer);
                             occupants_ = answer["member_list"].isList() ? answer["member_list"] : Value::list();
                             drawMine();
                           }));
}

void RemoteMineOccupationPanel::openReport(uint32_t uin) {
  if (!playerInfo_) playerInfo_ = make<PlayerInfoPanel>(app_);
  playerInfo_->show();
  playerInfo_->getPlayerDataByUin(toText(double(uin)));
}

void RemoteMineOccupationPanel::openProtection(int p, int hole) {
  // The uin is taken now and copied into the callback, so the popup still opens the right player
  // after the occupants have changed.
  const uint32_t occupant = occupantOf(hole).uin();
  auto popup = PopupPanel::create(PopupPanel::POPUP_PROTECTMINE_VIEW,
                                  weak(this, [this, occupant](const Ref<DisplayObject>& tapped) {
                                    if (tapped->name() == "reportBt") openReport(occupant);
                                  }));
  popup->initBtnEx("closeBtn");
  popup->initBtnEx("reportBt");
  // Expects an entry for p in protection_, which tapHole checks before calling; the operator would
  // otherwise insert 0.
  popup->initText("message", "采矿进度小于60%，无法战斗。\n到达60%采矿进度的剩余时间：\n" +
                                 MineModel::timeData(clampSeconds(static_cast<double>(protection_[p]))));
  showMinePopup(app_, popup);
}

// ---- Withdrawing.

std::string RemoteMineOccupationPanel::withdrawalText(const Value& rewards) {
  std::string text = "撤回成功";
  std::vector<std::pair<int, int>> merged;
  for (const Value& each : rewards.values()) {
    const RemoteLootItem reward(each);
    const int id = reward.id();
    auto found = std::find_if(merged.begin(), merged.end(), [id](const auto& entry) { return entry.first == id; });
    if (found == merged.end()) {
      merged.emplace_back(id, reward.itemNum());
    } else {
      found->second += reward.itemNum();
    }
  }
  if (merged.empty()) return text + "\n您的矿工还没来的急挖到矿物就回家了。";
  text += "\n恭喜获得";
  for (const auto& [id, num] : merged) {
    // Sums of zero or less are left out. The comma goes in front of each entry, so the first one
    // has it too.
    if (num <= 0) continue;
    text += ",";
    text += id == RemoteLootItem::TREASURE_COINS ? "财宝币x" + toText(num)
                                                 : MineCfg::getItemCfg(id).attribute("name") + "x" + toText(num);
  }
  return text;
}

void RemoteMineOccupationPanel::withdraw() {
  // Taken before the alert opens and passed along by value, because drawMine sets selected_ back
  // to 0 and may run before the player confirms.
  const int hole = holeAt(selected_, holes_);
  auto alert = make<MineAlert>();
  alert->setMsg("队伍还未采集完毕，要撤回队伍吗？");
  alert->setOKCallback(weak(this, [this, hole] {
    // The confirmation holds the panel weakly, as nothing has happened yet. Once the request is
    // sent the panel is held strongly, so that the rewards are booked even if it closes in the
    // meantime.
    mineModel_->getCancelDispatchview(kind(), hole, owner(),
                                      strong(this, [this, hole](const Value& answer) { onWithdrawn(hole, answer); }));
  }));
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
}

void RemoteMineOccupationPanel::onWithdrawn(int hole, const Value& answer) {
  const Value rewards = answer["reward_list"].isList() ? answer["reward_list"] : Value::list();
  app_.showAlert(withdrawalText(rewards));
  RemoteMineHub& hub = mineModel_->_remoteMinesList;
  for (const Value& each : rewards.values()) {
    const RemoteLootItem reward(each);
    const int id = reward.id();
    const int num = reward.itemNum();
    if (id == RemoteLootItem::TREASURE_COINS) {
      // A hub record without coins (not opened yet, or from an older answer) is rebuilt from the next hub answer.
      if (hub.has("cb_coin")) hub.set("cb_coin", hub.cb_coin() + num);
    } else {
      // Items are added to the stock in the model here, each reward on its own, so repeated ids
      // add up without being merged.
      mineModel_->setItemNum(id, mineModel_->getItemNum(id) + num);
    }
  }
  squad_.clear();
  Value kept = Value::list();
  // The withdrawn team is dropped by copying the others into a new list. This must precede
  // drawMine, which works out myHole_ from occupants_ and would otherwise find the team still
  // there.
  for (const Value& occupant : occupants_.values()) {
    if (occupant["idx"].toInt() != hole) kept.push(occupant);
  }
  occupants_ = kept;
  drawMine();
  // Opened from the work progress, the panel has nothing left to show after a withdrawal: it
  // removes its row and closes. Opened from the hub, it stays, counts one team fewer and has the
  // hub panel redraw.
  if (progress_) {
    dropProgressRow();
    closePanel();
  } else {
    hub.set("dispatchNum", hub.dispatchNum() - 1);
    const Ref<DisplayObject> back = reportBack_.lock();
    if (auto* panel = back ? dynamic_cast<RemoteMinesPanel*>(back.get()) : nullptr) panel->onDistantMineview(hub.raw());
  }
  if (const Ref<MineView> scene = mineView_.lock()) scene->reloadHome();
}

// The progress list numbers its rows from 1; the row of this team is the one of this owner and kind.
void RemoteMineOccupationPanel::dropProgressRow() {
  const Ref<DisplayObject> back = reportBack_.lock();
  // The cast gives null when the opener is gone or is of another class; there is then no list to
  // change.
  auto* panel = back ? dynamic_cast<ProgressPanel*>(back.get()) : nullptr;
  if (!panel) return;
  const Ref<ui::ListCollection>& rows = panel->remoteList()->list()->dataProvider();
  for (int n = 0; n < rows->length(); ++n) {
    const Value record = rows->getItemAt(n)["miner"];
    if (record["destUin"].toUint() == owner() && record["mineId"].toInt() == kind()) {
      // Passes on the index stored in the row, not the loop's n. The search ends here, so it
      // doesn't go on over rows that the call may have changed.
      panel->onProgressRef(rows->getItemAt(n)["index"].toInt());
      return;
    }
  }
}

// ---- Taps.

// The potion list opens where the pointer is let go.
void RemoteMineOccupationPanel::touchEndHandler(MouseEvent& release) {
  // releasedAt_ holds a value only while the base handler runs, in the coordinates of skin_.
  // openPotions reads it there and falls back to the middle of the button when it is empty.
  if (skin_) releasedAt_ = release.positionIn(*skin_);
  MineViewBase::touchEndHandler(release);
  releasedAt_.reset();
}

void RemoteMineOccupationPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Each button acts as a whole, but for a row's add-HP button, which lies inside the row and acts as a button of its
  // own.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string name = button->name();
  const std::string parent = button->parent() ? button->parent()->name() : "";
  const bool potionPart =
      name == "addBlood" || name.starts_with("item") || name.starts_with("bloodBuy") || name == "BloodClose";
  // A tap on anything outside the potion list closes it. An add-HP button inside a row arrives
  // here under the row's name, so the list closes first and openPotions then opens it for the new
  // miner.
  if (!potionPart) closePotions();
  if (name == "img" && parent.starts_with("MinesIcon")) {
    // The digits after the nine letters of "MinesIcon" are the position. The other branches cut
    // off their own prefix in the same way.
    tapHole(Value(parent.substr(9)).toInt());
  } else if (name == "infoBtn") {
    showMinePopup(app_, make<RemoteMinesBattleInfoPanel>(5, app_));
  } else if (name == "battleBtn") {
    enterPicking();
  } else if (name == "setOutBtn") {
    setOut();
  } else if (name == "withdrawBtn") {
    withdraw();
  } else if (name == "reportBt") {
    openReport(occupantOf(holeAt(selected_, holes_)).uin());
  } else if (name == "SwitchBtn") {
    skillsTab_ = !skillsTab_;
    drawPage();
  } else if (name == "leftBtn") {
    if (page_ > 1) --page_;
    drawPage();
  } else if (name == "rightBtn") {
    // The last page is rounded up and is at least 1, so an empty list still has a page. If ROWS
    // were 4, 9 miners would give 3 pages.
    const int last = std::max(1, toInt(std::ceil(idle_.size() / static_cast<double>(ROWS))));
    if (page_ < last) ++page_;
    drawPage();
  } else if (name.starts_with("panel")) {
    const int row = Value(name.substr(5)).toInt();
    const auto* container = dynamic_cast<Container*>(button.get());
    const Ref<DisplayObject> add = container ? container->getChildByName("addBlood") : nullptr;
    // Index into idle_ of the miner in this row, the same sum as in drawPage and tapRow. A row of
    // 0 on the first page gives -1, which as a size_t is huge and fails the size check below.
    const size_t entry = static_cast<size_t>((page_ - 1) * ROWS + row - 1);
    if (add && touched->isWithin(add.get())) {
      if (entry < idle_.size()) openPotions(idle_[entry].id(), *add, row);
    } else {
      tapRow(row);
    }
  } else if (name == "addBlood" && parent.starts_with("MinerIcon")) {
    const int slot = Value(parent.substr(9)).toInt();
    int target = slot >= 1 && slot <= static_cast<int>(squad_.size()) ? squad_[static_cast<size_t>(slot - 1)] : 0;
    // Reached when the slot is beyond squad_ or the model doesn't know the miner; the last hole
    // answer then supplies the id for that slot.
    if (!mineModel_->getMinerInfo(target)) target = lastHole_["miner_info"][slot - 1]["mineId"].toInt();
    openPotions(target, *button, slot);
  } else if (name.starts_with("item")) {
    usePotion(Value(name.substr(4)).toInt());
  } else if (name.starts_with("bloodBuy")) {
    buyPotion(Value(name.substr(8)).toInt());
  }
}

// ---- Picking.

int RemoteMineOccupationPanel::maxTeams() const {
  // Without a host player the lower limit applies.
  return app_.hostPlayer() && app_.hostPlayer()->m_vip_s == 1 ? kVipTeams : kTeams;
}

// Keeps the idle miners and sorts them: those out fewer than kSpent times first, then more stars,
// then the higher id. A miner with 5 stars and limit 3 thus comes after one with 2 stars and limit
// 0.
std::vector<MinerRecord> RemoteMineOccupationPanel::pickingOrder(const std::vector<MinerRecord>& miners) {
  std::vector<MinerRecord> idle;
  for (const MinerRecord& miner : miners) {
    if (miner.isIdle()) idle.push_back(miner);
  }
  std::stable_sort(idle.begin(), idle.end(), [](const MinerRecord& a, const MinerRecord& b) {
    const bool spentA = a.limit() >= kSpent;
    const bool spentB = b.limit() >= kSpent;
    // This test comes before the stars, so a tired miner never passes a fresh one. Each test
    // returns only when the values differ, which keeps the order strict as the sort requires.
    if (spentA != spentB) return !spentA;
    if (a.star() != b.star()) return a.star() > b.star();
    return a.id() > b.id();
  });
  return idle;
}

std::vector<MinerRecord> RemoteMineOccupationPanel::idleMiners() const {
  return pickingOrder(mineModel_->_homeData.miners());
}

void RemoteMineOccupationPanel::enterPicking() {
  if (idleMiners().empty()) {
    app_.showAlert("对不起，您没有可用的矿工了。");
    return;
  }
  // Opened from the work progress, the model may hold no hub yet: its count of teams out comes first.
  if (!mineModel_->_remoteMinesList.has("dispatchNum")) {
    mineModel_->getDistantMineview(weak(this, [this](const Value& answer) {
      mineModel_->_remoteMinesList = RemoteMineHub(answer);
      // Tries again only if the answer brought the count; without this check an answer lacking it
      // would ask the server over and over.
      if (mineModel_->_remoteMinesList.has("dispatchNum")) enterPicking();
    }));
    return;
  }
  if (maxTeams() - mineModel_->_remoteMinesList.dispatchNum() <= 0) {
    app_.showAlert("超出同时派遣队伍上限。");
    return;
  }
  beginPicking();
}

void RemoteMineOccupationPanel::beginPicking() {
  MovieClip& team = teamList();
  // The count of teams may have come in after another hole was tapped.
  if (!team.getChildByName("setOutBtn")) return;
  picking_ = true;
  team.child("battleBtn").setVisible(false);
  team.child("setOutBtn").setVisible(true);
  skin_->child("MinesList").setVisible(true);
  label().setVisible(false);
  // The miner list takes the place of the holes. leavePicking and drawMine show them again, but
  // only positions that have a hole.
  for (int p = 1; p <= 3; ++p) position(p).setVisible(false);
  drawPage();
  // The slots show the picks that the player is about to send, whatever was drawn over them meanwhile.
  drawSlots();
  auto& list = skin_->child<Container>("MinesList");
  initBtn(&list.child("leftBtn"));
  initBtn(&list.child("rightBtn"));
  for (int row = 1; row <= ROWS; ++row) {
    auto& panel = list.child<Container>("panel" + toText(row));
    initBtn(&panel);
  }
  wireTeamButtons();
}

void RemoteMineOccupationPanel::leavePicking() {
  picking_ = false;
  MovieClip& team = teamList();
  // Looked up by name and checked, because the team list may by now be on a frame without these
  // buttons.
  if (auto battle = team.getChildByName("battleBtn")) battle->setVisible(true);
  if (auto setOutBtn = team.getChildByName("setOutBtn")) setOutBtn->setVisible(false);
  skin_->child("MinesList").setVisible(false);
  closePotions();
  label().setVisible(true);
  // The loop takes its count from squad_, so the slots have to be emptied before the picks are
  // cleared.
  for (int slot = 1; slot <= static_cast<int>(squad_.size()) && slot <= TEAM_SIZE; ++slot) emptySlot(slot);
  squad_.clear();
  for (int p = 1; p <= 3; ++p) position(p).setVisible(holeAt(p, holes_) > 0);
}

void RemoteMineOccupationPanel::drawPage() {
  // The list is built anew at each drawing, and taps are then resolved against this same idle_. A
  // row and its miner agree only as long as idle_ isn't changed without a redraw.
  idle_ = idleMiners();
  auto& list = skin_->child<Container>("MinesList");
  const int last = std::max(1, toInt(std::ceil(idle_.size() / static_cast<double>(ROWS))));
  StyleUtil::setEnabled(&list.child("leftBtn"), page_ > 1);
  StyleUtil::setEnabled(&list.child("rightBtn"), page_ < last);
  list.clip("SwitchBtn").gotoAndStop(skillsTab_ ? 1 : 2);
  for (int row = 1; row <= ROWS; ++row) {
    auto& panel = list.child<MovieClip>("panel" + toText(row));
    const size_t entry = static_cast<size_t>((page_ - 1) * ROWS + row - 1);
    if (entry >= idle_.size()) {
      panel.setVisible(false);
      continue;
    }
    const MinerRecord& miner = idle_[entry];
    // The mark follows squad_, so picks made on another page are still marked when the player
    // turns back.
    panel.child("check").setVisible(!squad_.empty() && std::ranges::find(squad_, miner.id()) != squad_.end());
    drawRow(panel, miner);
  }
}

void RemoteMineOccupationPanel::drawRow(MovieClip& row, const MinerRecord& miner) {
  row.setVisible(true);
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
  row.text("minerName").setText(type ? type->name : "");
  // A row is reused for another miner when the page turns, so the former picture has to go even if
  // the new miner has no configuration.
  if (auto old = row.getChildByName(kPictureName)) row.removeChild(old, true);
  if (type) {
    auto picture = make<NatImage>(&app_);
    picture->setName(kPictureName);
    picture->setTouchable(false);
    const DisplayObject& box = row.child("pictureBox");
    picture->setPosition(box.x(), box.y());
    picture->setLink(type->imgURL, 84, 120);
    row.addChild(picture);
  }
  row.clip("star").gotoAndStop(std::max(1, miner.star()));
  minercard::drawWorkTimes(app_, row, miner, mineModel_->_homeData, TIP_GROUP);
  // A miner without an HP value gets no bar at all, which differs from one with 0 HP, shown as an
  // empty bar.
  const bool hasBlood = miner.has("blood") && miner.blood() >= 0;
  row.child("bloodMc").setVisible(hasBlood);
  row.child("bloodMcNum").setVisible(hasBlood);
  if (hasBlood) {
    const int most = DreamyArenaModel::getInstance().GetMinerMaxBlood(miner.id());
    // HP above the maximum is cut down in the record itself, so the text and the bar below agree.
    if (miner.blood() > most) miner.set("blood", most);
    row.text("bloodMcNum").setText(toText(miner.blood()) + "/" + toText(most));
    row.clip("bloodMc/progress1").gotoAndStop(hpFrame(miner.blood(), most));
  }
  skillsTab_ ? drawSkills(row, miner) : drawAttributes(row, miner);
}

void RemoteMineOccupationPanel::drawSkills(MovieClip& row, const MinerRecord& miner) {
  DreamyArenaModel& arena = DreamyArenaModel::getInstance();
  auto& skillBtn = row.clip("skillBtn");
  // The button is shared by both tabs and by each miner shown in this row, so the old tooltip is
  // removed before a new one is registered or the button is hidden.
  app_.unregisterToolTips(&skillBtn);
  const bool genius = static_cast<bool>(MineCfg::getGeniusXml(miner.id()));
  const std::string bond = arena.get_jiban_describe(miner.id(), arena.minerIdList);
  const Value skills = miner.skill_list();
  if (genius) {
    std::string tip = "技:";
    if (skills.size() > 0) {
      tip += MineCfg::getSkillNameXml(skills[0]["skillId"].toInt()).attribute("skillName") +
             toText(skills[0]["lv"].toInt()) + "级";
    }
    skillBtn.setVisible(true);
    // The frame tells what the tooltip holds: 1 for the genius skill alone, 2 for the bond alone,
    // 3 for both. With neither, the button is hidden.
    skillBtn.gotoAndStop(bond.empty() ? 1 : 3);
    if (!bond.empty()) tip += "\n羁:" + bond;
    app_.registerToolTips(&skillBtn, tip, TIP_GROUP);
  } else if (bond.empty()) {
    skillBtn.setVisible(false);
  } else {
    skillBtn.setVisible(true);
    skillBtn.gotoAndStop(2);
    app_.registerToolTips(&skillBtn, "羁:" + bond, TIP_GROUP);
  }
  row.child("MinerInfo").setVisible(false);
  auto& slots = row.child<Container>("MinerSkill");
  slots.setVisible(true);
  // A first skill flagged as genius gets no slot, so the slots begin at the second. With a genius
  // skill and two others, slots 1 and 2 are filled and slot 3 is hidden.
  const size_t skip = skills.size() > 0 && MineRecord(skills[0]).flag("isGenius") ? 1 : 0;
  for (int s = 1; s <= 3; ++s) {
    auto& slot = slots.child<Container>("skill" + toText(s));
    if (auto old = slot.getChildByName(kSkillPicture)) slot.removeChild(old, true);
    const size_t entry = static_cast<size_t>(s - 1) + skip;
    slot.text("Name").setText("");
    if (entry >= skills.size()) {
      slot.setVisible(false);
      continue;
    }
    const int skillId = skills[entry]["skillId"].toInt();
    const Xml config = MineCfg::getSkillNameXml(skillId);
    // A skill without a configuration has no name to show; its slot is hidden but still takes its
    // place in the row.
    slot.setVisible(static_cast<bool>(config));
    if (!config) continue;
    slot.text("Name").setText(config.attribute("skillName") + toText(skills[entry]["lv"].toInt()) + "级");
    auto icon = make<NatImage>(&app_);
    icon->setName(kSkillPicture);
    icon->setTouchable(false);
    const DisplayObject& box = slot.child("icon");
    icon->setPosition(box.x(), box.y());
    icon->setLink(FarmAssetsManager::getNatImageUrl2("minerSkill", skillId), kSkillIcon, kSkillIcon);
    slot.addChild(icon);
  }
}

void RemoteMineOccupationPanel::drawAttributes(MovieClip& row, const MinerRecord& miner) {
  auto& skillBtn = row.clip("skillBtn");
  app_.unregisterToolTips(&skillBtn);
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
  // Here the button stands for the skill described in the miner's type, not for the genius skill
  // or the bond of the other tab.
  skillBtn.setVisible(type && type->skill == 1);
  if (type && type->skill == 1) {
    skillBtn.gotoAndStop(1);
    app_.registerToolTips(&skillBtn, type->skilldes, TIP_GROUP);
  }
  row.child("MinerSkill").setVisible(false);
  auto& info = row.clip("MinerInfo");
  info.setVisible(true);
  if (type) minercard::drawAttributes(info, *mineModel_, miner, *type);
}

void RemoteMineOccupationPanel::tapRow(int row) {
  closePotions();
  const size_t entry = static_cast<size_t>((page_ - 1) * ROWS + row - 1);
  // Covers an empty row on the last page and a number outside the rows; nothing happens then.
  if (row < 1 || row > ROWS || entry >= idle_.size()) return;
  const MinerRecord miner = idle_[entry];
  if (miner.blood() <= 0) {
    app_.showAlert("该矿工生命值为0，无法出发。");
    return;
  }
  if (miner.limit() >= minercard::dispatchCap(miner, mineModel_->_homeData)) {
    app_.showAlert("矿工达到每日派遣限制。");
    return;
  }
  auto& check = skin_->child("MinesList/panel" + toText(row) + "/check");
  const auto picked = std::ranges::find(squad_, miner.id());
  // A second tap takes the miner out again. This comes before the check for a full team, so a full
  // team can still be changed.
  if (picked != squad_.end()) {
    check.setVisible(false);
    squad_.erase(picked);
    // The picks after the removed one move up, so the slots are drawn again in full: from 11, 12,
    // 13 without 12, slot 2 shows 13 and slot 3 is emptied.
    drawSlots();
    return;
  }
  if (squad_.size() >= TEAM_SIZE) {
    app_.showAlert("队伍已满。");
    return;
  }
  check.setVisible(true);
  squad_.push_back(miner.id());
  // The new pick is the last one, so its slot equals the size of squad_ and the other slots stay
  // as they are.
  drawSlot(static_cast<int>(squad_.size()), miner.id());
}

void RemoteMineOccupationPanel::emptySlot(int slot) {
  auto* icon = teamList().getChildByName("MinerIcon" + toText(slot)).get();
  auto* holder = icon ? dynamic_cast<Container*>(icon) : nullptr;
  // The first frame of the team list may have no slots, so a missing one is passed over in
  // silence.
  if (!holder) return;
  if (auto old = holder->getChildByName(kHeadName)) holder->removeChild(old, true);
  holder->text("bloodStick").setText("");
  holder->child("bloodStickMc").setVisible(false);
  holder->child("addBlood").setVisible(false);
}

void RemoteMineOccupationPanel::drawSlot(int slot, int minerId) {
  auto* icon = teamList().getChildByName("MinerIcon" + toText(slot)).get();
  auto* holder = icon ? dynamic_cast<Container*>(icon) : nullptr;
  const MinerRecord miner = mineModel_->getMinerInfo(minerId);
  // A miner that the model doesn't know leaves the slot as it was. Callers that need a blank slot
  // in that case call emptySlot first, as onHoleAnswer does.
  if (!holder || !miner) return;
  if (auto old = holder->getChildByName(kHeadName)) holder->removeChild(old, true);
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(minerId);
  if (type) {
    auto head = make<NatImage>(&app_);
    head->setName(kHeadName);
    head->setTouchable(false);
    const DisplayObject& box = holder->child("ImgIcon");
    head->setPosition(box.x(), box.y());
    head->setLink(type->headURL, kHead, kHead);
    holder->addChild(head);
  }
  const int most = DreamyArenaModel::getInstance().GetMinerMaxBlood(minerId);
  // Limits only what is shown here; unlike in drawRow, the record keeps its value.
  const int hp = std::min(miner.blood(), most);
  holder->text("bloodStick").setText(toText(hp) + "/" + toText(most));
  auto& bar = holder->clip("bloodStickMc");
  bar.setVisible(true);
  bar.gotoAndStop(hpFrame(hp, most));
  holder->child("addBlood").setVisible(true);
}

// Slot k shows the k-th pick; the slot after the last is emptied.
void RemoteMineOccupationPanel::drawSlots() {
  for (int slot = 1; slot <= TEAM_SIZE; ++slot) {
    if (slot <= static_cast<int>(squad_.size())) {
      drawSlot(slot, squad_[static_cast<size_t>(slot - 1)]);
    } else {
      emptySlot(slot);
    }
  }
}

// Draws again just the slots holding this miner, and does nothing if the miner isn't in squad_.
void RemoteMineOccupationPanel::redrawSlotsOf(int minerId) {
  for (size_t n = 0; n < squad_.size() && n < TEAM_SIZE; ++n) {
    if (squad_[n] == minerId) drawSlot(static_cast<int>(n) + 1, minerId);
  }
}

// ---- Potions.

void RemoteMineOccupationPanel::openPotions(int target, const DisplayObject& button, int buttonNumber) {
  const MinerRecord miner = mineModel_->getMinerInfo(target);
  if (!miner) return;
  if (miner.blood() >= DreamyArenaModel::getInstance().GetMinerMaxBlood(target)) {
    app_.showAlert("生命值已满。");
    return;
  }
  // usePotion applies the potion to this miner, so the target is set before the list can be
  // tapped. Returning early above keeps the former target.
  potionTarget_ = target;
  auto& list = skin_->child<Container>("BloodList");
  // Bounds, pointer and list position are all in the coordinates of skin_, so they can be combined
  // without converting.
  const Rect bounds = button.getBounds(skin_.get());
  const Point pointer = releasedAt_.value_or(Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
  const double left = buttonNumber == 3 ? 50 : buttonNumber == 4 ? 100 : 0;
  // Centred on the pointer, further left for the buttons on the right, its bottom 40 below it.
  const Rect own = list.bounds();
  // The drawing may not begin at the origin of the clip. This is the offset between the two, taken
  // off again so that the visible edge lands where intended.
  const Point drawnFrom{own.x - list.x(), own.y - list.y()};
  // Pointer at (300, 200), list 200 by 120, button 3: the left edge is 300 - 100 - 50 = 150, and
  // the top is 200 + 40 - 120 = 120, which puts the bottom at 240.
  placeOnScreen(list, {pointer.x - own.width / 2 - left - drawnFrom.x, pointer.y + 40 - own.height - drawnFrom.y});
  showPotionList(*skin_, *mineModel_, [this](const Ref<DisplayObject>& button) { initBtn(button); });
}

void RemoteMineOccupationPanel::closePotions() { skin_->child("BloodList").setVisible(false); }

// The qualifier is needed: inside the class the plain name would find this method and not the
// function of the namespace. The same holds for usePotion.
void RemoteMineOccupationPanel::drawPotionCounts() { tillora::drawPotionCounts(*skin_, *mineModel_); }

void RemoteMineOccupationPanel::usePotion(int n) {
  // Copied, because potionTarget_ may name another miner by the time the answer comes, and the
  // slots to redraw are those of the miner who drank.
  const int id = potionTarget_;
  tillora::usePotion(app_, mineModel_, n, id, strong(this, [this, id](bool full) {
                       // Outside picking the miner rows are hidden, so only the slots need
                       // drawing.
                       if (picking_) drawPage();
                       redrawSlotsOf(id);
                       drawPotionCounts();
                       if (full) closePotions();
                     }));
}

void RemoteMineOccupationPanel::buyPotion(int n) {
  // buying_ follows the busy state reported by buyPotions, so a second tap is ignored while a
  // purchase is still running.
  if (buying_) return;
  buyPotions(app_, mineModel_, n, strong(this, [this](bool busy) { buying_ = busy; }),
             strong(this, [this] { drawPotionCounts(); }));
}

// ---- Setting out.

void RemoteMineOccupationPanel::setOut() {
  if (squad_.empty()) {
    app_.showAlert("没有矿工，无法排遣。");
    return;
  }
  if (mineModel_->_remoteMinesList.dispatchNum() >= maxTeams()) {
    app_.showAlert("派遣队伍满，无法排遣。");
    return;
  }
  const bool attack = static_cast<bool>(occupantOf(holeAt(selected_, holes_)));
  const MineHomeData& home = mineModel_->_homeData;
  if (home.love() < HEARTS) {
    auto alert = make<MineAlert>();
    alert->setMsg("需要消耗4颗心，您的心不足，无法出战。是否购买？");
    alert->setOKCallback(weak(this, [this] { showMinePopup(app_, make<BuyHeartPanel>(mineView_, app_, mineModel_)); }));
    FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
    return;
  }
  // Duels are needed only to drive another team out; a free hole costs none.
  if (attack && home.pk_num() < DUELS) {
    auto alert = make<MineAlert>();
    alert->setMsg("需要消耗2次赶走。您的赶走次数不足，无法PK。是否购买，赶走次数。");
    alert->setOKCallback(
        weak(this, [this] { showMinePopup(app_, make<BuyPkPanel>(Weak<PkPanel>(), app_, mineModel_)); }));
    FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
    return;
  }
  if (squad_.size() < TEAM_SIZE) {
    auto alert = make<MineAlert>();
    alert->setMsg("       队伍人数不满，是否仍然要出发？");
    alert->setOKCallback(weak(this, [this] { sendDispatch(); }));
    FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
    return;
  }
  sendDispatch();
}

void RemoteMineOccupationPanel::sendDispatch() {
  const int hole = holeAt(selected_, holes_);
  // Worked out again here, since the alert for a team that isn't full may have stayed open for a
  // while.
  const bool attack = static_cast<bool>(occupantOf(hole));
  const int bond = DreamyArenaModel::getInstance().getJibanIDByMinerArray(squad_);
  mineModel_->getSetOutView(
      kind(), attack ? 2 : 1, hole, owner(), squad_, bond,
      strong(this, [this, attack, hole](const Value& answer) { onDispatched(answer, attack, hole); }));
}

void RemoteMineOccupationPanel::onDispatched(const Value& answer, bool attack, int hole) {
  if (answer["ecode"].toInt() == -110) {
    // The picks stay; the hole is drawn again as it now is.
    app_.showAlert(answer["direction"].textOr());
    revisit();
    return;
  }
  app_.showAlert("派出成功");
  // Closed before the result panels open. The rest still runs on this object, which the strong
  // callback keeps alive.
  closePanel();
  squad_.clear();
  const uint32_t host = mineModel_->hostUin();
  if (attack) {
    const bool won = answer["isMyWin"].toInt() == 1;
    // The battle can be played only if both sides have combat data; otherwise the result panel is
    // shown directly.
    const bool rounds = answer["myCombatData"].size() > 0 && answer["enemyCombatData"].size() > 0;
    const Weak<DisplayObject> opener(this);
    if (!rounds) {
      if (won) {
        showMinePopup(app_, make<RemoteMinesBattleSuccPanel>(opener, app_, mineModel_, answer));
      } else {
        showMinePopup(app_, make<RemoteMinesBattleFailPanel>(opener, app_, mineModel_));
      }
    } else {
      showMinePopup(app_, make<RemoteMinesBattlePanel>(opener, app_, mineModel_, answer));
      if (won) {
        for (const Value& occupant : occupants_.values()) {
          // After a win the host's uin and name replace those of the former team in the same
          // record, so the drawMine below finds the player's own hole.
          if (occupant["idx"].toInt() == hole) {
            occupant.set("uin", host);
            occupant.set("playerName", app_.loginInfo() ? app_.loginInfo()->nickName : "");
          }
        }
      }
    }
  } else {
    // A free hole has no record yet, so one is made for the player. Both times are the present,
    // which makes the stay 0 until the mine is asked for again; as it is the player's own hole,
    // drawMine shows no fight icon for it.
    occupants_.push(Value::map({{"idx", hole},
                                {"uin", host},
                                {"playerName", app_.loginInfo() ? app_.loginInfo()->nickName : ""},
                                {"enterTime", app_.serverTime()},
                                {"overTime", app_.serverTime()}}));
  }
  // An attack answered without rounds goes on here too: the miners are out, and the hearts and teams are counted.
  RemoteMineHub& hub = mineModel_->_remoteMinesList;
  if (!progress_) {
    const Ref<DisplayObject> back = reportBack_.lock();
    auto* panel = back ? dynamic_cast<RemoteMinesPanel*>(back.get()) : nullptr;
    if (owner() != host) {
      // This panel has closed by now; the answer still reaches the hub.
      mineModel_->getDistantMineview(strong(this, [this](const Value& fresh) {
        const Ref<DisplayObject> shown = reportBack_.lock();
        if (auto* hubPanel = shown ? dynamic_cast<RemoteMinesPanel*>(shown.get()) : nullptr) {
          hubPanel->onDistantMineview(fresh);
        }
      }));
    } else {
      // The player's own mine: the hub would not be asked again, so it counts the team itself.
      hub.set("dispatchNum", hub.dispatchNum() + 1);
      if (panel) panel->refresh();
    }
  }
  // Comes after the changes to occupants_, which it reads to set myHole_.
  drawMine();
  const Ref<MineView> scene = mineView_.lock();
  if (scene) scene->reloadHome();
  // The hearts spent are taken off in the local data, and this must happen before refreshHeart for
  // the scene to show the new number.
  mineModel_->_homeData.set("love", mineModel_->_homeData.love() - HEARTS);
  if (scene) scene->refreshHeart();
}
}  // namespace tillora
