/*
 * Draws the equipment screen from the shared mine model and turns taps into a new selection or
 * another panel. The static functions hold the rules for sorting, open slots and attribute totals.
 * Page, position and miner id together make up the selection: drawing the miner and its slots goes
 * by the id, paging by the position. Drawing sorts the home data's miner list in place first, so
 * that a head's position and its index in the list agree. Panels opened on top report back through
 * callbacks that redraw this one.
 */
#include "game/modules/mainscene/mine/equip/MinerEquipPanel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/debug/Debugger.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/course/CoursePanels.h"
#include "game/modules/mainscene/mine/equip/EquipQhSxPanel.h"
#include "game/modules/mainscene/mine/equip/EquipSelectPanel.h"
#include "game/modules/mainscene/mine/equip/HealthPanel.h"
#include "game/modules/mainscene/mine/kit/MinePictures.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/popups/worker/WorkerLevelUpPanel.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/modules/mainscene/mine/skill/WorkerSkillPanels.h"
#include "game/services/resource/NatImage.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// The art is drawn at full size and shown smaller.
constexpr double kViewScale = 0.74;
constexpr int kHeadBox = 50;
constexpr int kPictureBox = 300;
constexpr int kSkillBox = 56;
constexpr int kSlotBox = 60;
constexpr int kSkillIcons = 4;
constexpr int kSpiralStar = 3;
constexpr int kBondBreak = 6;
// One entry per skill icon: the UTF-16 units in a line of its tooltip. It must keep as many
// entries as there are icons, since drawSkills indexes it by icon.
constexpr std::array<int, kSkillIcons> kSkillBreaks{15, 10, 8, 6};
constexpr int kBusyLimit = 3;

// One nonzero field of the three is enough, whatever the limit; with all three at 0, a limit of 3
// or more still makes the miner unavailable.
bool unavailable(const MinerRecord& miner) {
  if (miner.b_t() != 0 || miner.output() != 0 || miner.dispatch_t() != 0) return true;
  return miner.limit() >= kBusyLimit;
}

}  // namespace

MinerEquipPanel::MinerEquipPanel(IFarmApplication& app, Ref<MineModel> mineModel)
    : app_(app), mineModel_(std::move(mineModel)) {}

void MinerEquipPanel::init() {
  MineViewBase::init();
  view_ = addChild(art::clip("MinerEquipView"));
  view_->setScale(kViewScale);
  // Read once here and kept, so drawSlots and onSlot work with the same number of open slots.
  openCount_ = equipOpenCount();
  // The bonds follow the roster as it is now, after any hire, dismissal or change of account.
  DreamyArenaModel::getInstance().resetMinerArr();
  for (const char* name : {"closeBt", "upBt", "downBt", "jiaBt", "infoBt", "lxBt", "qhBt", "pxBt", "jnBt"}) {
    initBtn(&view_->child(name));
  }
  for (int i = 0; i < PAGE_SIZE; ++i) initBtn(&view_->child("role_" + toText(i)));
  for (int i = 0; i < SLOTS; ++i) initBtn(&view_->child("item_" + toText(i)));
  const Value miners = mineModel_->_homeData.miner();
  sortMinerList(miners);
  // Sorted first, so the screen opens on the best miner. With no miners the id stays 0, and
  // drawMiner and drawSlots then return without drawing.
  if (miners.size() > 0) selMinerId_ = MinerRecord(miners[0]).id();
  drawList();
  redraw();
}

void MinerEquipPanel::onInitToStage() {}

void MinerEquipPanel::destory() { app_.clearGroupToolTips(TIPS_GROUP); }

// ---- The shared model.

void MinerEquipPanel::sortMinerList(const Value& miners) {
  // MinerRecord wraps the list's own entries, and the order is written back into the shared list,
  // so other readers of the home data see it too. Among equal stars, an available miner with id 4
  // comes before an unavailable one with id 9.
  if (!miners.isList()) return;
  std::stable_sort(miners.items().begin(), miners.items().end(), [](const Value& a, const Value& b) {
    const MinerRecord left(a), right(b);
    if (left.star() != right.star()) return left.star() > right.star();
    if (unavailable(left) != unavailable(right)) return !unavailable(left);
    return left.id() > right.id();
  });
}

int MinerEquipPanel::equipOpenCount() {
  const Xml section = Addon::xml().child("equipOpenCount");
  if (!section) return DEFAULT_OPEN_SLOTS;
  // The clamp keeps the count within the slots that the art has: a limit of 12 gives 8, a negative
  // one 0.
  return std::clamp(section.value("limit").toInt(), 0, SLOTS);
}

std::vector<int> MinerEquipPanel::slotItems(const MinerRecord& miner, int openCount) {
  // Worn items are stored from 1, so that 0 means none. With 5 open slots, key 2 with value 7
  // gives item index 6 at slot 2, value 0 gives −1, and key 6 is passed over.
  std::vector<int> slots(static_cast<size_t>(std::clamp(openCount, 0, SLOTS)), -1);
  for (const Value& wear : miner.useEquip().values()) {
    const int key = wear["key"].toInt();
    if (key < 0 || key >= static_cast<int>(slots.size())) continue;
    slots[static_cast<size_t>(key)] = wear["value"].toInt() - 1;
  }
  return slots;
}

// Entry n − 1 holds attribute n. The order of the steps matters, since factors apply to what has
// been added so far and are rounded down: flat grid and genius values, then skill factors, then
// the grid's own factors, then equipment. Moving a step changes the totals.
std::array<double, 10> MinerEquipPanel::getMinerTotalAttr(const MineModel& model, const MinerRecord& miner) {
  std::array<double, 10> t{};
  t[0] = miner.pk();
  t[1] = miner.rate();
  t[2] = miner.power();
  t[3] = miner.v();
  t[4] = miner.max_load();
  const DreamyArenaModel& arena = DreamyArenaModel::getInstance();
  std::map<int, int> grid;
  for (const Value& cell : miner.attrData().values()) {
    const Xml cfg = arena.getAttributeCfg(miner.star(), cell["gridId"].toInt());
    if (!cfg) continue;
    // Several cells may give the same attribute; their values are summed before use, so two cells
    // of 30 per mille act as one factor of 1.06 and are rounded once.
    grid[cfg.value("attrId").toInt()] += cfg.value("attrValue").toInt();
  }
  const auto has = [&grid](int id) { return grid.contains(id); };
  if (has(1)) t[0] += grid[1];
  if (has(2)) t[2] += grid[2];
  // Per mille becomes percent here: a sum of 25 adds 2.5. Ids 3 and 4 are left for later, because
  // they multiply.
  for (const int id : {6, 7, 8, 9}) {
    if (has(id)) t[static_cast<size_t>(id - 1)] += grid[id] / 10.0;
  }
  if (has(10)) t[9] += grid[10];
  const Value skills = miner.skill_list();
  for (const Value& skill : skills.values()) {
    // First pass: only genius skills of type 0 add a plain value, and only to attributes 1 to 5.
    // They must come before the factors of the second pass, which raise them as well.
    if (!MineRecord(skill).flag("isGenius")) continue;
    const Xml cfg = MineCfg::getSkillNameXml(skill["skillId"].toInt());
    const int type = cfg.value("attrType").toInt();
    if (!cfg || type < 1 || type > 5 || cfg.value("type").toInt() != 0) continue;
    t[static_cast<size_t>(type - 1)] +=
        MineCfg::getSkillAttributetXml(skill["skillId"].toInt(), skill["lv"].toInt()).value("skillValue").toInt();
  }
  for (const Value& skill : skills.values()) {
    const Xml cfg = MineCfg::getSkillNameXml(skill["skillId"].toInt());
    if (!cfg) continue;
    const int type = cfg.value("attrType").toInt();
    const int kind = cfg.value("type").toInt();
    const double value =
        MineCfg::getSkillAttributetXml(skill["skillId"].toInt(), skill["lv"].toInt()).value("skillValue").toInt();
    if (kind != 1) continue;
    // The genius flag matters only for attributes 1 to 5; for 6 to 10 a genius skill of this kind
    // counts too.
    if (!MineRecord(skill).flag("isGenius") && type >= 1 && type <= 5) {
      const double factor = 1 + value / 1000;
      // Each skill multiplies the result of the one before: 205 with a value of 50 gives 215.25,
      // kept as 215. Since every step rounds down, the order of the skill list can change the
      // total.
      t[static_cast<size_t>(type - 1)] = std::floor(t[static_cast<size_t>(type - 1)] * factor);
    } else if (type >= 6 && type <= 9) {
      t[static_cast<size_t>(type - 1)] += value / 10;
    } else if (type == 10) {
      // The share is taken of the miner's maximum HP, not of the total built up in t[9]: 1250 HP
      // with a value of 30 gives 37.5, so 37 is added.
      const double share = arena.GetMinerMaxBlood(miner.id()) * value;
      t[9] += std::floor(share / 1000);
    }
  }
  // Attribute 3 of the grid raises the first total and attribute 4 the third, both after the
  // skills: 215 with a grid sum of 100 gives 236.5, kept as 236.
  if (has(3)) {
    const double factor = 1 + grid[3] / 1000.0;
    t[0] = std::floor(t[0] * factor);
  }
  if (has(4)) {
    const double factor = 1 + grid[4] / 1000.0;
    t[2] = std::floor(t[2] * factor);
  }
  for (const Value& wear : miner.useEquip().values()) {
    // The worn value counts from 1, the item index from 0. An item that can't be found adds
    // nothing.
    const EquipItem item = model.getEquipByIndex(wear["value"].toInt() - 1);
    if (!item) continue;
    const auto attrs = MineCfg::getEquipAttr(item.id(), item.lv(), item.star());
    if (!attrs) continue;
    for (const MineCfg::EquipAttr& attr : *attrs) {
      // Only percents for attributes 6 to 9 and plain values for attribute 10 are added. Other
      // attributes of an item are passed over here; the record's first five values are rewritten
      // by takeAnswerAttrs after a change of equipment.
      if (attr.attrType >= 6 && attr.attrType <= 9 && attr.valueType == 1) {
        t[static_cast<size_t>(attr.attrType - 1)] += attr.value / 10.0;
      } else if (attr.attrType == 10 && attr.valueType == 0) {
        t[9] += attr.value;
      }
    }
  }
  return t;
}

std::string MinerEquipPanel::totalText(int type, double value) {
  const std::string label = MineCfg::getAttrNameByID(type);
  // Attributes 6 to 9 are already percents in the totals, so there is no division here, unlike in
  // attrValueText, which takes per mille: 2.5 here and 25 there both show as 2.5%.
  if (type >= 6 && type <= 9) return label + toFixed(value, 1) + "%";
  return label + toText(static_cast<int64_t>(std::floor(value)));
}

std::string MinerEquipPanel::attrValueText(int value, int valueType) {
  if (valueType == 0) return toText(value);
  return toFixed(value / 10.0, 1) + "%";
}

void MinerEquipPanel::takeAnswerAttrs(const MinerRecord& miner, const Value& answer) {
  // All keys are checked before the first write, so an incomplete answer leaves the record as it
  // was instead of mixing old and new values.
  for (const char* key : {"f_rate", "rate", "power", "v", "max_load"}) {
    if (answer.has(key)) continue;
    Debugger::log("mine equipment: the answer lacks " + std::string(key) + ", the miner keeps its attributes",
                  LogType::SYSTEM);
    return;
  }
  // The answer names this value f_rate, the record pk; the other four have the same name in both.
  miner.set("pk", answer["f_rate"].toInt());
  for (const char* key : {"rate", "power", "v", "max_load"}) miner.set(key, answer[key].toInt());
}

bool MinerEquipPanel::turnPage(const std::string& name, int& page, int pageCount) {
  // Every name but "upBt" counts as forward. With 3 pages, page 2 can't go on; with 0 pages
  // neither way works. `page` is left alone when the result is false.
  const int next = page + (name == "upBt" ? -1 : 1);
  if (next < 0 || next >= pageCount) return false;
  page = next;
  return true;
}

std::string MinerEquipPanel::breakEvery(const std::string& text, int every) {
  if (every <= 0) return text;
  std::string result = text;
  const int length = utf16Length(text);
  // Working from the end keeps the earlier positions valid, since a break shifts only what follows
  // it. For 13 units and 6 per line the breaks go in at 12, then at 6.
  for (int k = length / every; k >= 1; --k) {
    const int at = every * k;
    result = utf16Substr(result, 0, at) + "\n" + utf16Substr(result, at);
  }
  return result;
}

// ---- Drawing.

MinerRecord MinerEquipPanel::selectedMiner() const {
  if (selMinerId_ <= 0) return {};
  return mineModel_->getMinerInfo(selMinerId_);
}

void MinerEquipPanel::setSelMiner(int id) {
  // Finds the miner in the sorted list and takes page and position from its index: index 7 is page
  // 1, position 2. An id that is not in the list changes nothing.
  const Value miners = mineModel_->_homeData.miner();
  sortMinerList(miners);
  for (size_t i = 0; i < miners.size(); ++i) {
    if (MinerRecord(miners[i]).id() != id) continue;
    page_ = static_cast<int>(i) / PAGE_SIZE;
    selPos_ = static_cast<int>(i) % PAGE_SIZE;
    selMinerId_ = id;
    drawList();
    redraw();
    return;
  }
}

void MinerEquipPanel::drawList() {
  const Value miners = mineModel_->_homeData.miner();
  // Sorted again on each draw, because the list may have been replaced since by one in another
  // order.
  sortMinerList(miners);
  if (const Ref<MineView> scene = app_.getMineAPI() ? app_.getMineAPI()->getMineView() : Ref<MineView>()) {
    scene->setSortFunc("busy");
  }
  const int count = static_cast<int>(miners.size());
  // Rounds up to whole pages: 11 miners give (11 + 4) / 5 = 3, and no miners give 0.
  pageCount_ = (count + PAGE_SIZE - 1) / PAGE_SIZE;
  for (int i = 0; i < PAGE_SIZE; ++i) {
    auto& head = view_->child<Container>("role_" + toText(i));
    const int index = page_ * PAGE_SIZE + i;
    head.setVisible(index < count);
    if (index >= count) continue;
    const MinerRecord miner(miners[static_cast<size_t>(index)]);
    head.child("selMc").setVisible(miner.id() == selMinerId_);
    const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
    putMinePicture(app_, head.child("icon"), type ? type->headURL : std::string(), kHeadBox);
  }
}

void MinerEquipPanel::redraw() {
  drawMiner();
  drawSlots();
  drawList();
}

void MinerEquipPanel::drawMiner() {
  const MinerRecord miner = selectedMiner();
  if (!miner) return;
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
  putMinePicture(app_, view_->child("imgHolder"), type ? type->imgURL : std::string(), kPictureBox);
  view_->text("nameTxt").setText(type ? type->name : std::string());
  view_->text("descTxt").setText(type ? type->desc : std::string());
  view_->text("skillTxt").setText(type ? type->skilldes : std::string());
  // Frames count from 1, so a miner with 0 stars, or without a configuration, shows frame 1.
  view_->clip("starMc").gotoAndStop((type ? type->star : 0) + 1);

  const int maxBlood = DreamyArenaModel::getInstance().GetMinerMaxBlood(miner.id());
  // Stored HP above the maximum is written back to the model, so drawing has a side effect here.
  // The min below then limits the shown number in any case.
  if (miner.blood() > maxBlood) mineModel_->setMinerInfo(miner.id(), "blood", maxBlood);
  const int blood = std::min(miner.blood(), maxBlood);
  view_->text("hpTxt").setText(toText(blood) + "/" + toText(maxBlood));
  // The bar moves in whole percents, rounded down: 37 of 120 HP gives 30, a scale of 0.3. A
  // maximum of 0 gives an empty bar instead of a division by zero.
  const int percent = maxBlood > 0 ? std::clamp(static_cast<int>(std::floor(100.0 * blood / maxBlood)), 0, 100) : 0;
  view_->child("hpBar").setScaleX(percent / 100.0);

  const std::array<double, 10> totals = getMinerTotalAttr(*mineModel_, miner);
  for (int i = 1; i <= 10; ++i) {
    view_->text("attr_" + toText(i)).setText(totalText(i, totals[static_cast<size_t>(i - 1)]));
  }
  drawSkills(miner);
  drawBond(miner);
}

void MinerEquipPanel::drawSkills(const MinerRecord& miner) {
  const Value skills = miner.skill_list();
  for (int i = 0; i < kSkillIcons; ++i) {
    auto& icon = view_->child<Container>("skill_" + toText(i));
    const Ref<DisplayObject> target(&icon);
    // The old tip goes first, even for an icon about to be hidden; it belongs to the miner drawn
    // before.
    app_.unregisterToolTips(target);
    if (i >= static_cast<int>(skills.size())) {
      icon.setVisible(false);
      continue;
    }
    icon.setVisible(true);
    const Value skill = skills[static_cast<size_t>(i)];
    const int skillId = skill["skillId"].toInt();
    const int lv = skill["lv"].toInt();
    putMinePicture(app_, icon.child("icon"), FarmAssetsManager::getNatImageUrl2("minerSkill", skillId), kSkillBox);
    icon.text("lvTxt").setText(toText(lv) + "级");
    const int value = MineCfg::getSkillAttributetXml(skillId, lv).value("skillValue").toInt();
    const std::string info = DreamyArenaModel::getDreamSkillInfo(MineCfg::getSkillNameXml(skillId), value);
    app_.registerToolTips(target, breakEvery(info, kSkillBreaks[static_cast<size_t>(i)]), TIPS_GROUP);
  }
}

void MinerEquipPanel::drawBond(const MinerRecord& miner) {
  DreamyArenaModel& arena = DreamyArenaModel::getInstance();
  // The bond text depends on the whole roster, so the id list must be filled before it is asked
  // for.
  if (arena.minerIdList.empty()) arena.resetMinerArr();
  const std::string bond = arena.get_jiban_describe(miner.id(), arena.minerIdList);
  auto& mark = view_->child("jibanMc");
  const Ref<DisplayObject> target(&mark);
  app_.unregisterToolTips(target);
  mark.setVisible(!bond.empty());
  if (!bond.empty()) app_.registerToolTips(target, breakEvery(bond, kBondBreak), TIPS_GROUP);
}

void MinerEquipPanel::drawSlots() {
  const MinerRecord miner = selectedMiner();
  if (!miner) return;
  const std::vector<int> slots = slotItems(miner, openCount_);
  for (int i = 0; i < SLOTS; ++i) {
    auto& cell = view_->child<Container>("item_" + toText(i));
    auto& cover = cell.child<Container>("itemMc");
    // `slots` is as long as the number of open slots, so a slot is in one of three states: closed
    // with a lock, open and empty with a plus sign, or worn with the item's cover.
    const bool open = i < static_cast<int>(slots.size());
    const int idx = open ? slots[static_cast<size_t>(i)] : -1;
    cell.child("lockMc").setVisible(!open);
    cell.child("addMc").setVisible(open && idx < 0);
    cover.setVisible(open && idx >= 0);
    if (!open || idx < 0) continue;
    const EquipItem item = mineModel_->getEquipByIndex(idx);
    const Xml cfg = item ? MineCfg::getEquipByID(item.id()) : Xml();
    // An index whose item or configuration is missing still shows the cover, on frame 1 and
    // without picture, level or stars.
    cover.clip("bgMc").gotoAndStop(cfg ? cfg.value("pinzhi").toInt() + 1 : 1);
    putMinePicture(app_, cover.child("icon"), cfg ? cfg.attribute("url") : std::string(), kSlotBox);
    cover.text("lvTxt").setText(cfg && item.lv() > 0 ? toText(item.lv()) + "级" : std::string());
    cover.child("starMc").setVisible(bool(cfg));
    if (cfg) cover.clip("starMc").gotoAndStop(item.star() + 1);
  }
}

// ---- Taps.

void MinerEquipPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string name = button->name();
  if (name == "closeBt") return closePanel();
  if (name == "upBt" || name == "downBt") {
    if (!turnPage(name, page_, pageCount_)) return;
    const Value miners = mineModel_->_homeData.miner();
    sortMinerList(miners);
    // The position is kept across pages. With 7 miners and position 3, page 1 leads to index 8,
    // which is past the end: the id becomes 0, no head is marked, and the miner drawn before stays
    // in view.
    const size_t index = static_cast<size_t>(page_ * PAGE_SIZE + selPos_);
    selMinerId_ = index < miners.size() ? MinerRecord(miners[index]).id() : 0;
    if (selMinerId_ > 0) {
      redraw();
    } else {
      drawList();
    }
    return;
  }
  if (name.starts_with("role_")) {
    const Value miners = mineModel_->_homeData.miner();
    const int position = Value(name.substr(5)).toInt();
    const size_t index = static_cast<size_t>(page_ * PAGE_SIZE + position);
    if (index >= miners.size()) return;
    selPos_ = position;
    selMinerId_ = MinerRecord(miners[index]).id();
    return redraw();
  }
  if (name == "infoBt") {
    auto sheet = make<EquipAttrInfoPanel>();
    showMinePopup(app_, sheet);
    return;
  }
  const MinerRecord miner = selectedMiner();
  // Everything above works without a selected miner; the slots and the buttons below need one.
  if (!miner) return;
  if (name.starts_with("item_")) return onSlot(Value(name.substr(5)).toInt());
  if (name == "jiaBt") {
    showMinePopup(app_, make<HealthPanel>(app_, mineModel_, miner, weak(this, [this] { drawMiner(); })));
  } else if (name == "lxBt") {
    if (miner.star() < kSpiralStar) return app_.showAlert("3星以上才可以螺旋养成");
    if (const Ref<MineView> scene = app_.getMineAPI() ? app_.getMineAPI()->getMineView() : Ref<MineView>()) {
      scene->showMinerAttributeGrid(miner);
    }
    closePanel();
  } else if (name == "qhBt") {
    FarmPopUpManager::showNativePopup(make<WorkerLevelUpPanel>(miner.id(), Weak<MineView>(), app_, mineModel_),
                                      WorkerLevelUpPanel::KEY);
    closePanel();
  } else if (name == "pxBt") {
    const Ref<MineAPI>& api = app_.getMineAPI();
    const int id = miner.id();
    IFarmApplication* host = &app_;
    // The callback holds the application and the miner's id instead of this panel, which closes
    // right after. It asks for the mine's view again when it runs, since that may have gone or
    // been replaced by then.
    CoursePanel::open(app_, api ? api->getMineView() : Ref<MineView>(), id, mineModel_, [host, id] {
      if (const Ref<MineAPI>& mine = host->getMineAPI()) {
        if (const Ref<MineView> scene = mine->getMineView()) scene->showEquipPanel(id);
      }
    });
    closePanel();
  } else if (name == "jnBt") {
    FarmPopUpManager::showNativePopup(make<WorkerSkillPanel>(nullptr, app_, mineModel_, miner, 1),
                                      WorkerSkillPanel::KEY);
    closePanel();
  }
}

void MinerEquipPanel::onSlot(int slot) {
  const MinerRecord miner = selectedMiner();
  const std::vector<int> slots = slotItems(miner, openCount_);
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return;
  // An empty slot opens the choice of items, a worn one the panel for its item. Both redraw this
  // screen through a weak callback, so they don't keep it alive.
  if (slots[static_cast<size_t>(slot)] < 0) {
    selectPanel_ = make<EquipSelectPanel>(app_, mineModel_, miner, slot, weak(this, [this] { redraw(); }));
    showMinePopup(app_, selectPanel_);
    return;
  }
  // The panel for a worn item takes the miner's position in the list, so the selected id is turned
  // into an index here.
  const Value miners = mineModel_->_homeData.miner();
  int position = 0;
  for (size_t i = 0; i < miners.size(); ++i) {
    if (MinerRecord(miners[i]).id() == miner.id()) position = static_cast<int>(i);
  }
  qhSxPanel_ = make<EquipQhSxPanel>(app_, mineModel_, position, slot, weak(this, [this] { redraw(); }));
  showMinePopup(app_, qhSxPanel_);
}

// The window closes itself, even when this screen has gone meanwhile.
// ---- The help sheet.

void EquipAttrInfoPanel::init() {
  MineViewBase::init();
  auto& sheet = *addChild(art::clip("EquipAttrInfoView"));
  initBtn(&sheet.child("closeBt"));
}

void EquipAttrInfoPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() == "closeBt") closePanel();
}

}  // namespace tillora
