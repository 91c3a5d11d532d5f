/*
 * Runs the team mine through its waiting, digging and finished states, and lets players send or
 * recall a miner. The team panel draws from data_, which a server reply replaces through initView
 * and a crew change edits in place. The picker and the miner card do not call the team panel: they
 * dispatch FRESH_TEAM on the application with the new crew, and its listener redraws the miners.
 * Times are in seconds and compared with the server's clock.
 */
#include "game/modules/mainscene/mine/cooperative/CooperativeTeamPanels.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeKit.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeMainPanels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/model/CooperativeRecords.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/modules/mainscene/mine/worker/MinerCard.h"
#include "game/services/resource/NatImage.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.1;
constexpr int kOutputIcon = 40;
constexpr double kOutputZoom = 0.55;
constexpr int kHead = 56;
constexpr int kRewardToast = 4000;
// The slot number is appended to this prefix, and onTap reads it back: "headImg2" leads to
// miner_list[1].
constexpr char kHeadName[] = "headImg";

// Takes out every child of a slot but its own art, the first.
void emptySlot(Container& slot) {
  while (slot.numChildren() > 1) slot.removeChildAt(slot.numChildren() - 1);
}

}  // namespace

// ---- The team's mine.

CooperativeTeamPanel::CooperativeTeamPanel(IFarmApplication& app, Ref<MineModel> mineModel, Value data)
    : app_(app), mineModel_(std::move(mineModel)), data_(std::move(data)) {}

void CooperativeTeamPanel::init() {
  MineViewBase::init();
  setName("CooperativeTeamPanel");
  _scale *= kEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("cooperativeTeamPanel"));
  // One listener on the whole panel serves the slots as well as the buttons; onTap finds out what
  // was hit.
  addEventListener(MouseEvent::CLICK, this, &CooperativeTeamPanel::onTap);
  app_.addEventListener(FRESH_TEAM, this, &CooperativeTeamPanel::onFreshTeam);
  initView(data_);
}

// The application outlives the panel, so the listener added in init has to be taken off here along
// with the timer.
void CooperativeTeamPanel::destory() {
  clearTimer(countdown_);
  app_.removeEventListener(FRESH_TEAM, this, &CooperativeTeamPanel::onFreshTeam);
}

int CooperativeTeamPanel::depthAt(int64_t elapsed, int64_t strength) {
  // Minutes times a fifth of the strength, with the fraction cut off. 90 seconds at strength 7 is
  // 1.5 * 1.4 = 2.1, so 2. The casts keep the divisions from dropping part minutes and part
  // strengths.
  const double depth = static_cast<double>(elapsed) / 60 * (static_cast<double>(strength) / 5);
  return toInt(std::trunc(depth));
}

// Serves as the first draw and as the callback for the start and reload requests, so it must cope
// with slots that are already filled and a countdown that is already running.
void CooperativeTeamPanel::initView(const Value& data) {
  data_ = data;
  const TeamMineData mine(data_);
  skin_->text("maxDeep").setText(toText(mine.maxDepth()) + "米");
  // Drawing only adds children to the slots, so without this a second call would stack icons and
  // heads on the old ones.
  clearSlots();
  drawOutput();
  drawMiners();
  const int64_t departure = mine.departureTime();
  MovieClip& background = skin_->clip("teamBg");
  // A departure time of 0 means the crew has not left: the start button shows in place of the
  // harvest button.
  if (departure == 0) {
    skin_->child("harvestBtn").setVisible(false);
    skin_->child("beginBtn").setVisible(true);
    background.gotoAndStop(1);
    setBeginEnabled();
  } else {
    const int64_t now = static_cast<int64_t>(app_.serverTime());
    const int64_t need = mine.needMineTime();
    // Capped at the time the job needs, so the depth stops growing at the end: with 7200 needed
    // and 9000 gone by, 7200 counts.
    const int64_t elapsed = std::min(now - departure, need);
    const int stage = MineCfg::getdeepLevel(depthAt(elapsed, mine.strength()));
    // Frames count from 1, hence the added one; the clamp keeps a deep stage within the frames the
    // art has.
    background.gotoAndStop(std::clamp(stage + 1, 1, background.totalFrames()));
    skin_->child("beginBtn").setVisible(false);
    skin_->child("harvestBtn").setVisible(true);
    // Looked up after the jump above, so that it belongs to the frame now shown.
    DisplayObject& digging = background.child("chutou");
    if (departure + need <= now) {
      clearTimer(countdown_);
      skin_->text("lastTime").setText("开采已完成");
      digging.setVisible(false);
      StyleUtil::enabled(&skin_->child("harvestBtn"));
    } else {
      // An earlier call may have started the timer already; a second one would tick alongside it.
      if (!countdown_) countdown_ = setInterval(this, 1000, &CooperativeTeamPanel::onSecond);
      digging.setVisible(true);
      StyleUtil::disable(&skin_->child("harvestBtn"));
      // Writes the remaining time at once instead of leaving the old text for the first second.
      onSecond();
    }
  }
  showRewards(mine.reward_list());
}

void CooperativeTeamPanel::setBeginEnabled() {
  // Only positions 1 and 2 may start the mine; for others the button is visible but disabled.
  const int position = TeamMineData(data_).position();
  StyleUtil::setEnabled(&skin_->child("beginBtn"), position == 1 || position == 2);
}

void CooperativeTeamPanel::showRewards(const Value& rewards) {
  // initView calls this with every set of data, so an absent or empty list must pass without an
  // alert.
  if (!rewards.isList() || rewards.size() == 0) return;
  std::string text = "恭喜您获得奖励：";
  for (const Value& reward : rewards.values()) text += reward["desc"].textOr() + "x" + reward["num"].textOr() + "  ";
  app_.showAlert(text, kRewardToast);
}

void CooperativeTeamPanel::clearSlots() {
  for (int slot = 1; slot <= OUTPUT_SLOTS; ++slot) emptySlot(skin_->child<Container>("out" + toText(slot)));
  for (int slot = 1; slot <= MINER_SLOTS; ++slot) emptySlot(skin_->child<Container>("addImg" + toText(slot)));
}

void CooperativeTeamPanel::drawOutput() {
  const Value output = TeamMineData(data_).member_list();
  // Stops at whichever ends first, the slots or the list, so entries past the last slot are not
  // drawn.
  for (int slot = 1; slot <= OUTPUT_SLOTS && static_cast<size_t>(slot) <= output.size(); ++slot) {
    const Value entry = output[slot - 1];
    // A malformed entry leaves its own slot empty, and the entries after it keep their places.
    if (!entry.isMap()) {
      Debugger::log("co-op mine output skipped: ", entry);
      continue;
    }
    auto& holder = skin_->child<Container>("out" + toText(slot));
    const Ref<DisplayObject> icon = mineModel_->createItemIcon(entry["type"].toInt(), entry["id"].toInt(), kOutputIcon);
    icon->setScale(kOutputZoom);
    // Sizes come from the slot's own art, child 0, which emptySlot leaves in place. The icon is
    // placed 6 above the middle because the count takes the bottom 18.
    icon->setPosition(holder.getChildAt(0)->width() / 2, holder.getChildAt(0)->height() / 2 - 6);
    icon->setTouchable(false);
    holder.addChild(icon);
    auto count = make<TextField>();
    count->setText("x" + entry["num"].textOr());
    count->setWidth(holder.getChildAt(0)->width());
    count->setFormat({.size = 13, .color = 0x591806, .bold = true, .align = TextAlign::Center});
    count->setY(holder.getChildAt(0)->height() - 18);
    count->setTouchable(false);
    holder.addChild(count);
  }
}

void CooperativeTeamPanel::drawMiners() {
  const Value miners = TeamMineData(data_).miner_list();
  for (int slot = 1; slot <= MINER_SLOTS && static_cast<size_t>(slot) <= miners.size(); ++slot) {
    const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(TeamMineMiner(miners[slot - 1]).mineId());
    auto& holder = skin_->child<Container>("addImg" + toText(slot));
    auto head = make<NatImage>(&app_);
    head->setName(kHeadName + toText(slot));
    // A miner of unknown type gets no picture, but the named head is still added, so a tap on the
    // slot still leads to that miner.
    if (type) head->setLink(type->headURL, kHead, kHead);
    const DisplayObject& frame = *holder.getChildAt(0);
    // Centres the head on the slot's art: in a frame 70 wide it starts at (70 - 56) / 2 = 7.
    head->setPosition((frame.width() - kHead) / 2, (frame.height() - kHead) / 2);
    holder.addChild(head);
  }
}

void CooperativeTeamPanel::onSecond() {
  const TeamMineData mine(data_);
  const int64_t remaining = mine.departureTime() + mine.needMineTime() - static_cast<int64_t>(app_.serverTime());
  // With a second or less to go, the timer stops and the server is asked for the mine again. The
  // reply goes through initView, which decides from the new data which state to draw.
  if (remaining > 1) {
    skin_->text("lastTime").setText(coop::clockText(remaining));
    return;
  }
  clearTimer(countdown_);
  mineModel_->requestHoleMainDataCooperative(weak(this, &CooperativeTeamPanel::initView));
}

void CooperativeTeamPanel::onFreshTeam(Event& event) {
  // Only the miner slots are redrawn; output, depth and countdown do not depend on this event.
  for (int slot = 1; slot <= MINER_SLOTS; ++slot) emptySlot(skin_->child<Container>("addImg" + toText(slot)));
  // The new crew is stored too, because onTap reads the tapped miner from data_. An event without
  // a list counts as an empty crew.
  data_.set("miner_list", event.data["miner_list"].isList() ? event.data["miner_list"] : Value::list());
  drawMiners();
}

void CooperativeTeamPanel::onTap(MouseEvent& tap) {
  // Climbs from the object that was hit towards the panel and acts on the first name it knows. A
  // head lies inside its addImg slot, so a filled slot opens the miner's card and an empty one
  // opens the picker.
  for (Ref<DisplayObject> object = tap.targetObject(); object && object.get() != this;
       object = Ref<DisplayObject>(object->parent())) {
    const std::string& name = object->name();
    if (name.starts_with(kHeadName)) {
      const int slot = coop::numberAfter(name, kHeadName);
      const Value miner = data_["miner_list"][slot - 1];
      if (!miner.isMap()) return;
      showMinePopup(app_, make<CooperativeTeamDetailPanel>(app_, mineModel_, miner));
    } else if (name.starts_with("addImg")) {
      if (TeamMineData(data_).departureTime() != 0) return app_.showAlert("团队已出发，下次早点来哦！");
      showMinePopup(app_, make<CooperativeSelectMiner>(app_, mineModel_, Weak<CooperativeTeamPanel>(this)));
    } else if (name == "beginBtn") {
      begin();
    } else if (name == "harvestBtn") {
      harvest();
    } else if (name == "btnRule") {
      showMinePopup(app_, make<CooperativeRulePanel>(5, app_));
    } else if (name == "closeBtn") {
      closePanel();
    } else {
      // An unknown name passes the tap on to the parent; a known one reaches the return below, so
      // one tap does one thing.
      continue;
    }
    return;
  }
}

void CooperativeTeamPanel::begin() {
  // The crew is asked for afresh because other members may have sent miners since the last draw.
  // Being full changes only the question: a smaller crew can start as well, once confirmed.
  mineModel_->requestcheckFullCooperative(weak(this, [this](const Value& answer) {
    const bool full = answer["miner_list"].size() >= static_cast<size_t>(MINER_SLOTS);
    auto alert = make<MineAlert>();
    alert->setMsg(full ? "队伍已满，要发车吗？" : "队伍人数未满，您确定要发车吗？");
    alert->setOKCallback(
        weak(this, [this] { mineModel_->requestBeginWorkCooperative(weak(this, &CooperativeTeamPanel::initView)); }));
    FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
  }));
}

void CooperativeTeamPanel::harvest() {
  mineModel_->requestHarvestCooperative(weak(this, [this](const Value& answer) {
    // The panel is put back to its waiting state by hand. Zeroing the departure time matters
    // beyond the display, since onTap refuses to open the picker while it is set.
    data_.set("departureTime", 0);
    skin_->text("maxDeep").setText("0米");
    skin_->text("lastTime").setText("未发车");
    skin_->clip("teamBg").gotoAndStop(1);
    data_.set("miner_list", Value::list());
    data_.set("member_list", Value::list());
    clearSlots();
    showRewards(answer["reward_list"]);
    skin_->child("harvestBtn").setVisible(false);
    skin_->child("beginBtn").setVisible(true);
    setBeginEnabled();
    // The ores went into the mine's warehouse, and the rewards name them by text only: the mine loads its home again.
    if (const Ref<MineView> scene = app_.getMineAPI() ? app_.getMineAPI()->getMineView() : Ref<MineView>()) {
      scene->reloadHome();
    }
  }));
}

// ---- The picker.

CooperativeSelectMiner::CooperativeSelectMiner(IFarmApplication& app, Ref<MineModel> mineModel,
                                               Weak<CooperativeTeamPanel> teamPanel)
    : app_(app), mineModel_(std::move(mineModel)), teamPanel_(std::move(teamPanel)) {}

void CooperativeSelectMiner::init() {
  MineViewBase::init();
  setName("CooperativeSelectMiner");
  _scale *= kEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("cooperativeSelectMinerPanel"));
  for (const char* name : {"closeBtn", "leftBtn", "rightBtn", "confirmBtn"}) initBtn(&skin_->child(name));
  for (int card = 1; card <= PAGE_SIZE; ++card) initBtn(&skin_->child("panel" + toText(card)));
  drawPage();
}

// The tooltips are registered with the application under a group name, so they have to be cleared
// when the picker goes.
void CooperativeSelectMiner::destory() { app_.clearGroupToolTips(TOOLTIP_GROUP); }

void CooperativeSelectMiner::drawPage() {
  const std::vector<MinerRecord> miners = mineModel_->_homeData.miners();
  // Rounds up: 7 miners at 3 a page give (7 + 2) / 3 = 3 pages. No miners still gives one page, so
  // the clamp below has a valid range.
  const int pages = std::max(1, static_cast<int>((miners.size() + PAGE_SIZE - 1) / PAGE_SIZE));
  page_ = std::clamp(page_, 1, pages);
  StyleUtil::setEnabled(&skin_->child("leftBtn"), page_ > 1);
  StyleUtil::setEnabled(&skin_->child("rightBtn"), page_ < pages);
  // The same three cards are reused for each page, so the tooltips of the previous miners go
  // before new ones are added.
  app_.clearGroupToolTips(TOOLTIP_GROUP);
  for (int card = 1; card <= PAGE_SIZE; ++card) {
    MovieClip& view = skin_->clip("panel" + toText(card));
    view.child("check").setVisible(selected_ == card);
    // Place in the list from 0: card 3 of page 2 is 3 + 3 - 1 = 5. Cards past the end are hidden.
    const size_t at = static_cast<size_t>((page_ - 1) * PAGE_SIZE + card - 1);
    view.setVisible(at < miners.size());
    if (at >= miners.size()) continue;
    const MinerRecord& miner = miners[at];
    const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
    minercard::drawHeader(app_, view, miner, type.get());
    // Skills and attributes need the type's configuration; without it the card shows only its
    // header.
    if (!type) continue;
    minercard::drawSkillButton(app_, view, *type, TOOLTIP_GROUP);
    minercard::drawAttributes(view, *mineModel_, miner, *type);
  }
}

void CooperativeSelectMiner::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string& name = button->name();
  if (name == "leftBtn" || name == "rightBtn") {
    // No limit is checked here, since drawPage clamps the page.
    page_ += name == "rightBtn" ? 1 : -1;
    drawPage();
  } else if (name.starts_with("panel")) {
    toggle(coop::numberAfter(name, "panel"));
  } else if (name == "confirmBtn") {
    confirm();
  }
}

// Pressing a card and letting go picks it, or drops it when it was picked.
void CooperativeSelectMiner::toggle(int card) {
  // Holds the card's place on the page, 1 to 3, with 0 for none. Pressing card 2 while it is
  // picked gives 0, and pressing card 3 moves the mark there.
  selected_ = selected_ == card ? 0 : card;
  for (int each = 1; each <= PAGE_SIZE; ++each)
    skin_->child("panel" + toText(each) + "/check").setVisible(selected_ == each);
}

void CooperativeSelectMiner::confirm() {
  if (selected_ == 0) return app_.showAlert("请选择工人");
  // The miners are read again, and selected_ is resolved against the page now shown. If the list
  // has shrunk below that place, the picker closes without sending anyone.
  const std::vector<MinerRecord> miners = mineModel_->_homeData.miners();
  const size_t at = static_cast<size_t>((page_ - 1) * PAGE_SIZE + selected_ - 1);
  if (at >= miners.size()) return closePanel();
  mineModel_->requestDispatch(miners[at].id(), weak(this, [this](const Value&) {
                                app_.showAlert("派出成功");
                                // The dispatch reply is not used for the crew; a second request
                                // fetches it for FRESH_TEAM. This callback holds the picker
                                // strongly, so the team panel still hears of the change if the
                                // picker is closed meanwhile.
                                mineModel_->requestcheckFullCooperative(strong(this, [this](const Value& crew) {
                                  app_.dispatch(CooperativeTeamPanel::FRESH_TEAM, crew);
                                  closePanel();
                                }));
                              }));
}

// ---- A crew miner's card.

CooperativeTeamDetailPanel::CooperativeTeamDetailPanel(IFarmApplication& app, Ref<MineModel> mineModel, Value miner)
    : app_(app), mineModel_(std::move(mineModel)), miner_(std::move(miner)) {}

void CooperativeTeamDetailPanel::init() {
  MineViewBase::init();
  setName("CooperativeTeamDetailPanel");
  _scale *= kEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("cooperativeMinerInfoPanel"));
  addEventListener(MouseEvent::CLICK, this, &CooperativeTeamDetailPanel::onTap);
  const TeamMineMiner miner(miner_);
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.mineId());
  const std::string typeName = type ? type->name : "";
  skin_->text("nickName").setText(miner.nickName());
  // A miner whose type is unknown or has no name shows its owner's number instead.
  skin_->text("minerName").setText(typeName.empty() ? toText(miner.uin()) : typeName);
  skin_->text("proValue").setText(toText(miner.pk()));
  skin_->text("treasureText").setText(toText(miner.rate()));
  skin_->text("powerText").setText(toText(miner.power()));
  skin_->text("eficiencyText").setText(toText(miner.v()));
  skin_->text("loadText").setText(toText(miner.max_load()));
  // Only the owner can take a miner back, so the button is hidden on the cards of other members.
  skin_->child("cancelBtn").setVisible(miner.uin() == mineModel_->hostUin());
}

void CooperativeTeamDetailPanel::onTap(MouseEvent& tap) {
  for (Ref<DisplayObject> object = tap.targetObject(); object && object.get() != this;
       object = Ref<DisplayObject>(object->parent())) {
    if (object->name() == "closeBtn") return closePanel();
    if (object->name() == "cancelBtn") {
      mineModel_->requestCancelCooperative(weak(this, [this](const Value& answer) {
        app_.showAlert("撤回成功！");
        // The answer is passed on as the new crew, so its miner_list is what the team panel draws
        // next.
        app_.dispatch(CooperativeTeamPanel::FRESH_TEAM, answer);
        closePanel();
      }));
      return;
    }
  }
}

}  // namespace tillora
