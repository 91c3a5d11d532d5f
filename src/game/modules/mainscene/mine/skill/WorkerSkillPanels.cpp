/*
 * Lets the player give miners skills, raise them and remove them, paid for in fragments.
 * WorkerSkillPanel shows one miner at a time; a tap on a slot or fragment stores the choice in
 * l_itemId and _eItemId and opens a menu, whose action sends a request of type 1 to learn or 2 to
 * remove. RemoteWorkerSkillUpdatePanel shows what the next level costs and sends type 3. Answers
 * meet in OnSkillMineview, which changes the miner's record and redraws, while the upgrade panel
 * takes off its own costs beforehand. A third window shows a page of rules.
 */
#include "game/modules/mainscene/mine/skill/WorkerSkillPanels.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePictures.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/modules/mainscene/mine/worker/MinerCard.h"
#include "game/modules/mainscene/mine/worker/MyWorkerPanel.h"
#include "game/services/resource/NatImage.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/StyleUtil.h"
#include "game/widgets/NMXPage.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// Fragments taken off locally for a learnt skill. The question in learn() names the same 10 in its
// text, so the two have to change together.
constexpr int kLearnCost = 10;
// At this level upgrade() refuses, and the upgrade panel shows neither a next card nor its button.
constexpr int kTopLevel = 5;
constexpr double kEnlarge = 1.2;
// Description lengths in UTF-16 units that decide where drawSlots puts the text: up to 15 at y 40,
// above 15 at 36, above 30 at 30 and on several lines.
constexpr double kLongInfo = 30;
constexpr double kMidInfo = 15;
// Colours for the "have/need" counts: kShort while the player has too few, kEnough from the exact
// amount on.
constexpr uint32_t kShort = 0xFF0000;
constexpr uint32_t kEnough = 0xFFCC00;

// Without a row for this level the value falls back to 0, so a description is still built.
std::string skillInfo(const Xml& cfg, int skillId, int level) {
  const Xml row = MineCfg::getSkillAttributetXml(skillId, level);
  return DreamyArenaModel::getDreamSkillInfo(cfg, row ? row.value("skillValue").toInt() : 0);
}

std::string httpsOf(std::string url) {
  if (url.starts_with("http://")) url.replace(0, 7, "https://");
  return url;
}

// The element tapped and the names along its way up to the panel's skin.
bool nameAbove(const Ref<DisplayObject>& target, const DisplayObject* top, std::string_view name) {
  // Stops before top, so the name of the skin itself does not match. A null target ends the loop
  // at once and gives false.
  for (const DisplayObject* node = target.get(); node && node != top; node = node->parent()) {
    if (node->name() == name) return true;
  }
  return false;
}

}  // namespace

// Remembers the id the panel was opened with, which onInit uses to find the miner's page. The
// roster is held weakly, so it may close first; OnSkillMineview checks for that.
WorkerSkillPanel::WorkerSkillPanel(Weak<MyWorkerPanel> mineView, IFarmApplication& app, Ref<MineModel> mineModel,
                                   const MinerRecord& miner, int curPage)
    : NativeFarmPopUp(art::clip("WorkerSkill")),
      _mineView(std::move(mineView)),
      app_(app),
      mineModel_(std::move(mineModel)),
      openedWith_(miner.id()),
      _curPage(curPage) {}

// Dereferences view(), so methods that can run after the window has closed test view() first. A
// view that is not a MovieClip makes the cast throw std::bad_cast.
MovieClip& WorkerSkillPanel::skin() const { return dynamic_cast<MovieClip&>(*view()); }

// Gives 1 slot below three stars, 2 at three or four, 3 from five on, and one more if the first
// skill in the list is innate. A four-star miner with an innate skill gets 2 + 1 = 3. The highest
// result is 4, which matches the four skill clips in drawSlots.
int WorkerSkillPanel::slotCount(const MinerRecord& miner) {
  const int star = miner.star();
  int slots = star < 3 ? 1 : star < 5 ? 2 : 3;
  const Value skills = miner.skill_list();
  if (skills.isList() && skills.size() > 0 && skills[0]["isGenius"].toInt() == 1) ++slots;
  return slots;
}

// Filters the player's items down to those usable here: a count above zero, an id other than 0 and
// an entry among the skills. The list is built anew on each call, so its size and order can change
// after a booking.
Value WorkerSkillPanel::fragmentList() const {
  Value list = Value::list();
  for (const Value& entry : mineModel_->_homeData.rep().values()) {
    if (entry["num"].toNumber() > 0 && entry["id"].toInt() != 0 && MineCfg::getSkillXml(entry["id"].toInt())) {
      list.push(entry);
    }
  }
  return list;
}

void WorkerSkillPanel::onInit() {
  NativeFarmPopUp::onInit();
  MovieClip& view = skin();
  view.child("bookTips").setVisible(false);
  view.child("bookModify").setVisible(false);
  for (const char* name : {"bookModify/upgradeBtn", "bookModify/RemoveBtn", "bookTips/btnUse"}) {
    addButtonMode(view.child(name));
  }
  pager_ = make<NMXPage>();
  pager_->initUI(nullptr, nullptr, Ref<DisplayObject>(&view.child("leftBtn")),
                 Ref<DisplayObject>(&view.child("rightBtn")));
  view.child<Container>("minerBox").addChild(pager_);
  // An empty list stands in when there are no miners, so that the pager and the search below have
  // a list to work on either way.
  const Value miners = mineModel_->_homeData.miners().empty() ? Value::list() : mineModel_->_homeData["miner"];
  // One cell per page means that a page is a miner: onMinerCell draws the cell and makes its miner
  // the current one.
  pager_->initData(
      miners, [] { return Ref<Object>(make<Sprite>()); }, 1, 1, 100, 100, weak(this, &WorkerSkillPanel::onMinerCell));
  // The position counts from 0 and pages from 1, so the third miner has position 2 and opens page
  // 3. If the id is not in the list, the position ends at the list's size and the pager stays
  // where it is.
  int position = 0;
  for (const Value& miner : miners.values()) {
    if (miner["id"].toInt() == openedWith_) break;
    ++position;
  }
  if (position < static_cast<int>(miners.size())) pager_->setCurrentPage(position + 1);
  nowPage_ = fragmentList().size() > 0 ? 1 : 0;
  drawFragments();
  // A single listener on the view takes the taps, and onTap sorts them by element names. Slots and
  // fragments therefore need no handlers of their own when they are redrawn.
  view.addEventListener(MouseEvent::CLICK, this, &WorkerSkillPanel::onTap);
}

// The pager exists only once onInit has run, hence the test.
void WorkerSkillPanel::destory() {
  if (pager_) pager_->destory();
  NativeFarmPopUp::destory();
}

// Besides drawing the portrait it calls showMiner, which sets _minerId; slots, menus and requests
// all refer to the miner stored there. An entry without a miner leaves the current one in place.
void WorkerSkillPanel::onMinerCell(const Ref<Object>& cell, const Value& entry) {
  const MinerRecord miner(entry);
  if (!miner) return;
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
  if (auto holder = cell.as<Container>())
    putMinePicture(app_, *holder, type ? type->imgURL : std::string(), 150, false);
  showMiner(miner);
}

void WorkerSkillPanel::showMiner(const MinerRecord& miner) {
  if (!view()) return;
  MovieClip& view = skin();
  _minerId = miner.id();
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
  view.text("nameT").setText(type ? type->name : std::string());
  // Keeps the frame between 1 and 6, so a star of 0 shows frame 1.
  view.clip("star").gotoAndStop(std::clamp(miner.star(), 1, 6));
  auto& state = view.child<Container>("state");
  // An idle miner carries a mark just when its limit has reached the dispatch cap. A miner that is
  // not idle always carries one, and "梦" needs b_t and output at 0 with dispatch_t set.
  if (miner.isIdle()) {
    state.setVisible(miner.limit() >= minercard::dispatchCap(miner, mineModel_->_homeData));
    state.text("txt").setText("累");
  } else {
    state.setVisible(true);
    state.text("txt").setText(miner.b_t() == 0 && miner.output() == 0 && miner.dispatch_t() != 0 ? "梦" : "忙");
  }
  drawSlots();
}

// Looks the record up again by _minerId, so bookings made since the last draw are shown. Without a
// record a single empty slot remains.
void WorkerSkillPanel::drawSlots() {
  if (!view()) return;
  MovieClip& view = skin();
  const MinerRecord miner = mineModel_->getMinerInfo(_minerId);
  const int slots = miner ? slotCount(miner) : 1;
  const Value skills = miner ? miner.skill_list() : Value::list();
  // The same four clips serve each miner, so a slot is first reset to empty, with its icon removed
  // and its text back at y 40, and then filled if it holds a skill.
  for (int k = 1; k <= 4; ++k) {
    auto& slot = view.child<Container>("skill" + toText(k));
    slot.setVisible(k <= slots);
    slot.setTouchable(k <= slots);
    auto& icon = slot.child<Container>("icon");
    icon.removeChildren(true);
    auto& info = slot.text("coldTime");
    info.setText("");
    info.setY(40);
    slot.text("Name").setText("空");
    // Slots count from 1 and the list from 0. A slot without an entry is no map and keeps the "空"
    // set above.
    const Value skill = skills[k - 1];
    if (!skill.isMap()) continue;
    const int skillId = skill["skillId"].toInt();
    const Xml cfg = MineCfg::getSkillNameXml(skillId);
    if (!cfg) continue;
    const int level = skill["lv"].toInt();
    slot.text("Name").setText(cfg.attribute("skillName") + toText(level) + "级");
    info.setText(skillInfo(cfg, skillId, level));
    const Xml row = MineCfg::getSkillAttributetXml(skillId, level);
    // Measures the text with "$$" already replaced by the level's value, since a long value also
    // takes up room on the card.
    const double length =
        utf16Length(replaceAll(cfg.attribute("skillInfo"), "$$", row ? row.attribute("skillValue") : std::string()));
    if (length > kLongInfo) {
      info.setY(30);
      info.setMultiline(true);
    } else if (length > kMidInfo) {
      info.setY(36);
    }
    putMinePicture(app_, icon, FarmAssetsManager::getNatImageUrl2("minerSkill", skillId), 52, false);
  }
}

// Draws one page of fragments and brings nowPage_ back into range itself, so callers may step it
// freely and then call this.
void WorkerSkillPanel::drawFragments() {
  if (!view()) return;
  MovieClip& view = skin();
  const Value list = fragmentList();
  len = static_cast<int>(list.size());
  // Rounds up, so one fragment more than a full page adds a page.
  if (len > 0) allPage_ = (len + skillWorkGroupItemNum - 1) / skillWorkGroupItemNum;
  for (int n = 1; n <= skillWorkGroupItemNum; ++n) {
    view.child("item" + toText(n)).setVisible(false);
    view.child("itemBtn" + toText(n)).setVisible(false);
    // onTap reads these entries by button number, so they are emptied along with the buttons and
    // no fragment from another page stays behind.
    skillChipItemData[static_cast<size_t>(n - 1)] = {};
  }
  const Ref<DisplayObject> right(&view.child("rightBtn2"));
  const Ref<DisplayObject> left(&view.child("leftBtn2"));
  // The upper limit is applied before the lower one, so nowPage_ ends up at 1 or more. That keeps
  // the index into the list below from going negative.
  if (nowPage_ >= allPage_) {
    nowPage_ = allPage_;
    StyleUtil::disable(right);
  } else {
    StyleUtil::enabled(right);
  }
  if (nowPage_ <= 1) {
    nowPage_ = 1;
    StyleUtil::disable(left);
  } else {
    StyleUtil::enabled(left);
  }
  for (int n = 1; n <= skillWorkGroupItemNum; ++n) {
    // The first entry of page 2 has the index skillWorkGroupItemNum. The first index without a map
    // marks the end of the list, and the remaining places stay hidden.
    const Value entry = list[(nowPage_ - 1) * skillWorkGroupItemNum + n - 1];
    if (!entry.isMap()) break;
    skillChipItemData[static_cast<size_t>(n - 1)] = entry;
    auto& place = view.child<Container>("item" + toText(n));
    place.setVisible(true);
    view.child("itemBtn" + toText(n)).setVisible(true);
    place.text("numT").setText("x" + toText(entry["num"].toNumber()));
    const Xml item = MineCfg::getItemCfg(entry["id"].toInt());
    putMinePicture(app_, place.child("itemIcon"), item ? item.attribute("itemurl") : std::string(), 80, false);
  }
  view.child("noTipsT").setVisible(len == 0);
}

// Works in three steps: note what was tapped and open its menu, hide the menus that the tap did
// not concern, then run the action of a tapped button. The actions rely on l_itemId and _eItemId
// from an earlier tap, since a tap on a menu button sets neither.
void WorkerSkillPanel::onTap(MouseEvent& tap) {
  if (!view()) return;
  MovieClip& view = skin();
  const Ref<DisplayObject> target = tap.targetObject();
  if (!target) return;
  const Point at = tap.positionIn(view);
  const std::string name = target->name();
  const std::string parentName = target->parent() ? target->parent()->name() : std::string();
  // A skill slot: its number and skill, and the menu at the tap.
  for (int k = 1; k <= 4; ++k) {
    if (!nameAbove(target, &view, "skill" + toText(k))) continue;
    const Value skill = mineModel_->getMinerInfo(_minerId).skill_list()[k - 1];
    if (!skill.isMap()) break;
    // Holds a slot number from 1 to 4 here but an item id after a tap on a fragment. upgrade() and
    // remove() belong to bookModify and read it as the slot.
    l_itemId = k;
    _eItemId = skill["skillId"].toInt();
    view.child("bookModify").setPosition(at.x, at.y);
    view.child("bookModify").setVisible(true);
  }
  // A fragment: its item, and the tip at the tap.
  for (int n = 1; n <= skillWorkGroupItemNum; ++n) {
    if (name != "itemBtn" + toText(n)) continue;
    const Value entry = skillChipItemData[static_cast<size_t>(n - 1)];
    if (!entry.isMap()) break;
    l_itemId = entry["id"].toInt();
    if (const Xml skill = MineCfg::getSkillXml(l_itemId)) {
      // learn() reads this as the fragment's item id; a tap on a skill slot stores a skill id in
      // the same field.
      _eItemId = l_itemId;
      view.text("bookTips/tipsT").setText(skill.attribute("skillName") + "碎片");
      placeOnScreen(view.child("bookTips"), at);
      view.child("bookTips").setVisible(true);
    }
  }
  // The search is for lower-case "skill" in the tapped element and its parent. A tap on the menu's
  // own buttons hides the menu too, and their actions still run below.
  if (name.find("skill") == std::string::npos && parentName.find("skill") == std::string::npos) {
    view.child("bookModify").setVisible(false);
  }
  // A tap on btnUse hides the tip as well; learn() goes by _eItemId and not by what is visible.
  if (name.find("itemBtn") == std::string::npos) view.child("bookTips").setVisible(false);
  if (nameAbove(target, &view, "btnUse")) return learn();
  if (nameAbove(target, &view, "upgradeBtn")) return upgrade();
  if (nameAbove(target, &view, "RemoveBtn")) return remove();
  if (nameAbove(target, &view, "leftBtn2")) {
    // May leave the range for a moment, as may the step forward below; drawFragments corrects
    // both.
    --nowPage_;
    return drawFragments();
  }
  if (nameAbove(target, &view, "rightBtn2")) {
    ++nowPage_;
    return drawFragments();
  }
  if (nameAbove(target, &view, "btnRule")) {
    showMinePopup(app_, make<RemoteMinesSkillRulePanel>(5, app_));
  }
}

// Turns the fragment's id into the id of its skill and asks before sending. The lambda keeps that
// skill id, so a later tap that changes _eItemId does not alter what the player has agreed to.
void WorkerSkillPanel::learn() {
  if (_eItemId <= 0) return;
  const Xml skill = MineCfg::getSkillXml(_eItemId);
  if (!skill) return;
  const int skillId = skill.value("specSkillId").toInt();
  auto alert = make<MineAlert>();
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
  alert->setMsg("需要消耗10个技能碎片，装备该技能，是否继续？");
  alert->setOKCallback(weak(this, [this, skillId] { send(1, skillId); }));
}

// Passes on the slot and the miner instead of the skill, because the upgrade panel reads the skill
// from the record each time it needs it. An empty slot or a missing miner ends the call quietly.
void WorkerSkillPanel::upgrade() {
  const MinerRecord miner = mineModel_->getMinerInfo(_minerId);
  const Value skill = miner ? miner.skill_list()[l_itemId - 1] : Value();
  if (!skill.isMap()) return;
  if (skill["lv"].toInt() >= kTopLevel) return app_.showAlert("技能等级已满。");
  auto panel = make<RemoteWorkerSkillUpdatePanel>(Weak<WorkerSkillPanel>(this), app_, mineModel_, l_itemId, miner);
  showMinePopup(app_, panel);
}

void WorkerSkillPanel::remove() {
  const MinerRecord miner = mineModel_->getMinerInfo(_minerId);
  const Value skill = miner ? miner.skill_list()[l_itemId - 1] : Value();
  if (!skill.isMap()) return;
  // An innate skill is refused here, before the question and the request.
  if (skill["isGenius"].toInt() == 1) return app_.showAlert("矿工天生技能无法删除。");
  const int skillId = skill["skillId"].toInt();
  auto alert = make<MineAlert>();
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
  alert->setMsg("删除技能将返还部分矿工碎片，不会返还技能技能碎片。是否继续？");
  alert->setOKCallback(weak(this, [this, skillId] {
    // The request takes its id from the configuration entry of the skill, so nothing is sent for a
    // skill without one.
    if (const Xml cfg = MineCfg::getSkillNameXml(skillId)) send(2, cfg.value("specSkillId").toInt());
  }));
}

void WorkerSkillPanel::send(int type, int skillId) {
  mineModel_->getSkillMineview(type, _minerId, skillId, strong(this, &WorkerSkillPanel::OnSkillMineview));
}

// Carries a confirmed change over into the local record. A skill that is not yet in the list is
// added at level 1 and paid for; one that is there is erased for type 2 or raised by one for type
// 3. The upgrade panel calls this too, so costs of an upgrade must not be taken here.
void WorkerSkillPanel::OnSkillMineview(int type, int skillId, const Value& answer) {
  // The window may have closed before the answer came; the record is brought up to date
  // regardless.
  if (view()) skin().child("bookModify").setVisible(false);
  const MinerRecord miner = mineModel_->getMinerInfo(_minerId);
  if (!miner) return;
  const Xml cfg = MineCfg::getSkillNameXml(skillId);
  const int fragment = cfg ? cfg.value("toolId").toInt() : 0;
  // Takes the fragments for a learnt skill, so 25 become 15. A skill without a toolId in its
  // configuration takes nothing.
  const auto learnt = [&] {
    if (fragment) mineModel_->setItemNum(fragment, mineModel_->getItemNum(fragment) - kLearnCost);
  };
  if (!miner.has("skill_list") || !miner["skill_list"].isList()) {
    miner.set("skill_list", Value::list({Value::map({{"isGenius", 0}, {"lv", 1}, {"skillId", skillId}})}));
    learnt();
  } else {
    // Refers to the record's own list, so the erase and the new level below change the record
    // itself.
    auto& skills = miner["skill_list"].items();
    const auto found = std::find_if(skills.begin(), skills.end(),
                                    [&](const Value& entry) { return entry["skillId"].toInt() == skillId; });
    if (found == skills.end()) {
      miner["skill_list"].push(Value::map({{"isGenius", 0}, {"lv", 1}, {"skillId", skillId}}));
      learnt();
    } else if (type == 2) {
      // The iterator is not valid after this, and the rest of the branch works from the answer
      // alone.
      skills.erase(found);
      // The answer says what is given back for the removed skill. Without an id, or with one
      // unknown to the item table, nothing is added.
      if (answer.has("id")) {
        if (const Xml item = MineCfg::getItemCfg(answer["id"].toInt())) {
          app_.showAlert("获得" + item.attribute("name") + "x" + toText(answer["num"].toNumber()));
          const int id = answer["id"].toInt();
          mineModel_->setItemNum(id, mineModel_->getItemNum(id) + answer["num"].toInt());
        }
      }
    } else if (type == 3) {
      // Changes just the level: onUpgraded has taken the fragments by now, at the price of the old
      // level.
      found->set("lv", (*found)["lv"].toInt() + 1);
    }
  }
  drawSlots();
  drawFragments();
  if (const Ref<MyWorkerPanel> roster = _mineView.lock()) roster->setInfo(_curPage);
}

// Stores the slot and the miner's id but not the skill, so that entry() finds the current level
// even after an upgrade has changed it.
RemoteWorkerSkillUpdatePanel::RemoteWorkerSkillUpdatePanel(Weak<WorkerSkillPanel> skillPanel, IFarmApplication& app,
                                                           Ref<MineModel> mineModel, int slot, const MinerRecord& miner)
    : skillPanel_(std::move(skillPanel)),
      app_(app),
      mineModel_(std::move(mineModel)),
      slot_(slot),
      minerId_(miner.id()) {}

// slot_ counts from 1 and the list from 0. The result is no map if the miner or the skill has
// gone, and the callers stop on that.
Value RemoteWorkerSkillUpdatePanel::entry() const {
  const MinerRecord miner = mineModel_->getMinerInfo(minerId_);
  return miner ? miner.skill_list()[slot_ - 1] : Value();
}

void RemoteWorkerSkillUpdatePanel::init() {
  MineViewBase::init();
  _scale *= kEnlarge;
  setScale(_scale);
  view_ = addChild(art::clip("WorkerSkillUpdate"));
  initBtn(&view_->child("closeBtn"));
  initBtn(&view_->child("UpdateBtn"));
  redraw();
}

void RemoteWorkerSkillUpdatePanel::redraw() {
  const Value skill = entry();
  if (!skill.isMap()) return;
  const int skillId = skill["skillId"].toInt();
  const int level = skill["lv"].toInt();
  const bool innate = skill["isGenius"].toInt() == 1;
  // The frame decides the layout and is set before the parts are filled. Innate skills cost miner
  // fragments alone, so num1 and icon1, which belong to the skill fragments, are touched only on
  // frame 2.
  view_->gotoAndStop(innate ? 1 : 2);
  const Xml cfg = MineCfg::getSkillNameXml(skillId);
  const std::string name = cfg ? cfg.attribute("skillName") : std::string();
  // Both cards differ in the level alone, so a skill at level 2 is drawn as "lv2" beside "lv3".
  const auto drawCard = [&](const char* card, int at) {
    auto& holder = view_->child<Container>(card);
    holder.text("Name").setText(name);
    holder.text("lv").setText("lv" + toText(at));
    holder.text("info").setText(cfg ? skillInfo(cfg, skillId, at) : std::string());
    putMinePicture(app_, holder.child("icon"), FarmAssetsManager::getNatImageUrl2("minerSkill", skillId), 74, false);
  };
  drawCard("Skill1", level);
  const int skillFragment = cfg ? cfg.value("toolId").toInt() : 0;
  // The fragment item of a miner has the miner's id plus 1000, so miner 7 uses item 1007.
  // onTouchEnd and onUpgraded build the same id.
  const int minerFragment = 1000 + minerId_;
  const int ownSkill = mineModel_->getItemNum(skillFragment);
  const int ownMiner = mineModel_->getItemNum(minerFragment);
  auto& material = view_->child<Container>("MaterialScience");
  view_->child("Skill2").setVisible(level < kTopLevel);
  if (level < kTopLevel) {
    drawCard("Skill2", level + 1);
    // The two tables are read at different levels: skill fragments by the level to be reached,
    // miner fragments by the level held now. Going from 2 to 3 reads row 3 of the first and row 2
    // of the second. onTouchEnd and onUpgraded have to use the same pair, or the price shown,
    // tested and taken would differ.
    const Xml skillRow = MineCfg::getSkillFragmentXml(skillId, level + 1);
    const Xml minerRow = MineCfg::getMinerFragmentXml(skillId, level);
    const int needSkill = skillRow ? skillRow.value("num").toInt() : 0;
    const int needMiner = minerRow ? minerRow.value("nums").toInt() : 0;
    if (!innate) {
      auto& num1 = material.text("num1");
      num1.setText(toText(ownSkill) + "/" + toText(needSkill));
      num1.setTextColor(ownSkill < needSkill ? kShort : kEnough);
    }
    auto& num2 = material.text("num2");
    num2.setText(toText(ownMiner) + "/" + toText(needMiner));
    num2.setTextColor(ownMiner < needMiner ? kShort : kEnough);
  } else {
    // There is no next level to pay for, so a dash stands in place of the amount needed.
    if (!innate) material.text("num1").setText(toText(ownSkill) + "/-");
    material.text("num2").setText(toText(ownMiner) + "/-");
  }
  if (!innate) {
    const Xml item = MineCfg::getItemCfg(skillFragment);
    putMinePicture(app_, material.child("icon1"), item ? httpsOf(item.attribute("itemurl")) : std::string(), 40, false);
  }
  const Xml own = MineCfg::getItemCfg(minerFragment);
  putMinePicture(app_, material.child("icon2"), own ? httpsOf(own.attribute("itemurl")) : std::string(), 40, false);
  view_->child("UpdateBtn").setVisible(level < kTopLevel);
}

// Reads level, prices and counts afresh at the tap instead of relying on what redraw() showed.
// Nothing is taken off here; that waits for onUpgraded.
void RemoteWorkerSkillUpdatePanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() != "UpdateBtn") return;
  const Value skill = entry();
  if (!skill.isMap()) return;
  const int skillId = skill["skillId"].toInt();
  const Xml cfg = MineCfg::getSkillNameXml(skillId);
  if (!cfg) return;
  const int level = skill["lv"].toInt();
  const bool innate = skill["isGenius"].toInt() == 1;
  const Xml skillRow = MineCfg::getSkillFragmentXml(skillId, level + 1);
  const Xml minerRow = MineCfg::getMinerFragmentXml(skillId, level);
  const int needSkill = skillRow ? skillRow.value("num").toInt() : 0;
  const int needMiner = minerRow ? minerRow.value("nums").toInt() : 0;
  // Owning 8 of 10 needed fragments ends in the alert with no request sent. A missing row means a
  // need of 0, which passes.
  if (!innate && mineModel_->getItemNum(cfg.value("toolId").toInt()) < needSkill) {
    return app_.showAlert("技能碎片不足!");
  }
  if (mineModel_->getItemNum(1000 + minerId_) < needMiner) return app_.showAlert("矿工碎片不足!");
  mineModel_->getSkillMineview(3, minerId_, cfg.value("specSkillId").toInt(),
                               strong(this, &RemoteWorkerSkillUpdatePanel::onUpgraded));
}

// Takes the fragments off before the level rises, because the prices are looked up by the level
// still in the record. With the order reversed, the next upgrade's price would be charged.
void RemoteWorkerSkillUpdatePanel::onUpgraded(int type, int skillId, const Value& answer) {
  const Value skill = entry();
  if (skill.isMap()) {
    const int level = skill["lv"].toInt();
    const Xml cfg = MineCfg::getSkillNameXml(skillId);
    if (skill["isGenius"].toInt() != 1 && cfg) {
      const Xml skillRow = MineCfg::getSkillFragmentXml(skillId, level + 1);
      const int id = cfg.value("toolId").toInt();
      mineModel_->setItemNum(id, mineModel_->getItemNum(id) - (skillRow ? skillRow.value("num").toInt() : 0));
    }
    const Xml minerRow = MineCfg::getMinerFragmentXml(skillId, level);
    mineModel_->setItemNum(1000 + minerId_,
                           mineModel_->getItemNum(1000 + minerId_) - (minerRow ? minerRow.value("nums").toInt() : 0));
  }
  // The level is raised in one place or the other: by OnSkillMineview while the skill panel lives,
  // or directly below once it has gone. It therefore rises once for each answer.
  if (const Ref<WorkerSkillPanel> panel = skillPanel_.lock()) {
    panel->OnSkillMineview(type, skillId, answer);
  } else if (skill.isMap()) {
    // The skill window has gone: the record follows the answer all the same.
    skill.set("lv", skill["lv"].toInt() + 1);
  }
  // Shows the new level with the price of the one after it, or hides the button once the top level
  // is reached.
  redraw();
}

// page is the frame of the rules clip to stop on, counted from 1 as clip frames are;
// WorkerSkillPanel passes 5.
RemoteMinesSkillRulePanel::RemoteMinesSkillRulePanel(int page, IFarmApplication& app) : page_(page), app_(app) {}

void RemoteMinesSkillRulePanel::init() {
  MineViewBase::init();
  _scale *= kEnlarge;
  setScale(_scale);
  auto view = addChild(art::clip("WorkerSkillRule"));
  view->gotoAndStop(page_);
  initBtn(&view->child("closeBtn"));
}

}  // namespace tillora
