/*
 * Builds the real-name form from a clip, routes clicks by the name of their target, and checks the
 * entries on submit. The text fields themselves hold the entries, with the hint standing for an
 * empty one; only the kind of certificate is kept apart, in kind_. Three settings steer it:
 * "force" hides the close buttons, "check" makes the checks strict and "tips" supplies the notice.
 */
#include "game/modules/windows/realName/RealNameSysWindow.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/ferrin/vantlock/StringUtil.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/CustomWebView.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/modules/windows/realName/RealNameChooseList.h"
#include "game/utils/StringUtil.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// Only the number of the first kind has a shape that can be checked.
const std::vector<std::string> kKinds = {"身份证", "港澳台居民往来内地通行证", "港澳台身份证", "护照",
                                         "军人/警察身份证"};
constexpr Rect kKindList(206, 284, 360, 230);

constexpr char kNameHint[] = "姓名";
constexpr char kNumberHint[] = "有效证件号码";
constexpr uint32_t kTypingColor = 6697728;
constexpr uint32_t kHintColor = 14586702;
constexpr int kShortestName = 2;

constexpr int kUnticked = 1;
constexpr int kTicked = 2;
constexpr double kLoneSubmitX = 383;

// Fetched anew at each use, so "force" counts as it stands at init and "check" as it stands on
// submit.
Xml formSettings() { return Addon::xml().child("realname"); }

bool isName(const std::string& text, bool strict) {
  // addHint leaves the hint in an empty field, so the hint counts as no name. The length is in
  // UTF-16 units: a name of two common Chinese characters has 2, though it takes six bytes in
  // UTF-8.
  if (text == kNameHint || utf16Length(text) < kShortestName) return false;
  // White space is taken out first, so a space within a Chinese name does not fail the strict
  // check.
  return !strict || vantlock::StringUtil::isChinese(withoutWhiteSpace(text));
}

}  // namespace

void RealNameSysWindow::init() {
  Sprite::init();
  form_ = addChild(art::clip("realNameSys.RNRegisterWND"));
  showNotice();
  addHint(form_->text("uNameT"), kNameHint);
  addHint(form_->text("zjIDT"), kNumberHint);
  form_->text("zjIDT").setRestrict("0-9a-zA-Z#_*-");
  // Shows the kind that kind_ starts with, so a form submitted without opening the list is checked
  // as the kind it displays.
  form_->text("zjNameT").setText(kKinds[kind_]);
  form_->clip("rightMc").gotoAndStop(1);
  form_->child("rightMc").setVisible(false);
  form_->clip("checkMc").gotoAndStop(kUnticked);

  kinds_ = addChild(make<RealNameChooseList>());
  kinds_->setVisible(false);
  kinds_->addEventListener(Event::CHANGE, this, &RealNameSysWindow::onKindChosen);

  if (formSettings().value("force").toInt() == 1) {
    for (const char* button : {"btnClose", "btnClose2"}) form_->child(button).setVisible(false);
    form_->child("btnSubmit").setX(kLoneSubmitX);
  }
  addEventListener(MouseEvent::CLICK, this, &RealNameSysWindow::onClick);
}

void RealNameSysWindow::showNotice() {
  // The host player must be there as well, because the next line reads the account through it.
  const bool hasAccount = !GuestModeManager::gi().guestMode() && app_.hostPlayer();
  const std::string account = hasAccount ? "<font color='#ff3300'>" + app_.hostPlayer()->uin + "</font>" : "";
  form_->text("tipsT").setHtmlText(StringUtil::substitute(formSettings().attribute("tips"), account));
}

void RealNameSysWindow::addHint(TextField& field, const std::string& hint) {
  // The hint is captured by value because the argument is a temporary made from a character array,
  // gone after init. The field is captured by reference and must live as long as its listeners.
  const auto showHintIfEmpty = [&field, hint] {
    if (!field.text().empty()) return;
    field.setText(hint);
    field.setTextColor(kHintColor);
  };
  // No focus event has come yet, so the first hint has to be set by hand.
  showHintIfEmpty();
  field.addEventListener(TextField::FOCUS_OUT, this, showHintIfEmpty);
  field.addEventListener(TextField::FOCUS_IN, this, [&field, hint] {
    // Only the hint is cleared, so an earlier entry stays and can be edited further.
    if (field.text() == hint) field.setText("");
    field.setTextColor(kTypingColor);
  });
}

void RealNameSysWindow::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "btnZj" || name == "btnZjMore") {
    showKinds();
  } else if (name == "checkMc") {
    MovieClip& box = form_->clip("checkMc");
    box.gotoAndStop(box.currentFrame() == kTicked ? kUnticked : kTicked);
  } else if (name == "btnLink") {
    CustomWebView::show(setting("links.user_agreement"), StageInstance::stage, art::create("DefaultCloseButton"));
  } else if (name == "btnSubmit") {
    submit();
  } else if (name == "btnClose" || name == "btnClose2") {
    dispatch(Event::CLOSE);
  } else {
    // A click on anything else, such as a text field, folds the list away.
    kinds_->setVisible(false);
  }
}

void RealNameSysWindow::showKinds() {
  kinds_->setSize(kKindList.width, kKindList.height);
  // The labels go in just as kKinds orders them, so the index of a choice is also an index into
  // kKinds.
  kinds_->setData(kKinds, /*columns=*/1);
  kinds_->setPosition(kKindList.topLeft());
  kinds_->setVisible(true);
}

void RealNameSysWindow::onKindChosen() {
  // The list stores its choice before it raises the event, so the optional holds a value here.
  form_->text("zjNameT").setText(kinds_->selectedData()->label);
  kind_ = kinds_->selectedData()->index;
  kinds_->setVisible(false);
}

void RealNameSysWindow::submit() {
  // A fault ends the attempt with an alert and without COMPLETE, so the player can correct the
  // entry and submit again.
  if (const char* fault = firstFault()) return app_.showAlert(fault);
  dispatch(Event::COMPLETE);
}

// The order of the tests decides which fault is named when there are several: consent, then name,
// then number. Without strict checks, a name of two letters and any number that is not empty or
// the hint will pass.
const char* RealNameSysWindow::firstFault() const {
  const bool strict = formSettings().value("check").toInt() != 0;
  const std::string& number = form_->text("zjIDT").text();
  if (form_->clip("checkMc").currentFrame() != kTicked) return "请阅读并同意 用户隐秘与保护政策";
  if (!isName(form_->text("uNameT").text(), strict)) return "请正确输入您的姓名。";
  if (number.empty() || number == kNumberHint) return "请输入有效的证件号。";
  // Kind 0 is the first entry of kKinds, so reordering that list would apply this test to another
  // kind.
  if (strict && kind_ == 0 && !vantlock::StringUtil::isCertId(number)) return "您所输入的证件号有误。";
  return nullptr;
}

}  // namespace tillora
