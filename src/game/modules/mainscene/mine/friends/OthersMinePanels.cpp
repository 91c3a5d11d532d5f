/*
 * Runs two panels: one searches for other players' mines and leads into a chosen one, the other
 * sets the search condition. The found players live in the model's friend list, from which the
 * rows are filled, unlocked and visited. A search locks the rows, plays its animation, then
 * requests the list and fills the rows when it arrives. The mine view is held weakly and remembers
 * whether a search has been made.
 */
#include "game/modules/mainscene/mine/friends/OthersMinePanels.h"

#include <array>

#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/services/resource/NatImage.h"
#include "game/utils/HeadPicLoader.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kNameLength = 6;
constexpr int kAvatarSize = 64;
// Prefix of the avatars' names. fillRows adds the row number, and rowOf, clearRows and
// setRowsTappable find the avatar or its row by it.
constexpr char kAvatar[] = "headImg";

std::string rowName(int row) { return "panel" + toText(row); }

// The row of a tapped background (inside "panelN") or avatar ("headImgN").
int rowOf(const DisplayObject& tapped) {
  // "headImg3" gives 3 by its own name, a background inside "panel3" gives 3 by its parent's.
  // Anything else gives 0, which visit turns down.
  const std::string name = tapped.name();
  if (name.starts_with(kAvatar)) return Value(name.substr(std::string_view(kAvatar).size())).toInt();
  const Container* row = tapped.parent();
  if (row && row->name().starts_with("panel")) return Value(row->name().substr(5)).toInt();
  return 0;
}

}  // namespace

std::string othersmine::conditionLabel(int index) {
  static constexpr std::array<const char*, 12> kLabels{"无",
                                                       "至少是小矿堆5级",
                                                       "至少是大矿堆",
                                                       "至少是大矿堆5级",
                                                       "至少是初级矿山",
                                                       "至少是中级矿山",
                                                       "至少是高级矿山",
                                                       "至少是神秘矿山",
                                                       "至少是稀有矿山",
                                                       "至少是史诗矿山",
                                                       "至少是传说矿山",
                                                       "至少是辉煌矿山"};
  // The index is the stored condition, which is also the index of the check box in the settings.
  // Outside 0 to 11 the label is empty.
  return index >= 0 && index < std::ssize(kLabels) ? kLabels[static_cast<size_t>(index)] : "";
}

std::string othersmine::levelText(int lv) {
  // Levels of 0 and below read as the first level; a level without a configuration row shows its
  // bare number, such as "70级".
  if (lv <= 0) return "小矿堆1级";
  const Xml row = MineCfg::getMineUpgradeCfg(lv);
  if (!row) return toText(lv) + "级";
  return row.attribute("name") + row.attribute("displayLevel") + "级";
}

// ---- The search.

OthersMinePanel::OthersMinePanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

void OthersMinePanel::init() {
  MineViewBase::init();
  setName("OthersMinePanel");
  skin_ = addChild(art::clip("othersMinePanel"));
  skin_->clip("searchBtn").gotoAndStop(1);
  for (const char* name : {"closeBtn", "modifyBtn", "searchBtn/b1"}) initBtn(&skin_->child(name));
  for (int row = 1; row <= othersmine::kRows; ++row) {
    auto& bg = skin_->child(rowName(row) + "/bg");
    bg.addEventListener(MouseEvent::MOUSE_DOWN, this, &OthersMinePanel::onRowDown);
    bg.addEventListener(MouseEvent::MOUSE_UP, this, &OthersMinePanel::onRowUp);
    bg.addEventListener(MouseEvent::MOUSE_OUT, this, &OthersMinePanel::onRowUp);
  }
  const Ref<MineView> view = mineView_.lock();
  // The flag outlives this panel, so opening it again shows the list already in the model without
  // another request. Otherwise the rows stay empty and locked until the first list arrives.
  if (view && view->hasSearchOthersMine()) {
    fillRows();
    return;
  }
  clearRows();
  mineModel_->getFriendList(weak(this, [this] {
    if (const Ref<MineView> scene = mineView_.lock()) scene->setHasSearchOthersMine(true);
    fillRows();
  }));
}

void OthersMinePanel::onInitToStage() {
  // Paired with the removal in destory, so that the application doesn't call a panel that has been
  // closed.
  app_.addEventListener(othersmine::kConditionEvent, this, &OthersMinePanel::onCondition);
  drawCondition();
}

void OthersMinePanel::destory() {
  app_.removeEventListener(othersmine::kConditionEvent, this, &OthersMinePanel::onCondition);
}

void OthersMinePanel::drawCondition() {
  skin_->text("conditionT").setText("当前搜索条件：" + othersmine::conditionLabel(mineModel_->_homeData.lv_limit()));
}

void OthersMinePanel::clearRows() {
  for (int row = 1; row <= othersmine::kRows; ++row) {
    auto& panel = skin_->clip(rowName(row));
    panel.text("txt1").setText("");
    panel.text("txt2").setText("");
    // fillRows makes new avatars under the same names, so the old ones must go first; with two of
    // one name, find could return the stale one.
    if (const Ref<DisplayObject> avatar = panel.find(kAvatar + toText(row))) panel.removeChild(avatar, true);
  }
  setRowsTappable(false);
}

void OthersMinePanel::fillRows() {
  // Clearing first leaves rows beyond a short list blank. Without a list, the rows also stay
  // locked as clearRows left them.
  clearRows();
  const Value list = mineModel_->_friendList["userlist"];
  if (!list.isList()) return;
  for (int row = 1; row <= othersmine::kRows && row <= std::ssize(list.items()); ++row) {
    // Rows count from 1, the list from 0.
    const Value entry = list[static_cast<size_t>(row - 1)];
    auto& panel = skin_->clip(rowName(row));
    panel.text("txt1").setText(cutName(entry["userName"].textOr(), kNameLength));
    panel.text("txt2").setText(othersmine::levelText(entry["lv"].toInt()));
    auto avatar = make<NatImage>(&app_, NatImage::HeadImageType);
    avatar->setName(kAvatar + toText(row));
    if (const Ref<DisplayObject> box = panel.find("headBox")) avatar->setPosition(box->x(), box->y());
    avatar->setLink(HeadPicLoader::portraitUrl(entry["uin"].textOr()), kAvatarSize, kAvatarSize);
    avatar->addEventListener(MouseEvent::MOUSE_DOWN, this, &OthersMinePanel::onRowDown);
    avatar->addEventListener(MouseEvent::MOUSE_UP, this, &OthersMinePanel::onRowUp);
    avatar->addEventListener(MouseEvent::MOUSE_OUT, this, &OthersMinePanel::onRowUp);
    panel.addChild(avatar);
  }
  // Comes after the avatars are added, since it looks them up by name to switch them on.
  setRowsTappable(true);
}

void OthersMinePanel::setRowsTappable(bool on) {
  rowsOn_ = on;
  const Value list = mineModel_->_friendList["userlist"];
  const int filled = list.isList() ? static_cast<int>(list.items().size()) : 0;
  for (int row = 1; row <= othersmine::kRows; ++row) {
    auto& panel = skin_->clip(rowName(row));
    // A row without an entry stays dead even when the rows are on: with 3 entries, only rows 1 to
    // 3 take taps.
    const bool live = on && row <= filled;
    panel.child("bg").setMouseEnabled(live);
    if (const Ref<DisplayObject> avatar = panel.find(kAvatar + toText(row))) avatar->setMouseEnabled(live);
  }
}

// A press counts only if the rows are on at that moment. onRowUp checks again, because a search
// may begin between press and release.
void OthersMinePanel::onRowDown(MouseEvent&) { rowDown_ = rowsOn_; }

void OthersMinePanel::onRowUp(MouseEvent& release) {
  if (!rowDown_) return;
  rowDown_ = false;
  if (!rowsOn_ || searching_) return;
  visit(rowOf(*release.currentTarget().as<DisplayObject>()));
}

void OthersMinePanel::visit(int row) {
  const Value list = mineModel_->_friendList["userlist"];
  if (row < 1 || !list.isList() || row > std::ssize(list.items())) return;
  const Value entry = list[static_cast<size_t>(row - 1)];
  // The visited player's data is a copy of its own, apart from the friend list that a later search
  // replaces.
  mineModel_->_othersUserData = entry.clone();
  mineModel_->gotoOthersMine(entry["uin"].toUint(), strong(this, [this] {
                               // The panel closes first, then the view, if it still exists,
                               // switches to the other mine.
                               closePanel();
                               if (const Ref<MineView> view = mineView_.lock()) view->gotoOthers();
                             }));
}

void OthersMinePanel::onTouchEnd(const Ref<DisplayObject>& button) {
  // While a search plays only the close button and the rows are still; the condition can be changed meanwhile.
  const std::string name = button->name();
  if (name == "b1") {
    if (!searching_) search();
  } else if (name == "modifyBtn") {
    if (const Ref<MineView> view = mineView_.lock()) view->showOthersSettingPanel();
  }
}

void OthersMinePanel::search() {
  searching_ = true;
  // Frame 2 of the button holds the animation "b2", so the jump comes before the lookup. A script
  // on the animation's last frame ends the search; until then the close button and the rows are
  // off.
  auto& button = skin_->clip("searchBtn");
  button.gotoAndStop(2);
  skin_->child("closeBtn").setMouseEnabled(false);
  setRowsTappable(false);
  auto& animation = button.clip("b2");
  animation.addFrameScript(animation.totalFrames(), weak(this, &OthersMinePanel::onSearchPlayed));
  animation.gotoAndPlay(1);
}

void OthersMinePanel::onSearchPlayed() {
  searching_ = false;
  auto& button = skin_->clip("searchBtn");
  if (auto* animation = dynamic_cast<MovieClip*>(button.find("b2").get())) {
    // The script is taken off and the clip stopped, so that the end is not reported again.
    animation->addFrameScript(animation->totalFrames(), {});
    animation->stop();
  }
  button.gotoAndStop(1);
  // "b1" is wired again after the return to frame 1, as init did when that frame was first shown.
  initBtn(&button.child("b1"));
  // The list is requested only now, after the animation. The rows stay locked until fillRows runs
  // on its arrival, while the close button comes back at once.
  mineModel_->getFriendList(weak(this, [this] {
    fillRows();
    if (const Ref<MineView> view = mineView_.lock()) view->setHasSearchOthersMine(true);
  }));
  skin_->child("closeBtn").setMouseEnabled(true);
}

void OthersMinePanel::onCondition() {
  if (!isOnStage()) return;
  // A search that is playing asks for its list only when it ends, so it already searches under the new condition.
  if (!searching_) search();
  drawCondition();
}

// ---- The search condition.

OthersMineSettingPanel::OthersMineSettingPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

void OthersMineSettingPanel::init() {
  MineViewBase::init();
  setName("OthersMineSettingPanel");
  skin_ = addChild(art::clip("othersMineSettingPanel"));
  for (const char* name : {"closeBtn", "btnSave"}) initBtn(&skin_->child(name));
  for (int n = 0; n <= 11; ++n) {
    // The boxes are added in the order of the conditions, so the selected index can serve as the
    // condition's number.
    if (const Ref<DisplayObject> box = skin_->find("checkBox" + toText(n))) conditions_.addNode(box);
  }
  conditions_.setSelectedIndex(mineModel_->_homeData.lv_limit());
}

void OthersMineSettingPanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() != "btnSave") return;
  // With no box selected, a negative index becomes 0, the entry "无" of conditionLabel.
  const int index = std::max(0, conditions_.selectedIndex());
  mineModel_->setOthersSearchCondition(index, weak(this, [this, index](const Value&) {
                                         // The local condition changes only when the answer
                                         // arrives, so until then the home data keeps the old one.
                                         // The weak callback does nothing if the panel has gone by
                                         // then.
                                         mineModel_->_homeData.set("lv_limit", index);
                                         app_.showAlert("保存成功。");
                                         closePanel();
                                       }));
}

}  // namespace tillora
