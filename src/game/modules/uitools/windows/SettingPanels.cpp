/*
 * Gives the settings panels a shared base that takes every click and turns it into a button name,
 * and builds two panels on it. The customer service panel switches between its message and a code
 * picture and opens two links. The cancellation panel walks through the frames of one clip: a
 * server check leads from the conditions to the agreement, a ticked box and filled fields lead to
 * the confirmation, and the server's reply to the submission leads to the result or back to the
 * agreement.
 */
#include "game/modules/uitools/windows/SettingPanels.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/mobile/CustomWebView.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kEmptyBox = 1;
constexpr int kTickedBox = 2;
constexpr int kIdentityMismatch = -12;
constexpr char kBusy[] = "系统繁忙，请稍后重试！";

// The lock period comes from the configuration, so the conditions and the result quote the same
// number.
std::string lockDays() { return Addon::xml().child("LogoutLimtTime").text(); }

std::string conditionsText() {
  return "亲爱的农场玩家，为保证您的账号和财产安全，请先了解以下条件。\n"
         "Tillora团队也有权进行验证。\n"
         "1.账号安全状态，账号近期无被封，被盗风险。\n"
         "2.游戏收益已经得到妥善处理。包括但不限于金币，点券，星钻，宝石，会员权益，道具，种子，果实，矿工等。"
         "请您妥善处理。若未处理，则视为自愿放弃该收益。\n"
         "3.账号无纠纷：包括投诉，举报，仲裁，诉讼等。\n"
         "4. 注销成功后，有" +
         lockDays() + "天的锁定期。锁定期内如果玩家登陆游戏，则注销过程终止。\n";
}

std::string resultText() {
  return "请注意，该账号注销有" + lockDays() +
         "日的冷静期（账号锁定期）。除法律法规规定和注销协议约定情形外，我们将在冷静期满后完成注销，"
         "删除或匿名化处理您的个人信息。";
}

}  // namespace

SettingPanel::SettingPanel(std::string_view symbol) : skin_(addChild(art::clip(symbol))) {}

void SettingPanel::init() {
  Sprite::init();
  addEventListener(MouseEvent::CLICK, this, &SettingPanel::onClick);
}

void SettingPanel::onClick(MouseEvent& click) {
  // Keeps the click from bubbling on to whatever holds the panel.
  click.stopPropagation();
  const std::string name = click.targetName();
  // The test is for a part of the name, so variants with a prefix or suffix close the panel too.
  tillora::contains(name, "closePopBtn") ? close() : onButton(name);
}

CustomerServicePanel::CustomerServicePanel(IFarmApplication& app)
    : SettingPanel("mobile.CustomerServicePanel"), app_(app) {
  showCode(false);
}

void CustomerServicePanel::onButton(const std::string& name) {
  const auto has = [&](std::string_view word) { return tillora::contains(name, word); };
  if (has("showQRCodeBtn")) return showCode(true);
  if (has("QRCodeView")) return showCode(false);
  if (has("kfLinkBtn1")) return app_.openURL(setting("links.customer_service"));
  if (has("kfLinkBtn2")) return app_.openURL(setting("links.privacy_portal"));
}

// The code picture and the message with its button take turns; just one side is visible.
void CustomerServicePanel::showCode(bool show) {
  skin_->child("CustomerServiceMessage").setVisible(!show);
  skin_->child("showQRCodeBtn").setVisible(!show);
  skin_->child("QRCodeView").setVisible(show);
}

LogOffPanel::LogOffPanel(IFarmApplication& app) : SettingPanel("mobile.LogOffWinUI"), app_(app) {
  // The frame is chosen first, because the text field to be filled belongs to that frame.
  steps().gotoAndStop(kConditions);
  steps().text("message").setText(conditionsText());
}

MovieClip& LogOffPanel::steps() const { return skin_->clip("ruleModule"); }

void LogOffPanel::onButton(const std::string& name) {
  const auto has = [&](std::string_view word) { return tillora::contains(name, word); };
  if (has("nextBtn")) {
    checkConditions();
  } else if (has("checkBox")) {
    MovieClip& box = steps().clip("checkBox");
    box.gotoAndStop(box.currentFrame() == kEmptyBox ? kTickedBox : kEmptyBox);
  } else if (has("gameLogOffBtn") || name == "btnPolicy") {
    CustomWebView::show(setting("links.cancellation_agreement"), &stage(), art::create("CloseButton_WebView"));
  } else if (has("OKBtn")) {
    acceptAgreement();
  } else if (name == "cancellationBtn") {
    submit();
  } else if (name == "giveUpBtn") {
    close();
  } else if (name == "completeBtn") {
    // The panel does not close itself here; the logout event is all that follows.
    app_.dispatch(Consts::EVENT_LOGOUT);
  }
}

void LogOffPanel::checkConditions() {
  const auto onAnswer = [this](const RequestResultEvent& answer) {
    app_.hideLoading();
    if (!answer["ecode"].looseEquals(0)) return app_.showAlert(answer["direction"].textOr(kBusy));
    // The panel may have been closed while the request ran. The loading sign is hidden before this
    // test, since it belongs to the application and would otherwise stay.
    if (!disposed()) showAgreement();
  };
  app_.showLoading(0, 0, true);
  app_.request(RequestRefs::CMD_FARM_LOG_OFF, {}, {}, strong(this, onAnswer), alertOnFailure("请检查您的网络是否异常"));
}

void LogOffPanel::showAgreement() {
  steps().gotoAndStop(kAgreement);
  // The box starts empty each time, so a player sent back after a mismatch has to agree again.
  steps().clip("checkBox").gotoAndStop(kEmptyBox);
}

void LogOffPanel::acceptAgreement() {
  if (steps().clip("checkBox").currentFrame() == kEmptyBox) return app_.showAlert("请仔细阅读协议，并同意勾选确认！");
  // The entries are copied before the clip moves on, because the input fields belong to the
  // agreement's frame, and submit() runs from the next one.
  realName_ = steps().text("nameT").text();
  cardNumber_ = steps().text("cardT").text();
  if (realName_.empty() || cardNumber_.empty()) return app_.showAlert("请输入您姓名和身份证号！");
  steps().gotoAndStop(kConfirmation);
}

void LogOffPanel::submit() {
  const Value query = Value::map({{"opt", "logoff"}, {"name", realName_}, {"certId", cardNumber_}});
  // The system is named only on mobile; elsewhere the query goes without it.
  if (MobileSystemUtil::isMobile()) query.set("osSystem", MobileSystemUtil::isIOS() ? "ios" : "android");
  app_.showLoading(0, 0, true);
  app_.request(RequestRefs::CMD_LOG_OFF, query, {}, strong(this, &LogOffPanel::onSubmitted),
               alertOnFailure("信息校验失败,请检查您的网络是否异常"));
}

void LogOffPanel::onSubmitted(const RequestResultEvent& answer) {
  app_.hideLoading();
  if (disposed()) return;
  if (answer["ecode"].looseEquals(0)) {
    // As in the constructor, the frame has to be reached before its message can be set.
    steps().gotoAndStop(kResult);
    steps().text("message").setText(resultText());
  } else if (answer.ecode() == kIdentityMismatch) {
    app_.showAlert("您输入的信息不匹配，请重新输入！");
    // Back to the step with the input fields, so that the name and number can be entered again.
    showAgreement();
  } else {
    // The clip stays on the confirmation, from which the player can submit again.
    app_.showAlert(kBusy);
  }
}

// The callback keeps the pointer and not a copy of the text, so the text must outlive the request,
// as string literals do.
ErrorCallback LogOffPanel::alertOnFailure(const char* text) {
  return strong(this, [this, text] {
    app_.hideLoading();
    app_.showAlert(text);
  });
}

}  // namespace tillora
