/*
 * Three windows that change the co-op team: a step of its equipment, its level, and its name,
 * notice or group number. They share one course: onInit fills the skin from the record and the
 * price tables, a button sends a request through the mine model, and the answer's handler patches
 * the record, hands it to the opener's callback and closes the window. The record is changed only
 * after an answer, so a request that brings none leaves the shown values alone. The name alone
 * passes through a second window that confirms its price.
 */
#include "game/modules/mainscene/mine/popups/pit/CooperativePopups.h"

#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/configs/CooperativeInfo.h"
#include "game/debug/Debugger.h"
#include "game/ferrin/vantlock/StringUtil.h"
#include "game/modules/mainscene/mine/MineConsts.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StringUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kPriceSlots = 2;
constexpr int kIconSize = 60;

// A typed name or announcement as it is measured, sent and kept: without white space at both ends, and escaped.
std::string escapedTyping(std::string_view typed) { return StringUtil::htmlEscape(vantlock::StringUtil::trim(typed)); }

// Takes the first row with the id; without one it returns an empty Xml, which the caller can test.
Xml rowWithId(std::string_view list, std::string_view tag, int id) {
  for (const Xml& row : CooperativeInfo::xml().child(list).children(tag)) {
    if (row.value("id").toInt() == id) return row;
  }
  return {};
}

// A result of ten thousand and more in thousands.
std::string shortNumber(double value) {
  // The test counts characters: 9999 stays as it is, while 12999 has five and becomes "12k", since
  // the thousands are rounded down.
  const int64_t whole = static_cast<int64_t>(std::trunc(value));
  if (toText(whole).size() > 4) return toText(static_cast<int64_t>(std::floor(whole / 1000.0))) + "k";
  return toText(whole);
}

std::string coloured(const std::string& text, const char* colour) {
  return std::string("<font color='") + colour + "'>" + text + "</font>";
}

// The windows pass weak actions, so a button does not keep alive the popup that owns it.
void wireButton(NativeFarmPopUp& popup, DisplayObject& button, Callback<> action) {
  popup.addButtonMode(button);
  button.addEventListener(MouseEvent::CLICK, &popup, std::move(action));
}

}  // namespace

// ---- A step of the team's equipment.

EquipmentUpgradePanel::EquipmentUpgradePanel(Value equipment, int type, int slot, Callback<const Value&> onEquipment,
                                             IFarmApplication& app, Ref<MineModel> mineModel)
    : NativeFarmPopUp(art::clip("mine.mineView.EquipmentUpgradePanel")),
      equipment_(std::move(equipment)),
      type_(type == 2 ? 2 : 1),
      slot_(slot),
      onEquipment_(std::move(onEquipment)),
      app_(app),
      mineModel_(std::move(mineModel)) {}

// Steps count from 0 and row ids from 1, hence the 1 added.
Xml EquipmentUpgradePanel::getHandbookCfg(int id) {
  return rowWithId("cooperation_equipment_upLv_costlist", "cooperation_equipment_upLv_cost", id + 1);
}

// The strengthening is a percentage on top of the level's value: 2000 with 25 gives 2000 * 125 /
// 100 = 2500.
std::string EquipmentUpgradePanel::Attr(double equipmentLvAttr, double intensifyLvAttr) {
  return shortNumber(equipmentLvAttr * (100 + intensifyLvAttr) / 100);
}

// Only the share that the strengthening adds, 500 for 2000 with 25. The total from Attr already
// contains it, so the two must not be added up.
std::string EquipmentUpgradePanel::intensifyAttr(double equipmentLvAttr, double intensifyLvAttr) {
  return shortNumber(equipmentLvAttr * intensifyLvAttr / 100);
}

void EquipmentUpgradePanel::onInit() {
  NativeFarmPopUp::onInit();
  Sprite& skin = *view();
  const bool level = type_ == 1;
  // Slots count from 1 and the list from 0; a slot below 1 reads the first entry.
  const Value entry = equipment_["shop_list"][static_cast<size_t>(std::max(0, slot_ - 1))];
  const std::string word =
      slot_ >= 1 && slot_ <= 3 ? std::string(MineConsts::nameist[static_cast<size_t>(slot_ - 1)].attr) : "";
  skin.text("numT1").setText(level ? "升级所需：" : "强化所需：");
  skin.text("numT2").setText(level ? "升级后加成:" : "强化后加成:");
  const double base = entry["equipmentLvAttr"].toNumber();
  const double share = entry["intensifyLvAttr"].toNumber();
  skin.text("numT3").setHtmlText(word + "+" + Attr(base, share) +
                                 coloured("(+" + intensifyAttr(base, share) + ")", "#FFFFCC"));
  // A level step keeps the strengthening and a strengthening step the level: the preview takes the next value of the
  // one that the step raises and the present value of the other.
  const double nextBase = level ? entry["equipmentNextLvAttr"].toNumber() : base;
  const double nextShare = level ? share : entry["intensifyNextLvAttr"].toNumber();
  // A level step from 2000 to 2400 with a share of 25 previews "+3000" and "(+600)".
  const std::string total = Attr(nextBase, nextShare);
  const std::string part = "(+" + intensifyAttr(nextBase, nextShare) + ")";
  // Green marks the figure that the step raises: the total for a level step, the bracketed share
  // for a strengthening step.
  skin.text("numT4").setHtmlText(level ? word + coloured("+" + total, "#00FF00") + coloured(part, "#FFFFCC")
                                       : word + "+" + total + coloured(part, "#00FF00"));

  const int levels =
      static_cast<int>(CooperativeInfo::xml().child("cooperation_upLvlist").children("cooperation_upLv").size());
  // The price rows lie in one block per slot, each as long as the list of team levels. With 10
  // levels, step 3 of slot 2 asks for 3 + 10 = 13, which getHandbookCfg turns into row id 14.
  const int step = level ? entry["equipmentLv"].toInt() : entry["intensifyLv"].toInt();
  const Xml price = getHandbookCfg(step + (slot_ - 1) * levels);
  // A missing row is only logged, and the window opens all the same.
  if (!price) Debugger::log("team equipment: no price row for step " + toText(step), LogType::SYSTEM);
  const std::vector<Xml> items = price.children(level ? "equipmentLvList" : "intensifyLvList");
  for (int i = 1; i <= kPriceSlots; ++i) {
    auto& slot = skin.child<Container>("icon" + toText(i));
    // Hidden first and shown again only for an item that exists, so a price of one item leaves the
    // second slot out. Items past the second are not drawn.
    slot.setVisible(false);
    if (i > static_cast<int>(items.size())) continue;
    const Xml& item = items[static_cast<size_t>(i - 1)];
    slot.setVisible(true);
    slot.text("toolNum").setText("x" + item.attribute("num"));
    auto& content = slot.child<Container>("iconContent");
    content.removeChildren(true);
    // When no icon can be made, the slot still shows its count, but gets no tooltip.
    if (const Ref<DisplayObject> icon =
            mineModel_->createItemIcon(item.value("type").toInt(), item.value("itemId").toInt(), kIconSize)) {
      content.addChild(icon);
      app_.registerToolTips(icon, item.attribute("name"), TIPS_GROUP);
    }
  }
  wireButton(*this, skin.child("UpgradeBtn"), weak(this, &EquipmentUpgradePanel::upgrade));
  wireButton(*this, skin.child("closeBtn"), weak(this, &EquipmentUpgradePanel::onCloseHandler));
}

void EquipmentUpgradePanel::destory() {
  // The tooltips are registered with the app, outside this window, so they have to be cleared by
  // group when it goes.
  app_.clearGroupToolTips(TIPS_GROUP);
  NativeFarmPopUp::destory();
}

void EquipmentUpgradePanel::upgrade() {
  // The strong callback holds the window until the answer, so that the opener's record is patched
  // even if the window was closed meanwhile.
  mineModel_->getEquipmentUpgrade(slot_, type_, strong(this, &EquipmentUpgradePanel::onUpgraded));
}

void EquipmentUpgradePanel::onUpgraded(int type, const Value& answer) {
  const Value entry = equipment_["shop_list"][static_cast<size_t>(std::max(0, slot_ - 1))];
  // Without an entry for the slot nothing is patched, but the opener is still told and the window
  // still closes.
  if (entry.isMap()) {
    const char* level = type == 1 ? "equipmentLv" : "intensifyLv";
    const char* now = type == 1 ? "equipmentLvAttr" : "intensifyLvAttr";
    const char* next = type == 1 ? "equipmentNextLvAttr" : "intensifyNextLvAttr";
    // The level is counted up here, while the present and next values come from the answer. The
    // answer's `type` picks the three fields, so one kind of step leaves the other's fields
    // untouched.
    entry.set(level, entry[level].toInt() + 1);
    entry.set(now, answer[now]);
    entry.set(next, answer[next]);
  }
  notify(onEquipment_, equipment_);
  onCloseHandler();
}

// ---- The team's level.

CooperativeUpgradePanel::CooperativeUpgradePanel(TeamOverview overview, Callback<const TeamOverview&> onSocietyOverview,
                                                 IFarmApplication& app, Ref<MineModel> mineModel)
    : NativeFarmPopUp(art::clip("mine.mineView.CooperativeUpgrade")),
      overview_(std::move(overview)),
      onSocietyOverview_(std::move(onSocietyOverview)),
      app_(app),
      mineModel_(std::move(mineModel)) {}

// The price of a step stands in the row after the present level: a team at level 3 reads the row
// with id 4.
Xml CooperativeUpgradePanel::getHandbookCfg(int id) {
  return rowWithId("cooperation_upLvlist", "cooperation_upLv", id + 1);
}

void CooperativeUpgradePanel::onInit() {
  NativeFarmPopUp::onInit();
  Sprite& skin = *view();
  if (const Ref<DisplayObject> icon = skin.getChildByName("icon")) app_.registerToolTips(icon, "社团金币", TIPS_GROUP);
  skin.text("Tnum").setText("x" + getHandbookCfg(overview_.baseInfo()["teamLv"].toInt()).attribute("costNum"));
  wireButton(*this, skin.child("UpgradeBtn"), weak(this, &CooperativeUpgradePanel::upgrade));
  wireButton(*this, skin.child("closeBtn"), weak(this, &CooperativeUpgradePanel::onCloseHandler));
}

void CooperativeUpgradePanel::destory() {
  app_.clearGroupToolTips(TIPS_GROUP);
  NativeFarmPopUp::destory();
}

void CooperativeUpgradePanel::upgrade() {
  mineModel_->getUpgrade(strong(this, [this](const Value&) {
    // The level is read before it is raised below; read afterwards, it would give the cost of the
    // following step.
    const int level = overview_.baseInfo()["teamLv"].toInt();
    const int cost = getHandbookCfg(level).value("costNum").toInt();
    overview_.set("coin", overview_.coin() - cost);
    overview_.baseInfo().set("teamLv", level + 1);
    notify(onSocietyOverview_, overview_);
    onCloseHandler();
  }));
}

// ---- The text edits.

namespace {

// What sets one kind of text apart: its names in the skin, its key in the team's base record and
// its alerts. A field that still holds `prompt` counts as empty.
struct TextRule {
  const char* field;
  const char* button;
  const char* clip;
  const char* key;
  const char* prompt;
  int limit;  // 0: none, and no escaping.
  const char* empty;
  const char* unchanged;
  const char* tooLong;
};

// Type 1 is the name, 2 the notice and 3 the group number; the clamp keeps any other number inside
// the table. The type is passed in because the constructor needs the clip's name before `type_` is
// set.
const TextRule& ruleOf(int type) {
  static const TextRule kRules[] = {
      {"nameT", "ModifyNameBtn", "mine.mineView.CooperativeName", "teamName", "输入合作社名称（最长六个字）  ", 6,
       "输入合作社名称。", "您当前没有做任何修改。", "合作社名字不能大于6个字。"},
      {"descT", "ModifyAnnounceBtn", "mine.mineView.CooperativeAnnounce", "announcement",
       "输入合作社公告（最长20个字）", 20, "输入合作社公告。", "您当前没有做任何修改。", "合作社公告不能大于20个字。"},
      {"Lumo", "ModifyLumoBtn", "mine.mineView.CooperativeLumo", "lumoGroup", "", 0, "输入合作社Lumo群号。",
       "请修改合作社Lumo群号。", ""}};
  return kRules[std::clamp(type, 1, 3) - 1];
}

}  // namespace

CooperativeTextPanel::CooperativeTextPanel(int type, TeamOverview overview,
                                           Callback<const TeamOverview&> onSocietyOverview, IFarmApplication& app,
                                           Ref<MineModel> mineModel)
    : NativeFarmPopUp(art::clip(ruleOf(type).clip)),
      type_(type),
      overview_(std::move(overview)),
      onSocietyOverview_(std::move(onSocietyOverview)),
      app_(app),
      mineModel_(std::move(mineModel)) {}

std::string CooperativeTextPanel::fieldName() const { return ruleOf(type_).field; }
std::string CooperativeTextPanel::current() const { return overview_.baseInfo()[ruleOf(type_).key].textOr(); }
std::string CooperativeTextPanel::input() const { return view() ? view()->text(fieldName()).text() : ""; }
void CooperativeTextPanel::setInput(const std::string& text) {
  if (view()) view()->text(fieldName()).setText(text);
}

void CooperativeTextPanel::onInit() {
  NativeFarmPopUp::onInit();
  Sprite& skin = *view();
  const TextRule& rule = ruleOf(type_);
  const Ref<TextField> field(&skin.text(rule.field));
  // The stored name and notice are escaped; the field holds them as they were typed, so that only what is sent again is
  // escaped, once.
  field->setText(type_ == 3 ? current() : StringUtil::htmlUnescape(current()));
  // The group number is limited to digits, which need no escaping, so it is shown, compared and
  // sent as it stands.
  if (type_ == 3) {
    field->setRestrict("0-9");
  } else {
    EmbedFont::useEmbedFont(field);
  }
  wireButton(*this, skin.child(rule.button), weak(this, &CooperativeTextPanel::submit));
  wireButton(*this, skin.child("closeBtn"), weak(this, &CooperativeTextPanel::onCloseHandler));
}

void CooperativeTextPanel::submit() {
  const TextRule& rule = ruleOf(type_);
  const std::string typed = input();
  // A name costs money, so it goes to the confirmation, which makes its own checks; the other two
  // are sent directly.
  if (type_ == 1) return confirmName();
  if (type_ == 3) {
    if (typed.empty()) return app_.showAlert(rule.empty);
    if (typed == current()) return app_.showAlert(rule.unchanged);
    return mineModel_->getModifyLumo(3, typed, strong(this, [this, typed](const Value&) { onModified(typed); }));
  }
  if (typed.empty() || typed == rule.prompt) return app_.showAlert(rule.empty);
  const std::string escaped = escapedTyping(typed);
  // Compared in escaped form, because that is how the record keeps the text.
  if (escaped == current()) return app_.showAlert(rule.unchanged);
  // The limit applies to the escaped text in UTF-16 units, so a character that is escaped counts
  // with the full length of its entity.
  if (utf16Length(escaped) > rule.limit) return app_.showAlert(rule.tooLong);
  mineModel_->getModifyName(2, escaped, strong(this, [this, escaped](const Value&) { onModified(escaped); }));
}

void CooperativeTextPanel::confirmName() {
  // Removes a confirmation left from an earlier press, so that there is at most one.
  closeConfirmation();
  confirm_ =
      PopupPanel::create(PopupPanel::POPUP_EXPANSION, weak(this, [this](const Ref<DisplayObject>&) {
                           const TextRule& rule = ruleOf(1);
                           // Read when the confirmation is pressed, not when it opens, so the
                           // checks and the request use what the field holds at that moment.
                           const std::string typed = input();
                           if (typed.empty() || typed == rule.prompt) return app_.showAlert(rule.empty);
                           const std::string escaped = escapedTyping(typed);
                           if (utf16Length(escaped) > rule.limit) return app_.showAlert(rule.tooLong);
                           if (escaped == current()) return app_.showAlert(rule.unchanged);
                           // Checked last, after the text has passed, and against the balance
                           // known to the app, so a short balance sends no request.
                           if (app_.hostPlayerCash() < CooperativeNamePanel::PRICE) {
                             return app_.showAlert("您的星钻不足");
                           }
                           // The service takes the price; the shown balance follows, as the founding's does.
                           mineModel_->getModifyName(1, escaped, strong(this, [this, escaped](const Value&) {
                                                       app_.updateHostAccount(0, 0, -CooperativeNamePanel::PRICE);
                                                       onModified(escaped);
                                                     }));
                         }));
  confirm_->initBtnEx("closeBtn");
  confirm_->initBtnEx("confirmBtn");
  confirm_->initText("text", "您确定花费" + toText(CooperativeNamePanel::PRICE) + "星钻修改合作社名称吗？");
  confirm_->initText("confirmBtn/price", toText(CooperativeNamePanel::PRICE));
  // The price lies on the button and must not take its clicks.
  confirm_->getPanelChildByName("confirmBtn/price").setMouseEnabled(false);
  showMinePopup(app_, confirm_);
}

void CooperativeTextPanel::closeConfirmation() {
  if (!confirm_) return;
  // This window's listeners come off first, so the removed confirmation can no longer call it.
  confirm_->removeEventListeners(this);
  // It may already have been closed by its own button, so it is removed only while it still has a
  // parent.
  if (confirm_->parent()) app_.removePopUpWin(confirm_);
  confirm_ = nullptr;
}

void CooperativeTextPanel::onModified(const std::string& text) {
  // The text is stored exactly as it was sent, which keeps later comparisons with current() valid,
  // and before the callback, so that the opener sees the new value.
  overview_.baseInfo().set(ruleOf(type_).key, text);
  notify(onSocietyOverview_, overview_);
  // Does nothing for the notice and the group number, which open no confirmation.
  closeConfirmation();
  onCloseHandler();
}

}  // namespace tillora
