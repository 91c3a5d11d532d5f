/*
 * Runs the roster: it pages through the player's miners and acts on the one whose card is touched.
 * The model's miner list is the shared state: setInfo sorts it and draws the cards by position,
 * and minerOfCard turns a button back into a record by the same position, so a change to the list
 * must be followed by setInfo. Firing, storing and healing keep the miner's id instead, in chosen_
 * or healed_, because positions shift. The firing choice and the miner house call back into this
 * panel, which then updates the list, the cards and the count.
 */
#include "game/modules/mainscene/mine/worker/MyWorkerPanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaMinerAttributeUnLockView.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MineHelpSheets.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/kit/MinePotions.h"
#include "game/modules/mainscene/mine/skill/WorkerSkillPanels.h"
#include "game/modules/mainscene/mine/worker/MineFireMinerView.h"
#include "game/modules/mainscene/mine/worker/MineMinerHouseView.h"
#include "game/modules/mainscene/mine/worker/MinerCard.h"
#include "game/services/resource/NatImage.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.1;
constexpr int kSkillIcon = 36;
constexpr char kSkillPicture[] = "skillPicture";
constexpr int kPaidQuotaCap = 20;
constexpr int kFreeQuota = 9;

bool switchOn(std::string_view element) { return Addon::xml().child(element).attribute("open") == "1"; }

std::string hostUin(IFarmApplication& app) { return app.hostPlayer() ? app.hostPlayer()->uin : ""; }

// Unavailable for sorting: busy, or idle with three dispatches or more today, whatever the type.
bool unavailable(const MinerRecord& miner) { return !miner.isIdle() || miner.limit() >= 3; }

}  // namespace

MyWorkerPanel::MyWorkerPanel(Weak<MineView> mineView, int page, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), page_(page), app_(app), mineModel_(std::move(mineModel)) {}

void MyWorkerPanel::init() {
  MineViewBase::init();
  _scale *= kEnlarge;
  setScale(_scale);
  // The window is drawn inside "ui", whose buttons keep a scale of 1 for the press.
  skin_ = Ref<MovieClip>(&addChild(art::clip("myWorkerPanel"))->clip("ui"));
  DreamyArenaModel::getInstance().resetMinerArr();
  skin_->child("BloodList").setVisible(false);
  for (const char* name : {"closeBtn", "sortBtn", "NewSortBtn", "introduction", "leftBtn", "rightBtn", "expandBtn"}) {
    initBtn(&skin_->child(name));
  }
  // Panels 1 to CARDS are the classic cards and the rest the dream cards. Both kinds have a fire
  // button; training and level buttons are wired on the classic ones, the unlock button and skill
  // slots on the dream ones.
  for (int slot = 1; slot <= 6; ++slot) {
    auto& card = skin_->clip("panel" + toText(slot));
    initBtn(&card.child("fireBtn"));
    if (slot <= CARDS) {
      initBtn(&card.child("trainBtn"));
      initBtn(&card.child("lvUpBtn"));
      continue;
    }
    card.child("unlockBtn").addEventListener(MouseEvent::CLICK, this, [this, slot](MouseEvent&) {
      closeBloodList();
      if (isRequest_) return;
      // The miner is looked up at the click, not when the button is wired, because paging and
      // sorting change who the card shows.
      const MinerRecord miner = minerOfCard(skin_->child("panel" + toText(slot) + "/unlockBtn"));
      if (miner) onAttributeGrid(miner);
    });
    for (int k = 1; k <= 3; ++k) {
      auto& skill = card.child("skill" + toText(k));
      // A release acts only if a press on a skill slot came before it; the flag is cleared at
      // once, so one press acts once.
      skill.addEventListener(MouseEvent::MOUSE_DOWN, this, [this](MouseEvent&) { _isBtnDown = true; });
      skill.addEventListener(MouseEvent::MOUSE_UP, this, [this, slot](MouseEvent&) {
        if (!_isBtnDown) return;
        _isBtnDown = false;
        closeBloodList();
        const MinerRecord miner = minerOfCard(skin_->child("panel" + toText(slot) + "/skill1"));
        if (miner) onSkillSlot(miner);
      });
    }
  }
  auto& house = skin_->child("btn_house");
  house.setVisible(switchOn("openMinerHouse"));
  house.addEventListener(MouseEvent::CLICK, this, [this](MouseEvent&) {
    closeBloodList();
    if (!isRequest_) openHouse();
  });
  // The label names the order that a tap would switch to, not the one in use.
  skin_->text("sortBtn/txt").setText(sortMode() == "busy" ? "按星级排" : "按闲/忙排");
  skin_->text("NewSortBtn/txt").setText("梦幻矿山");
  drawLimited();
  setInfo(page_);
}

void MyWorkerPanel::destory() {
  app_.clearGroupToolTips(TIP_GROUP);
  // What it opened acts on the roster, so it goes with it; and the attribute grid holds the roster.
  keepPopup(nullptr);
}

// One pop-up of the roster's shows at a time: the one before, if it still shows, closes, since the roster that it
// acts on keeps it no longer.
void MyWorkerPanel::keepPopup(Ref<DreamyArenaViewBase> popup) {
  // popupView_ is replaced before the old view closes, so it already names the new one while
  // closeView runs. A null popup just closes the old one.
  const Ref<DreamyArenaViewBase> before = std::move(popupView_);
  popupView_ = std::move(popup);
  if (before && before->view) before->closeView();
}

// The mine view holds the order while it exists, so the choice can outlast this panel; localSort_
// stands in when the view is gone.
std::string MyWorkerPanel::sortMode() const {
  const Ref<MineView> view = mineView_.lock();
  return view ? view->getSortFunc() : localSort_;
}

// Rounds up: with three cards a page, 7 miners give 3 pages. No miners give 0.
int MyWorkerPanel::lastPage() const {
  return toInt(std::ceil(static_cast<double>(mineModel_->_homeData.miner().size()) / CARDS));
}

void MyWorkerPanel::sortMiners() {
  Value::List& miners = mineModel_->_homeData.miner().items();
  // A 5-star busy miner, a 3-star free one and a 4-star free one come out as 5, 4, 3 by star, and
  // as 4, 3, 5 otherwise.
  const bool byStar = sortMode() == "star";
  std::ranges::stable_sort(miners, [byStar](const Value& left, const Value& right) {
    const MinerRecord a(left);
    const MinerRecord b(right);
    const bool freeA = !unavailable(a);
    const bool freeB = !unavailable(b);
    if (byStar) {
      if (a.star() != b.star()) return a.star() > b.star();
      if (freeA != freeB) return freeA;
    } else {
      if (freeA != freeB) return freeA;
      if (a.star() != b.star()) return a.star() > b.star();
    }
    return a.id() > b.id();
  });
}

// Sorts on each call, as a miner may have become busy or free since; the lists read after it, here
// and in minerOfCard, depend on this order.
void MyWorkerPanel::setInfo(int page) {
  page_ = page;
  sortMiners();
  StyleUtil::setEnabled(&skin_->child("leftBtn"), page_ > 1);
  StyleUtil::setEnabled(&skin_->child("rightBtn"), page_ < lastPage());
  const std::vector<MinerRecord> miners = mineModel_->_homeData.miners();
  for (int slot = 1; slot <= CARDS; ++slot) {
    const size_t entry = static_cast<size_t>((page_ - 1) * CARDS + slot - 1);
    // A null record hides the slot. The pointer goes into the local vector, so drawCard must not
    // keep it.
    drawCard(slot, entry < miners.size() && page_ >= 1 ? &miners[entry] : nullptr);
  }
}

void MyWorkerPanel::drawCard(int slot, const MinerRecord* miner) {
  auto& classic = skin_->clip("panel" + toText(slot));
  auto& dream = skin_->clip("panel" + toText(slot + CARDS));
  // Each slot has two cards, the classic one at slot and the dream one at slot + CARDS; at most
  // one of them shows.
  classic.setVisible(miner && !dream_);
  dream.setVisible(miner && dream_);
  if (!miner) return;
  MovieClip& card = dream_ ? dream : classic;
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner->id());
  minercard::drawHeader(app_, card, *miner, type.get());
  const int cap = minercard::dispatchCap(*miner, mineModel_->_homeData);
  auto& state = card.child<Container>("state");
  if (miner->isIdle()) {
    // The badge goes by the type's own cap, the sort by a fixed 3: a type 68 sent out 4 times of 5
    // shows no badge yet is sorted as unavailable.
    state.setVisible(miner->limit() >= cap);
    state.text("txt").setText("累");
  } else {
    state.setVisible(true);
    // A miner that is not idle gets one of two badges: with a dispatch time but neither b_t nor
    // output it reads 梦, in the remaining cases 忙.
    state.text("txt").setText(miner->b_t() == 0 && miner->output() == 0 && miner->dispatch_t() != 0 ? "梦" : "忙");
  }
  minercard::drawWorkTimes(app_, card, *miner, mineModel_->_homeData, TIP_GROUP);
  StyleUtil::setEnabled(&card.child("fireBtn"), miner->isIdle());
  if (dream_) {
    drawDream(card, *miner);
  } else if (type) {
    drawClassic(card, *miner);
  }
}

void MyWorkerPanel::drawClassic(MovieClip& card, const MinerRecord& miner) {
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
  minercard::drawSkillButton(app_, card, *type, TIP_GROUP);
  minercard::drawAttributes(card, *mineModel_, miner, *type);
  const double now = app_.serverTime();
  auto& cold = card.text("coldTime");
  if (miner.study_t() > now) {
    // 7500 seconds left give 2 hours and (7500 - 7200) / 60 = 5 minutes. Seconds are dropped, and
    // the text changes only at the next redraw.
    const int64_t left = miner.study_t() - toInt64(now);
    const int64_t hours = left / 3600;
    const int64_t minutes = (left - 3600 * hours) / 60;
    cold.setVisible(true);
    cold.setText("培训冷却:" + toText(hours) + "小时" + toText(minutes) + "分钟");
    StyleUtil::disable(&card.child("trainBtn"));
  } else {
    cold.setVisible(false);
    StyleUtil::enabled(&card.child("trainBtn"));
  }
}

void MyWorkerPanel::drawDream(MovieClip& card, const MinerRecord& miner) {
  DreamyArenaModel& arena = DreamyArenaModel::getInstance();
  card.child("unlockBtn").setVisible(switchOn("openMinerUnLock") && miner.star() >= 3);

  const bool genius = static_cast<bool>(MineCfg::getGeniusXml(miner.id()));
  const std::string bond = arena.get_jiban_describe(miner.id(), arena.minerIdList);
  const Value skills = miner.skill_list();
  std::string skillText = "技:";
  if (skills.size() > 0) {
    const Value first = skills[0];
    skillText +=
        MineCfg::getSkillNameXml(first["skillId"].toInt()).attribute("skillName") + toText(first["lv"].toInt()) + "级";
  } else {
    skillText += "0级";
  }
  auto& skillBtn = card.clip("skillBtn");
  // Frame 1 marks genius data alone, frame 2 a bond alone and frame 3 both; with neither the
  // button is hidden and gets no tip.
  skillBtn.setVisible(genius || !bond.empty());
  if (genius && bond.empty()) {
    skillBtn.gotoAndStop(1);
    app_.registerToolTips(&skillBtn, skillText, TIP_GROUP);
  } else if (genius) {
    skillBtn.gotoAndStop(3);
    app_.registerToolTips(&skillBtn, skillText + "\n羁:" + bond, TIP_GROUP);
  } else if (!bond.empty()) {
    skillBtn.gotoAndStop(2);
    app_.registerToolTips(&skillBtn, "羁:" + bond, TIP_GROUP);
  }

  auto& bloodBar = card.child<Container>("bloodMc");
  const bool hasBlood = miner.has("blood") && miner.blood() >= 0;
  bloodBar.setVisible(hasBlood);
  card.child("bloodMcNum").setVisible(hasBlood);
  if (hasBlood) {
    const int most = arena.GetMinerMaxBlood(miner.id());
    // Blood above the maximum is brought down in the record itself, before it is drawn.
    if (miner.blood() > most) miner.set("blood", most);
    card.text("bloodMcNum").setText(toText(miner.blood()) + "/" + toText(most));
    // 45 of 120 is 37.5, floored to 37 and shown as frame 38, as frame 1 stands for 0. A maximum
    // of 0 skips the division.
    const int percent = most > 0 ? toInt(std::floor(miner.blood() / static_cast<double>(most) * 100)) : 0;
    bloodBar.clip("progress1").gotoAndStop(std::clamp(percent, 0, 100) + 1);
  }

  const int slots = miner.star() < 3 ? 1 : miner.star() < 5 ? 2 : 3;
  // A genius skill at the head of the list takes no slot, so the slots start at the entry after
  // it: with [genius, A] and 4 stars, slot 1 shows A and slot 2 stays empty.
  const int skip = skills.size() > 0 && MineRecord(skills[0]).flag("isGenius") ? 1 : 0;
  for (int k = 0; k < 3; ++k) {
    auto& slot = card.child<Container>("skill" + toText(k + 1));
    slot.setVisible(k < slots);
    if (k >= slots) continue;
    // The slot is emptied first, so each continue below leaves it reading empty rather than with
    // the last miner's skill.
    slot.text("Name").setText("空");
    if (auto old = slot.getChildByName(kSkillPicture)) {
      // The mask is the slot's own Icon, which stays for the next picture, so it is detached
      // before the old picture goes.
      old->setMask(nullptr);
      slot.removeChild(old, true);
    }
    const size_t entry = static_cast<size_t>(k + skip);
    if (entry >= skills.size()) continue;
    const int skillId = skills[entry]["skillId"].toInt();
    const Xml config = MineCfg::getSkillNameXml(skillId);
    if (skillId == 0 || !config) continue;
    slot.text("Name").setText(config.attribute("skillName") + toText(skills[entry]["lv"].toInt()) + "级");
    auto icon = make<NatImage>(&app_);
    icon->setName(kSkillPicture);
    icon->setTouchable(false);
    // Fitted into its square and cut to the slot's icon.
    const Ref<DisplayObject> box(&slot.child("Icon"));
    const Point middle = box->bounds().center();
    icon->setPosition(middle.x - kSkillIcon / 2.0, middle.y - kSkillIcon / 2.0);
    icon->setLink(FarmAssetsManager::getNatImageUrl2("minerSkill", skillId), kSkillIcon, kSkillIcon);
    icon->setMask(box);
    slot.addChild(icon);
  }
}

void MyWorkerPanel::drawLimited() {
  // setInfo does not redraw this count, so whatever changes the number of miners or the quota has
  // to call this as well.
  skin_->text("limited").setText(toText(mineModel_->_homeData.miner().size()) + "/" +
                                 toText(mineModel_->_homeData.max_miner()));
}

// Climbs from the button to the panel directly inside the window. Without such a panel, or without
// a miner at its position, the record is empty, which callers test for before acting.
MinerRecord MyWorkerPanel::minerOfCard(const DisplayObject& button) const {
  for (const DisplayObject* at = &button; at; at = at->parent()) {
    const std::string name = at->name();
    if (name.starts_with("panel") && at->parent() == skin_.get()) {
      // Both kinds of card map to the same slots: with CARDS at 3, panel 5 gives (5 - 1) % 3 + 1 =
      // 2, and on page 2 that is entry 4.
      const int slot = (Value(name.substr(5)).toInt() - 1) % CARDS + 1;
      const std::vector<MinerRecord> miners = mineModel_->_homeData.miners();
      const size_t entry = static_cast<size_t>((page_ - 1) * CARDS + slot - 1);
      return entry < miners.size() ? miners[entry] : MinerRecord();
    }
  }
  return {};
}

void MyWorkerPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // The potion items and the sort buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string name = button->name();
  // The potion list's own buttons must not close it before they act; a touch on another button
  // does.
  const bool inBloodList =
      name == "addBlood" || name == "BloodClose" || name.starts_with("item") || name.starts_with("bloodBuy");
  if (!inBloodList) closeBloodList();
  if (name == "sortBtn") return switchSort();
  if (name == "NewSortBtn") return switchMode();
  if (name == "introduction") return openHelp();
  if (name == "leftBtn") {
    if (page_ > 1) setInfo(page_ - 1);
    return;
  }
  if (name == "rightBtn") {
    if (page_ < lastPage()) setInfo(page_ + 1);
    return;
  }
  if (name == "expandBtn") return expandQuota();
  if (name == "BloodClose") return closeBloodList();
  if (name.starts_with("bloodBuy")) return buyPotion(Value(name.substr(8)).toInt());
  if (name.starts_with("item")) return usePotion(Value(name.substr(4)).toInt());
  const MinerRecord miner = minerOfCard(*button);
  if (!miner) return;
  if (name == "fireBtn") return onFire(miner);
  if (name == "trainBtn") return onTrain(miner);
  if (name == "lvUpBtn") return onLevelUp(miner);
  if (name == "addBlood") return openBloodList(miner, *button);
}

void MyWorkerPanel::switchSort() {
  const std::string next = sortMode() == "busy" ? "star" : "busy";
  if (const Ref<MineView> view = mineView_.lock()) view->setSortFunc(next);
  localSort_ = next;
  skin_->text("sortBtn/txt").setText(next == "busy" ? "按星级排" : "按闲/忙排");
  setInfo(page_);
}

void MyWorkerPanel::switchMode() {
  // The dream cards depend on an entry for the host player's uin; without one the mode stays as it
  // is.
  if (!MineCfg::getDistantMinePeopleXml(hostUin(app_))) {
    app_.showAlert("敬请期待！");
    return;
  }
  dream_ = !dream_;
  skin_->text("NewSortBtn/txt").setText(dream_ ? "经典矿山" : "梦幻矿山");
  for (int slot = CARDS + 1; slot <= 2 * CARDS; ++slot) initBtn(&skin_->child("panel" + toText(slot) + "/addBlood"));
  setInfo(page_);
}

void MyWorkerPanel::openHelp() {
  if (dream_) {
    showMinePopup(app_, make<SkillIntroduction>());
  } else {
    showMinePopup(app_, make<WorkerAttriIntroduction>());
  }
}

void MyWorkerPanel::onFire(const MinerRecord& miner) {
  // Both refusals also cover the miner house, since the view opened below offers the two ways out.
  if (mineModel_->_homeData.miner().size() == 1) {
    app_.showAlert("你不能解雇你唯一的工人");
    return;
  }
  if (miner.useEquip().size() > 0) {
    app_.showAlert("请先将该矿工已穿戴的装备卸下");
    return;
  }
  // The view calls back without an id, so the miner is remembered here.
  chosen_ = miner.id();
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
  auto choice = make<MineFireMinerView>(app_);
  choice->_myWorkerPanel = Weak<MyWorkerPanel>(this);
  choice->_minerName = type ? type->name : "";
  keepPopup(choice);
  choice->show();
}

void MyWorkerPanel::afterMinerLeft(int id) {
  Value::List& miners = mineModel_->_homeData.miner().items();
  std::erase_if(miners, [id](const Value& each) { return each["id"].toInt() == id; });
  // With three cards a page, 7 miners on page 3 become 6, which fill 2 pages, so the page drops to
  // 2.
  setInfo(std::min(page_, lastPage()));
  drawLimited();
}

void MyWorkerPanel::onClickFireCallBack() {
  // Copied, since chosen_ may name another miner by the time the answer comes.
  const int id = chosen_;
  mineModel_->fire(id, strong(this, [this, id] {
                     app_.showAlert("解雇成功");
                     afterMinerLeft(id);
                   }));
}

void MyWorkerPanel::onClickInMinerHouseCallBack() {
  const std::vector<int> inTeams = mineModel_->getDreamArenaTeamListID();
  if (std::ranges::find(inTeams, chosen_) == inTeams.end()) return sendToHouse();
  auto dialog = art::clip("WndAlert");
  dialog->text("msgT").setText("当前矿工已经在竞技场队伍中，确认要让矿工离队并放入仓库吗？");
  app_.showCustomDialog(dialog, strong(this, [this](const std::string& button) {
                          if (button == "btnOK") sendToHouse();
                        }));
}

void MyWorkerPanel::sendToHouse() {
  const int id = chosen_;
  DreamyArenaModel::getInstance().minerInHouse(
      id,
      strong(this,
             [this, id](const Value&) {
               app_.showAlert("放入仓库成功");
               afterMinerLeft(id);
             }),
      strong(this, [this](const Value& failure) {
        const std::string direction = failure["direction"].textOr();
        app_.showAlert(direction.empty() ? "系统繁忙，请稍后重试！" : direction);
      }));
}

void MyWorkerPanel::onTrain(const MinerRecord& miner) {
  if (const Ref<MineView> view = mineView_.lock()) {
    // Miner and page are stored in the mine view before the event goes out, so they are in place
    // when it is handled.
    view->setSelectedMinerID(miner.id());
    view->setMinerPanelPage(page_);
  }
  dispatch(SHOW_COURSE_PANEL);
}

void MyWorkerPanel::onLevelUp(const MinerRecord& miner) {
  if (const Ref<MineView> view = mineView_.lock()) view->showWorkerLevelUpPanel(miner.id());
  closePanel();
}

void MyWorkerPanel::onSkillSlot(const MinerRecord& miner) {
  FarmPopUpManager::showNativePopup(make<WorkerSkillPanel>(Weak<MyWorkerPanel>(this), app_, mineModel_, miner, page_),
                                    WorkerSkillPanel::KEY);
}

void MyWorkerPanel::onAttributeGrid(const MinerRecord& miner) {
  auto grid = make<DreamyArenaMinerAttributeUnLockView>(app_);
  grid->_star = miner.star();
  grid->_minerId = miner.id();
  if (!miner.has("attrData")) miner.set("attrData", Value::list());
  grid->_attr_list = miner.attrData();
  grid->_miner = miner;
  // A strong reference: grid and roster hold each other until keepPopup lets go of the grid.
  grid->_myWorkerPanel = Ref<Object>(this);
  keepPopup(grid);
  grid->show();
}

void MyWorkerPanel::expandQuota() {
  const MineHomeData& home = mineModel_->_homeData;
  // Free places do not count as bought: with free_miner 9 and max_miner 12, 3 are bought, so row 4
  // gives the price and the offer is for 13. With another free_miner, max_miner is taken whole.
  const int paid = home.free_miner() == kFreeQuota ? home.max_miner() - kFreeQuota : home.max_miner();
  if (paid == kPaidQuotaCap) {
    app_.showAlert("重新进入矿山将会自动增加一次上限哦~");
    return;
  }
  const Xml row = MineCfg::getMinerMaxNumCfg(paid + 1);
  if (!row) {
    app_.showAlert("已达到最大上限值");
    return;
  }
  expansionPrice_ = row.value("price").toInt();
  expansion_ = PopupPanel::create(PopupPanel::POPUP_EXPANSION, weak(this, &MyWorkerPanel::onExpansionTap));
  expansion_->initBtnEx("closeBtn");
  expansion_->initBtnEx("confirmBtn");
  expansion_->initText(
      "text", "您确定花费" + toText(expansionPrice_) + "星钻扩大工人编制到" + toText(home.max_miner() + 1) + "个吗？");
  expansion_->initText("confirmBtn/price", toText(expansionPrice_));
  showMinePopup(app_, expansion_);
}

void MyWorkerPanel::onExpansionTap(const Ref<DisplayObject>& /*tapped*/) {
  if (app_.hostPlayerCash() < expansionPrice_) {
    app_.showAlert("您的星钻不足");
    return;
  }
  // Price and pop-up are copied for the answer, since opening another offer overwrites both
  // members; the weak reference allows for a pop-up closed meanwhile.
  const int price = expansionPrice_;
  const Weak<PopupPanel> popup = expansion_;
  mineModel_->upgradeMinerMaxNum(strong(this, [this, price, popup] {
    app_.updateHostAccount(0, 0, -price, 0);
    app_.showAlert("扩容成功");
    mineModel_->_homeData.set("max_miner", mineModel_->_homeData.max_miner() + 1);
    drawLimited();
    if (const Ref<PopupPanel> shown = popup.lock()) shown->closePanel();
  }));
}

void MyWorkerPanel::openHouse() {
  DreamyArenaModel::getInstance().requestHouseData(
      strong(this, &MyWorkerPanel::openMinerHouseView), strong(this, [this](const Value& failure) {
        const std::string direction = failure["direction"].textOr();
        app_.showAlert(direction.empty() ? "系统繁忙，请稍后重试！" : direction);
      }));
}

void MyWorkerPanel::openMinerHouseView(const Value& answer) {
  auto house = make<MineMinerHouseView>(app_);
  house->_myWorkerPanel = Weak<MyWorkerPanel>(this);
  // Set before show, because the house counts its pages and decides on its timer from this answer.
  house->_severData = answer;
  keepPopup(house);
  house->show();
}

void MyWorkerPanel::onMinerOutHouseSuccess(const Value& miner) {
  mineModel_->_homeData.miner().push(miner);
  setInfo(page_);
  drawLimited();
}

// ---- HP potions.

void MyWorkerPanel::openBloodList(const MinerRecord& miner, const DisplayObject& button) {
  if (miner.blood() >= DreamyArenaModel::getInstance().GetMinerMaxBlood(miner.id())) {
    app_.showAlert("生命值已满。");
    return;
  }
  // An id rather than a position, because setInfo may reorder the cards before a potion is used.
  healed_ = miner.id();
  auto& list = skin_->child<Container>("BloodList");
  // Beside the tapped card, inside the window.
  const Point at = skin_->globalToLocal(button.localToGlobal({0, 0}));
  // A button at (600, 120) gives x = 680, cut to 560, and y = -80, raised to 80.
  list.setPosition(std::clamp(at.x + 80, 40.0, 560.0), std::clamp(at.y - 200, 80.0, 240.0));
  showPotionList(*skin_, *mineModel_, [this](const Ref<DisplayObject>& button) { initBtn(button); });
}

void MyWorkerPanel::closeBloodList() { skin_->child("BloodList").setVisible(false); }

void MyWorkerPanel::drawPotionCounts() { tillora::drawPotionCounts(*skin_, *mineModel_); }

void MyWorkerPanel::usePotion(int n) {
  tillora::usePotion(app_, mineModel_, n, healed_, strong(this, [this](bool full) {
                       // Redraws the cards for the new blood; the list stays open for another
                       // potion until the callback reports full.
                       setInfo(page_);
                       drawPotionCounts();
                       if (full) closeBloodList();
                     }));
}

void MyWorkerPanel::buyPotion(int n) {
  // While a purchase runs, isRequest_ blocks another one, as well as the miner house and the
  // attribute grid.
  if (isRequest_) return;
  buyPotions(app_, mineModel_, n, strong(this, [this](bool busy) { isRequest_ = busy; }),
             strong(this, [this] { drawPotionCounts(); }));
}

}  // namespace tillora
