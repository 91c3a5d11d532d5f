/*
 * Runs the co-op team's hall: one clip with a frame for each of four tabs, fed by requests to the
 * mine model whose answers come back through callbacks. Choosing a tab moves the clip, wires that
 * frame's buttons and sends a request; the answer is stored first and drawn if its tab still
 * shows. Team data goes from the overview handler through the name lookup to the redraw, and local
 * changes after a success take the same path, so role and vice-president count are derived afresh.
 * The member list and the warehouse share one page number, which choosing either tab sets back to
 * 1.
 */
#include "game/modules/mainscene/mine/cooperative/CooperativePanel.h"

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/configs/CooperativeInfo.h"
#include "game/debug/Debugger.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/MineConsts.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeKit.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeMainPanels.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeRankPanel.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeSalePanel.h"
#include "game/modules/mainscene/mine/cooperative/WndNeedApprovePanel.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/model/CooperativeModel.h"
#include "game/modules/mainscene/mine/model/CooperativeRecords.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/modules/mainscene/mine/popups/pit/CooperativePopups.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StringUtil.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kHallEnlarge = 1.1;
constexpr int kIconSize = 60;
constexpr double kShopHolder = 70;
constexpr double kWarehouseHolder = 80;
// drawEquipment reads MineConsts::nameist at indexes 0 to kTools - 1, so raising this number needs
// a longer table there as well as more numbered controls in the clip.
constexpr int kTools = 3;
// Shown to role 1 alone. init hides them until the overview has told which role the player holds.
constexpr const char* kPresidentButtons[] = {"modifyNameBtn", "modifyLumoGroupBtn", "modifyAnnouncementBtn",
                                             "CooperativeUpgradeBtn"};
constexpr const char* kMemberTexts[] = {"lvT", "nameT", "positionT", "thisWeekContributionT", "historyContributionT"};
// Mine items, whose count in the mine's warehouse a purchase raises.
constexpr int kMineItemTypes[] = {99, 111, 112};

// The number of level entries in the configuration serves as the top level for the team, for a
// tool's upgrade and for its strengthening. With ten entries, level 9 may still rise and level 10
// is refused.
int levelCount() {
  return static_cast<int>(CooperativeInfo::xml().child("cooperation_upLvlist").children("cooperation_upLv").size());
}

// The slot or row number of a tapped control: its own, or that of the group around it.
int slotOf(const DisplayObject& button, std::string_view prefix) {
  // Climbs from the control through its parents and takes the first positive number found behind
  // the prefix. For a tap on "btnShopBuy" inside "shopIcon3", the button gives no number and its
  // parent gives 3.
  for (const DisplayObject* object = &button; object; object = object->parent()) {
    if (const int n = coop::numberAfter(object->name(), prefix); n > 0) return n;
  }
  // 0 means that no numbered group surrounds the control. Slots count from 1, so it stands for
  // none of them.
  return 0;
}

// Takes the first name that isn't empty: the friend nick held by the model, then the nickname in
// the member's record, and at last the number itself, so a row is not left without a label.
std::string nameOf(const TeamMember& member) {
  const uint32_t uin = member.uin();
  std::string name = CooperativeModel::getInstance().getFriendNick(uin);
  if (name.empty()) name = member.nickName();
  return name.empty() ? toText(uin) : name;
}

}  // namespace

CooperativePanel::CooperativePanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

void CooperativePanel::init() {
  MineViewBase::init();
  setName("CooperativePanel");
  // The enlargement goes into _scale itself before it is applied, so the field and the scale on
  // screen agree.
  _scale *= kHallEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("CooperativePanel"));
  // The hall takes itself off the screen; whoever opened it does the same, which then does nothing.
  IFarmApplication* app = &app_;
  addEventListener(CLOSE_PANEL, this, [this, app](Event&) { app->removePopUpWin(Ref<DisplayObject>(this)); });
  // A tap anywhere on the team's tab but on the menu or a member's button hides the menu, the background included,
  // whose drawing lies under the tab's pictures.
  addEventListener(MouseEvent::CLICK, this, [this](MouseEvent& tap) {
    // Climbs from the tapped object up to the hall. Meeting the menu or a member's button on the
    // way ends the handler early; otherwise a tap on a label inside the menu would close the menu
    // under the finger.
    for (Ref<DisplayObject> object = tap.targetObject(); object && object.get() != this;
         object = Ref<DisplayObject>(object->parent())) {
      if (object->name() == "memberJobUpPanel" || object->name().starts_with("btnOperatingT")) return;
    }
    if (tab_ == 1) hideMenu();
  });
  showFrame(1);
  // The rows are blanked and their buttons hidden before the request goes out, so the art's
  // placeholder texts don't show and no member can be tapped until the overview has arrived.
  for (int row = 1; row <= MEMBER_PAGE; ++row) {
    for (const char* text : kMemberTexts) skin_->text(text + toText(row)).setText("");
    skin_->child("btnOperatingT" + toText(row)).setVisible(false);
  }
  for (const char* name : kPresidentButtons) skin_->child(name).setVisible(false);
  mineModel_->getSocietyOverview(weak(this, &CooperativePanel::onSocietyOverview));
}

// Two groups are in use: one for the pictures of the shop and the warehouses, the other for the
// coin icon on the team's tab. Both are dropped here because the hall registered them with the
// application, not with itself.
void CooperativePanel::destory() {
  app_.clearGroupToolTips(TOOLTIP_GROUP);
  app_.clearGroupToolTips("Mine.CooperativePanel");
}

void CooperativePanel::showFrame(int tab) {
  // The clip has to move first: wireFrame picks the controls to wire by the clip's current frame,
  // and hideMenu looks at that frame too.
  skin_->gotoAndStop(tab);
  wireFrame();
  if (tab == 1) hideMenu();
}

// The frame's buttons; wiring one again does nothing.
void CooperativePanel::wireFrame() {
  // These controls are looked up whichever frame shows, so the four frames must all contain them.
  // The switch below adds those that belong to one frame.
  for (const char* name : {"closeBtn", "btnRule", "tab1", "tab2", "tab3", "tab4"}) initBtn(&skin_->child(name));
  const auto wire = [&](const std::string& path) { initBtn(&skin_->child(path)); };
  switch (skin_->currentFrame()) {
    case 1:
      for (const char* name :
           {"bgBtn", "modifyNameBtn", "modifyLumoGroupBtn", "modifyAnnouncementBtn", "CooperativeUpgradeBtn",
            "CooperativeRanKBtn", "btnOpenUpdate", "btnFamilyRankLess", "btnFamilyRankNext"})
        wire(name);
      for (int row = 1; row <= MEMBER_PAGE; ++row) wire("btnOperatingT" + toText(row));
      for (const char* name : {"btnMemberJob1", "btnMemberJob2", "btnSetMaster"})
        wire(std::string("memberJobUpPanel/") + name);
      break;
    case 2:
      wire("btnShopRefresh");
      for (int slot = 1; slot <= SHOP_SLOTS; ++slot) wire("shopIcon" + toText(slot) + "/btnShopBuy");
      break;
    case 3:
      for (const char* name : {"WarehouseBtn", "btnFamilyRankLess1", "btnFamilyRankNext1"}) wire(name);
      for (int slot = 1; slot <= WAREHOUSE_PAGE; ++slot) wire("warehouseItem" + toText(slot) + "/suleBtn");
      break;
    default:
      for (int slot = 1; slot <= kTools; ++slot) {
        wire("upGradeBtn" + toText(slot));
        wire("strengthenBtn" + toText(slot));
      }
  }
}

void CooperativePanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named labels; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string& name = button->name();
  // Remembered before the tap is handled, so that the last line closes the menu for a button
  // pressed on the team's tab and leaves the other tabs alone.
  const bool onTeamTab = tab_ == 1;
  // Exactly one character may follow "tab": "tab3" gives 3, while a longer name falls through to
  // the tests below. selectTab turns away digits outside 1 to 4.
  if (name.starts_with("tab") && name.size() == 4) {
    selectTab(toInt(parseInt(name.substr(3))));
    return;
  }
  if (name == "btnRule") {
    showMinePopup(app_, make<CooperativeRulePanel>(ruleTab_, app_));
  } else if (name.starts_with("btnOperatingT")) {
    // Returns at once, because tapMember may just have opened the menu and the last line of this
    // method would hide it again.
    return tapMember(coop::numberAfter(name, "btnOperatingT"));
  } else if (coop::turnPage(name, "btnFamilyRankLess", "btnFamilyRankNext", page_)) {
    drawMembers();
  } else if (name == "btnMemberJob1") {
    promoteOrDismiss();
  } else if (name == "btnMemberJob2") {
    kick();
  } else if (name == "btnSetMaster") {
    handOver();
  } else if (name == "modifyNameBtn") {
    showTextPanel<CooperativeNamePanel>();
  } else if (name == "modifyLumoGroupBtn") {
    showTextPanel<CooperativeLumoPanel>();
  } else if (name == "modifyAnnouncementBtn") {
    showTextPanel<CooperativeAnnouncePanel>();
  } else if (name == "CooperativeUpgradeBtn") {
    upgradeTeam();
  } else if (name == "CooperativeRanKBtn") {
    showMinePopup(app_, make<CooperativeRankPanel>(app_, mineModel_));
  } else if (name == "btnOpenUpdate") {
    showMinePopup(app_, make<WndNeedApprovePanel>(app_, Weak<CooperativePanel>(this), mineModel_));
  } else if (name == "btnShopRefresh") {
    refreshShop();
  } else if (name == "btnShopBuy") {
    buy(slotOf(*button, "shopIcon"));
  } else if (name == "WarehouseBtn") {
    // The kind shown changes with the answer, so a refused switch leaves the shown items selling as they are.
    mineModel_->getSocietyWarehouse(kind_ == 1 ? 2 : 1, weak(this, &CooperativePanel::onSocietyWarehouse));
  } else if (coop::turnPage(name, "btnFamilyRankLess1", "btnFamilyRankNext1", page_)) {
    drawWarehouse();
  } else if (name == "suleBtn") {
    sell(slotOf(*button, "warehouseItem"));
  } else if (name.starts_with("upGradeBtn")) {
    raiseTool(coop::numberAfter(name, "upGradeBtn"), 1);
  } else if (name.starts_with("strengthenBtn")) {
    raiseTool(coop::numberAfter(name, "strengthenBtn"), 2);
  }
  if (onTeamTab && tab_ == 1) hideMenu();
}

void CooperativePanel::selectTab(int tab) {
  if (tab < 1 || tab > 4) return;
  tab_ = tab;
  ruleTab_ = tab;
  // Must come before showFrame: clearPictures empties the holders of the frame that is still
  // showing, and after the move it would look for them on the new one.
  clearPictures();
  showFrame(tab);
  switch (tab) {
    case 1:
      page_ = 1;
      mineModel_->getSocietyOverview(weak(this, &CooperativePanel::onSocietyOverview));
      break;
    case 2:
      // The slots stay hidden until the answer is drawn, so nothing can be bought from a shop that
      // hasn't been loaded for this visit.
      for (int slot = 1; slot <= SHOP_SLOTS; ++slot) skin_->child("shopIcon" + toText(slot)).setVisible(false);
      mineModel_->getSocietyShop(weak(this, &CooperativePanel::onSocietyShop));
      break;
    case 3:
      // The own items; their kind is taken on with the answer, as the switch below does.
      page_ = 1;
      for (int slot = 1; slot <= WAREHOUSE_PAGE; ++slot) skin_->child("warehouseItem" + toText(slot)).setVisible(false);
      mineModel_->getSocietyWarehouse(2, weak(this, &CooperativePanel::onSocietyWarehouse));
      break;
    default:
      for (int slot = 1; slot <= kTools; ++slot) {
        skin_->child("upGradeBtn" + toText(slot)).setVisible(false);
        skin_->child("strengthenBtn" + toText(slot)).setVisible(false);
      }
      mineModel_->getEquipment(weak(this, &CooperativePanel::onEquipment));
  }
}

// ---- The team's tab.

Value CooperativePanel::baseInfo() const {
  // Without a stored base this gives a new empty map that isn't part of the overview. Methods that
  // mean to change the result therefore put it back under "baseInfo" first. They then write
  // through the Value they hold, so this relies on Value sharing its record, not copying it.
  const Value base = mineModel_->_cooperativeList.baseInfo();
  return base.isMap() ? base : Value::map();
}

void CooperativePanel::onSocietyOverview(const Value& overview) {
  // Missing parts are replaced by an empty map or list, so the code after this can read the base
  // and walk the members without testing again. The hall then shows blank fields and rows.
  if (!overview["baseInfo"].isMap() || !overview["member_list"].isList()) {
    Debugger::log("co-op overview without its base or its members");
    if (!overview["baseInfo"].isMap()) overview.set("baseInfo", Value::map());
    if (!overview["member_list"].isList()) overview.set("member_list", Value::list());
  }
  // Stored before the names are asked for, because onGetFriendName gets no arguments and reads the
  // overview back from the model.
  mineModel_->_cooperativeList = TeamOverview(overview);
  std::vector<uint32_t> uins;
  for (const Value& member : overview["member_list"].values()) uins.push_back(member["uin"].toUint());
  CooperativeModel::getInstance().getNameByUin(uins, weak(this, &CooperativePanel::onGetFriendName));
}

void CooperativePanel::onGetFriendName() {
  // Role, vice-president count and disband time are taken over before the tab is checked. The
  // warehouse and the tools decide by role_ whether their buttons show, so it must be kept up to
  // date even when the team's tab is not in view.
  const MineModel::Position derived = mineModel_->positionFun(mineModel_->_cooperativeList.member_list());
  role_ = derived.position;
  viceCount_ = derived.vicePresidentNum;
  const TeamBaseInfo base(baseInfo());
  mineModel_->disbandTime = base.dessolveTime();
  if (tab_ != 1) return;
  hideMenu();
  for (const char* name : kPresidentButtons) {
    skin_->child(name).setVisible(role_ == 1);
    if (role_ == 1) StyleUtil::enabled(&skin_->child(name));
  }
  app_.registerToolTips(&skin_->child("icon"), "社团金币", "Mine.CooperativePanel");
  skin_->text("coin").setText("x" + toText(mineModel_->_cooperativeList.coin()));
  // A team without a name is shown by its leader's number. A name is stored with HTML escapes and
  // is turned back into plain characters for display.
  skin_->text("Name").setText(base.teamName().empty() ? base.text("leaderUin")
                                                      : StringUtil::htmlUnescape(base.teamName()));
  skin_->text("PresidentName").setText(base.leaderName());
  skin_->text("contribution").setText(toText(base.contribution()));
  skin_->text("teamLv").setText(toText(base.teamLv()));
  skin_->text("serialId").setText(toText(base.serialId()));
  skin_->text("member").setText(toText(base.memberCount()));
  skin_->text("LumoGroup").setText(base.lumoGroup());
  skin_->text("announcement").setText(StringUtil::htmlUnescape(base.announcement()));
  drawMembers();
}

void CooperativePanel::drawMembers() {
  if (tab_ != 1) return;
  const Value members = mineModel_->_cooperativeList.member_list();
  const coop::Page shown = coop::drawPager(*skin_, static_cast<int>(members.size()), MEMBER_PAGE, page_, "pageT",
                                           "btnFamilyRankLess", "btnFamilyRankNext");
  // The page settled on by the pager is kept, since tapMember works out the tapped member from
  // page_ and has to reach the same one that is drawn here.
  page_ = shown.page;
  for (int row = 1; row <= MEMBER_PAGE; ++row) {
    const std::string n = toText(row);
    // Rows count from 1 and the list from 0: page 2, row 3 gives (2 - 1) * 5 + 3 - 1 = 7, the
    // eighth member. A page below 1 or an index past the end yields an empty member, and the row
    // is blanked with its button hidden.
    const size_t at = static_cast<size_t>((page_ - 1) * MEMBER_PAGE + row - 1);
    const TeamMember member(page_ >= 1 && at < members.size() ? members[at] : Value());
    skin_->child("btnOperatingT" + n).setVisible(static_cast<bool>(member));
    if (!member) {
      for (const char* text : kMemberTexts) skin_->text(text + n).setText("");
      continue;
    }
    skin_->text("lvT" + n).setText(toText(member.mineLv()));
    skin_->text("nameT" + n).setText(nameOf(member));
    skin_->text("positionT" + n).setText(std::string(MineConsts::teamPosition(member.position())));
    skin_->text("thisWeekContributionT" + n).setText(toText(member.thisWeekContribution()));
    skin_->text("historyContributionT" + n).setText(toText(member.historyContribution()));
    EmbedFont::useEmbedFont(&skin_->text("nameT" + n));
    EmbedFont::useEmbedFont(&skin_->text("positionT" + n));
  }
}

void CooperativePanel::hideMenu() {
  // The menu belongs to frame 1, so the clip's frame is tested before the menu is looked up; on
  // another frame there is nothing to hide.
  if (skin_->currentFrame() == 1) skin_->child("memberJobUpPanel").setVisible(false);
}

// Gives an empty Value when the member is no longer in the list. Callers test isMap before they
// act, since the list may have been replaced between a tap and its answer.
Value CooperativePanel::memberByUin(uint32_t uin) const {
  for (const Value& member : mineModel_->_cooperativeList.member_list().values()) {
    if (member["uin"].toUint() == uin) return member;
  }
  return {};
}

void CooperativePanel::tapMember(int row) {
  const Value members = mineModel_->_cooperativeList.member_list();
  const size_t at = static_cast<size_t>(row - 1 + (page_ - 1) * MEMBER_PAGE);
  if (row < 1 || page_ < 1 || at >= members.size()) return;
  const TeamMember member(members[at]);
  // The menu's buttons act on this number, not on the row, so a redraw or a turned page cannot
  // shift the action to another member.
  tappedUin_ = member.uin();
  const int position = member.position();
  // Closed before the checks, so a refused tap doesn't leave the menu open beside the member
  // chosen earlier.
  hideMenu();
  if (tappedUin_ == mineModel_->hostUin()) return app_.showAlert("不能操作自己的职位！");
  // Positions rank downwards: 1 is the president, 2 a vice-president and 3 an ordinary member. A
  // player with role 2 gets past these tests for a member at 3, but is refused for the president,
  // as 1 < 2, and for another vice-president, as 2 == 2.
  if (role_ >= 3) return app_.showAlert("您的职位没有操作权限！");
  if (position < role_) return app_.showAlert("您不能操作职位高的成员.");
  if (position == role_) return app_.showAlert("您不能操作同职位的成员.");
  MovieClip& menu = skin_->clip("memberJobUpPanel");
  const DisplayObject& tapped = skin_->child("btnOperatingT" + toText(row));
  menu.setY(tapped.y() - 8);
  menu.setVisible(true);
  // One button serves both ways: it offers dismissal for a vice-president and promotion for the
  // others, where the label also tells how many of the two vice-president posts are filled, such
  // as "(1/2)".
  menu.text("btnMemberJob1/labelT")
      .setText(position == 2 ? "解雇副社长" : "提升为副社长(" + toText(viceCount_) + "/2)");
  const bool president = role_ == 1;
  menu.child("btnSetMaster").setVisible(president);
  // The background has two frames: the first goes with the menu that includes the hand-over
  // button, the second with the menu without it.
  menu.clip("bg").gotoAndStop(president ? 1 : 2);
}

void CooperativePanel::promoteOrDismiss() {
  // The number and the direction are fixed now and carried into the callback, because another
  // member may be tapped before the answer comes.
  const uint32_t uin = tappedUin_;
  const Value member = memberByUin(uin);
  if (!member.isMap()) return;
  const bool dismiss = member["position"].toInt() == 2;
  // Action 2 dismisses and action 1 promotes; kick uses 3. On the answer the member is looked up
  // again and patched to match: a vice-president goes from 2 to 3, an ordinary member from 3 to 2.
  // The redraw then counts the vice-presidents anew.
  mineModel_->getManager(role_, dismiss ? 2 : 1, uin, weak(this, [this, uin, dismiss](int, const Value&) {
                           const Value changed = memberByUin(uin);
                           if (changed.isMap()) changed.set("position", dismiss ? 3 : 2);
                           onSocietyOverview(mineModel_->_cooperativeList.raw());
                         }));
}

void CooperativePanel::kick() {
  const uint32_t uin = tappedUin_;
  if (!memberByUin(uin).isMap()) return;
  auto alert = make<MineAlert>();
  alert->setMsg("您要确定要把该玩家踢出社团吗？");
  // Nothing is sent until the player confirms. The number is captured when the alert opens, so the
  // confirmation concerns the member it was opened for.
  alert->setOKCallback(weak(this, [this, uin] {
    mineModel_->getManager(role_, 3, uin, weak(this, [this, uin](int, const Value&) {
                             // Removed from the kept list itself, after which the overview is run
                             // through its handler again so that rows and pager follow.
                             std::erase_if(mineModel_->_cooperativeList.member_list().items(),
                                           [uin](const Value& member) { return member["uin"].toUint() == uin; });
                             onSocietyOverview(mineModel_->_cooperativeList.raw());
                           }));
  }));
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
}

void CooperativePanel::handOver() {
  const uint32_t uin = tappedUin_;
  if (!memberByUin(uin).isMap()) return;
  auto alert = make<MineAlert>();
  alert->setMsg("您确定要让出会长位置吗?");
  alert->setOKCallback(
      weak(this, [this, uin] { mineModel_->setMaster(uin, weak(this, [this, uin] { onHandedOver(uin); })); }));
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
}

// The team's record names the new president too, so that the hall and a dissolution address the right one.
void CooperativePanel::onHandedOver(uint32_t uin) {
  const Value member = memberByUin(uin);
  if (member.isMap()) member.set("position", 1);
  const Value self = memberByUin(mineModel_->hostUin());
  // The former president becomes an ordinary member, not a vice-president. The player's own role_
  // isn't set here; it follows from these positions when the names have come back.
  if (self.isMap()) self.set("position", 3);
  const Value base = baseInfo();
  // Attaches the base to the overview before it is changed; if baseInfo had to make a new map, the
  // new leader would otherwise be written to a map that nobody reads.
  mineModel_->_cooperativeList.set("baseInfo", base);
  std::string name = CooperativeModel::getInstance().getFriendNick(uin);
  base.set("leaderUin", uin);
  base.set("leaderName", name.empty() ? toText(uin) : name);
  onSocietyOverview(mineModel_->_cooperativeList.raw());
}

template <class Panel>
void CooperativePanel::showTextPanel() {
  // Works for panel types that take these four arguments and declare a KEY. The panel gets the
  // callback below, by which its change comes back to the hall.
  FarmPopUpManager::showNativePopup(make<Panel>(mineModel_->_cooperativeList, redrawOverview(), app_, mineModel_),
                                    Panel::KEY);
}

Callback<const TeamOverview&> CooperativePanel::redrawOverview() {
  // Goes through the full handler instead of just redrawing, so the model, the names and the role
  // are renewed along with the texts.
  return weak(this, [this](const TeamOverview& overview) { onSocietyOverview(overview.raw()); });
}

void CooperativePanel::upgradeTeam() {
  if (TeamBaseInfo(baseInfo()).teamLv() >= levelCount()) return app_.showAlert("该社团已达到最高等级！");
  FarmPopUpManager::showNativePopup(
      make<CooperativeUpgradePanel>(mineModel_->_cooperativeList, redrawOverview(), app_, mineModel_),
      CooperativeUpgradePanel::KEY);
}

// ---- Pictures of the shop and the warehouses.

void CooperativePanel::clearPictures() {
  // Tooltips go first, while the icons they were registered on are still in their holders.
  app_.clearGroupToolTips(TOOLTIP_GROUP);
  const int frame = skin_->currentFrame();
  const auto empty = [&](const std::string& path) {
    if (const Ref<DisplayObject> holder = skin_->find(path)) {
      if (auto* box = dynamic_cast<Container*>(holder.get())) box->removeChildren();
    }
  };
  // This one loop covers the warehouse cells too, which works because SHOP_SLOTS and
  // WAREHOUSE_PAGE are both 8. If they come to differ, the warehouse needs its own bound.
  for (int slot = 1; slot <= SHOP_SLOTS; ++slot) {
    if (frame == 2) empty("shopIcon" + toText(slot) + "/goodsItem/iconContent");
    if (frame == 3) empty("warehouseItem" + toText(slot) + "/iconContent");
  }
}

// The holders are squares of `side` in the art; an icon is centred on its origin.
static Ref<DisplayObject> placePicture(IFarmApplication& app, MineModel& model, Container& holder, double side,
                                       int type, int id, const std::string& desc) {
  // Emptied first, so that drawing a slot again doesn't stack icons. In a shop holder of side 70
  // the icon then sits at 35, 35, and in a warehouse holder of side 80 at 40, 40.
  holder.removeChildren();
  const Ref<DisplayObject> icon = model.createItemIcon(type, id, kIconSize);
  icon->setPosition(side / 2, side / 2);
  holder.addChild(icon);
  app.registerToolTips(icon, desc, CooperativePanel::TOOLTIP_GROUP);
  return icon;
}

// ---- The contribution shop.

void CooperativePanel::onSocietyShop(const Value& shop) {
  // Kept even if the player has moved to another tab meanwhile; just the drawing depends on the
  // tab.
  shop_ = shop;
  if (tab_ == 2) drawShop();
}

void CooperativePanel::drawShop() {
  if (tab_ != 2 || !shop_.isMap()) return;
  clearPictures();
  const TeamBaseInfo base(baseInfo());
  const TeamShop shop(shop_);
  const int contribution = base.contribution();
  // The daily number of exchanges grows with the team: level 3 shows a limit of 5, so two
  // exchanges made read "2/5".
  const int limit = base.teamLv() + 2;
  skin_->text("numT1").setText(toText(contribution));
  skin_->text("reT").setText("消耗" + toText(base.refreshCoastContribute()) + "点贡献点");
  skin_->text("exchangeT").setText(toText(shop.daily_shop_draw()) + "/" + toText(limit));
  for (int slot = 1; slot <= SHOP_SLOTS; ++slot) {
    const std::string path = "shopIcon" + toText(slot);
    MovieClip& cell = skin_->clip(path);
    cell.setVisible(true);
    const TeamShopOffer offer = shop.offer(slot);
    DisplayObject& buyButton = cell.child("btnShopBuy");
    TextField& count = cell.text("goodsItem/numT");
    cell.child("goodsItem/lockIcon").setVisible(!offer);
    buyButton.setVisible(static_cast<bool>(offer));
    if (!offer) {
      count.setText("");
      continue;
    }
    auto& holder = cell.child<Container>("goodsItem/iconContent");
    placePicture(app_, *mineModel_, holder, kShopHolder, offer.type(), offer.itemId(), offer.desc());
    count.setText("x1");
    auto& goods = cell.child<Container>("goodsItem");
    // Moves the count to the top of its group, so the icon just placed doesn't cover it.
    goods.setChildIndex(Ref<DisplayObject>(&count), goods.numChildren() - 1);
    const int price = offer.coastNum();
    cell.text("btnShopBuy/cT").setText(toText(price) + "贡献");
    // An offer can be bought when the contribution reaches its price and it hasn't been bought
    // yet: with 50 points a price of 50 is enabled and one of 51 is not.
    StyleUtil::setEnabled(&buyButton, contribution >= price && offer.isBuy() == 0);
  }
}

void CooperativePanel::refreshShop() {
  const TeamBaseInfo base(baseInfo());
  // Read once and captured, so the amount taken off after the answer is the one that was checked
  // here, even if the overview is replaced in between.
  const int cost = base.refreshCoastContribute();
  if (base.contribution() < cost) return app_.showAlert("您的个人贡献不足。");
  mineModel_->getSocietyShopRefresh(weak(this, [this, cost](const Value& fresh) {
    app_.showAlert("刷新成功。");
    // The base is fetched again when the answer is in, and attached to the overview before the
    // cost is taken off, so that drawShop reads the lowered contribution.
    const Value info = baseInfo();
    mineModel_->_cooperativeList.set("baseInfo", info);
    info.set("contribution", info["contribution"].toInt() - cost);
    // Today's exchanges stay as they were, whatever the new shop says.
    fresh.set("daily_shop_draw", shop_.isMap() ? shop_["daily_shop_draw"] : Value(0));
    shop_ = fresh;
    drawShop();
  }));
}

void CooperativePanel::buy(int slot) {
  // Only a slot that holds an offer.
  const TeamShopOffer offer = TeamShop(shop_).offer(slot);
  if (!offer) return;
  mineModel_->getShopExchange(offer.itemId(), slot,
                              weak(this, [this, slot](int, const Value& answer) { onBought(slot, answer); }));
}

void CooperativePanel::onBought(int slot, const Value& answer) {
  // Looked up again by slot, as the shop may have been replaced since the request; without an
  // offer there is no price to book.
  const TeamShopOffer offer = TeamShop(shop_).offer(slot);
  if (!offer) return;
  const Value info = baseInfo();
  mineModel_->_cooperativeList.set("baseInfo", info);
  // Stops at 0: with 30 points left in the record and a price of 40, the contribution becomes 0,
  // not -10.
  info.set("contribution", std::max(0, TeamBaseInfo(info).contribution() - offer.coastNum()));
  shop_.set("daily_shop_draw", answer["daily_shop_draw"]);
  // Written into the kept shop, so the redraw at the end shows the buy button disabled.
  offer.set("isBuy", 1);
  for (const Value& reward : answer["pkg"].values()) {
    const int type = reward["type"].toInt();
    const double amount = reward["num"].toNumber();
    // The reward's type decides which argument carries its amount: the first for type 6, the
    // second for 20 and 30, the fourth for 39. Rewards of other types change no balance here.
    if (type == 20 || type == 30) app_.updateHostAccount(0, amount);
    if (type == 6) app_.updateHostAccount(amount);
    if (type == 39) app_.updateHostAccount(0, 0, 0, amount);
  }
  app_.updataWarehouse();
  app_.showAlert("兑换成功，你获得了" + offer.desc() + "。");
  // Only a mine item lies in the mine's warehouse; gold, coupons and the farm's items do not.
  if (std::ranges::find(kMineItemTypes, offer.type()) != std::end(kMineItemTypes)) {
    const int id = offer.itemId();
    // One is added because an offer is a single item, as the "x1" in its slot says.
    mineModel_->setItemNum(id, mineModel_->getItemNum(id) + 1);
  }
  drawShop();
}

// ---- The warehouses.

void CooperativePanel::onSocietyWarehouse(int kind, const Value& warehouse) {
  kind_ = kind;
  if (!warehouse["item_list"].isList()) {
    Debugger::log("co-op warehouse without items");
    warehouse.set("item_list", Value::list());
  }
  mineModel_->_cooperativeWarehouseList = warehouse;
  if (tab_ == 3) drawWarehouse();
}

void CooperativePanel::drawWarehouse() {
  if (tab_ != 3) return;
  clearPictures();
  const Value items = TeamWarehouse(mineModel_->_cooperativeWarehouseList).item_list();
  const coop::Page shown = coop::drawPager(*skin_, static_cast<int>(items.size()), WAREHOUSE_PAGE, page_, "pageT1",
                                           "btnFamilyRankLess1", "btnFamilyRankNext1");
  // Held at 1 or above even for an empty warehouse, since the index below and the one in sell
  // would fall under 0 on page 0.
  page_ = std::max(1, shown.page);
  // Items in the team's warehouse may be sold by the president and the vice-presidents, while a
  // player's own items may be contributed whatever the role.
  const bool mayAct = role_ <= 2 || kind_ == 2;
  // The button names the warehouse it leads to, not the one on view: kind 1 is the team's and
  // offers the player's own, kind 2 the reverse.
  skin_->text("WarehouseBtn/cT").setText(kind_ == 1 ? "我的仓库" : "社团仓库");
  for (int slot = 1; slot <= WAREHOUSE_PAGE; ++slot) {
    const std::string path = "warehouseItem" + toText(slot);
    MovieClip& cell = skin_->clip(path);
    const size_t at = static_cast<size_t>((page_ - 1) * WAREHOUSE_PAGE + slot - 1);
    const TeamWarehouseItem item(at < items.size() ? items[at] : Value());
    cell.child("suleBtn").setVisible(mayAct);
    cell.text("suleBtn/cT").setText(kind_ == 1 ? "出售" : "贡献");
    cell.setVisible(static_cast<bool>(item));
    if (!item) {
      cell.text("NumT").setText("-");
      continue;
    }
    cell.text("NumT").setText("x" + toText(item.num()));
    placePicture(app_, *mineModel_, cell.child<Container>("iconContent"), kWarehouseHolder, item.type(), item.id(),
                 item.desc());
  }
}

void CooperativePanel::sell(int slot) {
  const Value items = TeamWarehouse(mineModel_->_cooperativeWarehouseList).item_list();
  // The same sum as in drawWarehouse, so the slot tapped is the item drawn: page 2, slot 3 gives 8
  // + 3 - 1 = 10. The sale panel is given the position counted from 1, here 11.
  const size_t at = static_cast<size_t>((page_ - 1) * WAREHOUSE_PAGE + slot - 1);
  if (slot < 1 || at >= items.size()) return;
  const TeamWarehouseItem item(items[at]);
  const int id = item.id();
  // An item without a price in its list cannot be sold or contributed.
  if (CooperativeSalePanel::unitPrice(kind_, id) <= 0) return app_.showAlert("该物品不能出售。");
  showMinePopup(app_, make<CooperativeSalePanel>(id, item.num(), kind_, static_cast<int>(at) + 1, app_,
                                                 Weak<CooperativePanel>(this), mineModel_));
}

// ---- The team's tools.

std::string CooperativePanel::bonusText(int64_t bonus) {
  // Up to four characters are shown in full, so 9999 stays "9999". Longer numbers are cut down to
  // whole thousands, not rounded: 19999 reads "19k".
  const std::string text = toText(bonus);
  if (text.size() <= 4) return text;
  return toText(static_cast<int64_t>(std::floor(static_cast<double>(bonus) / 1000))) + "k";
}

// Serves both the first load and the upgrade window, which hands the changed equipment back
// through it.
void CooperativePanel::onEquipment(const Value& equipment) {
  equipment_ = equipment;
  if (tab_ == 4) drawEquipment();
}

void CooperativePanel::drawEquipment() {
  if (tab_ != 4) return;
  const bool mayAct = role_ <= 2;
  for (int slot = 1; slot <= kTools; ++slot) {
    const std::string n = toText(slot);
    const TeamEquipmentSlot tool = TeamEquipment(equipment_).slot(slot);
    const MineConsts::TeamTool& kind = MineConsts::nameist[static_cast<size_t>(slot - 1)];
    skin_->child("upGradeBtn" + n).setVisible(mayAct);
    skin_->child("strengthenBtn" + n).setVisible(mayAct);
    skin_->text("Name" + n).setText(std::string(kind.name));
    // The tool's name and buttons are already set at this point; its figures are left as they
    // were, and the loop goes on with the next tool.
    if (!tool) {
      Debugger::log("co-op equipment without slot ", slot);
      continue;
    }
    const double base = tool.equipmentLvAttr();
    const double share = tool.intensifyLvAttr();
    // The strengthening is a percentage on top of the base: base 200 with share 15 gives a total
    // of 230, of which 30 is the added part. Both are cut to whole numbers on their own, so base
    // 150 with share 5 reads 157 and 7.
    const double total = base * (100 + share) / 100;
    const double strength = base * share / 100;
    skin_->text("equipment" + n)
        .setText(std::string(kind.attr) + "+" + bonusText(static_cast<int64_t>(std::trunc(total))));
    skin_->text("intensify" + n).setText("(+" + bonusText(static_cast<int64_t>(std::trunc(strength))) + ")");
    skin_->text("Lv" + n).setText(toText(tool.equipmentLv()) + "级(" + toText(tool.intensifyLv()) + "强)");
  }
}

void CooperativePanel::raiseTool(int slot, int form) {
  const TeamEquipmentSlot tool = TeamEquipment(equipment_).slot(slot);
  if (!tool) return;
  const int top = levelCount();
  // Form 1 raises the tool's level and form 2 its strengthening. The two are held apart but share
  // the same top, so a tool at full level can still be strengthened.
  if (form == 1 && tool.equipmentLv() >= top) return app_.showAlert("该社团装备升级已达到最高等级！");
  if (form == 2 && tool.intensifyLv() >= top) return app_.showAlert("该社团装备强化已达到最高等级！");
  FarmPopUpManager::showNativePopup(
      make<EquipmentUpgradePanel>(equipment_, form, slot,
                                  weak(this, [this](const Value& equipment) { onEquipment(equipment); }), app_,
                                  mineModel_),
      EquipmentUpgradePanel::KEY);
}

}  // namespace tillora
