/*
 * Runs the mailbox window from opening to closing and turns the server's answer into the markup it
 * shows. Opening the window passes fetchLog to the pop-up call, and a tap on the tab fetches
 * again. Every answer or failure ends in showText, which takes the loading sign away. The field
 * view_ tells whether a window exists, and an answer may arrive after it has gone.
 */
#include "game/modules/uitools/windows/MailboxController.h"

#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/uitools/windows/MailboxView.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/TimeUtils.h"
#include "game/utils/Utils.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"

namespace tillora {
namespace {

constexpr int kEntries = 50;

// An entry whose markup does not parse is shown as it stands, and leaves the others alone.
std::string entryMarkup(const Value& entry) {
  const std::string text = entry["cn"].textOr();
  return fmt::format(R"(<font color="#ff6600">{}</font>  {}<br/><br/>)",
                     TimeUtils::formatTimeToString(entry["t"].toNumber()),
                     parseMarkup(text, {}) ? text : escapeMarkup(text));
}

// Gives a text for each outcome: a busy message for a non-zero code, a notice when there are no
// entries, and otherwise the entries in the order of the answer.
std::string logMarkup(const Value& answer) {
  if (!answer["ecode"].looseEquals(0)) return "用户操作繁忙,请稍候再试!";
  std::string markup;
  for (const Value& entry : answer["data"].values()) markup += entryMarkup(entry);
  return markup.empty() ? "您目前没有任何操作记录" : markup;
}

}  // namespace

void MailboxController::showMailMainView() {
  app_.showActivityEnter(false);
  if (view_) return;
  view_ = make<MailboxView>();
  view_->setScale(Consts::GLINT_SCREEN_SCALE);
  view_->addEventListener(Event::CLOSE, this, &MailboxController::close);
  view_->addEventListener(Event::CHANGE, this, &MailboxController::fetchLog);
  app_.popUpWin(view_, Utils::createGltModal, weak(this, &MailboxController::fetchLog));
}

void MailboxController::fetchLog() {
  // The fetch can be called back after the window has gone; no request is sent then.
  if (!view_) return;
  const std::string& uin = app_.hostPlayer()->uin;
  app_.showLoading();
  app_.request(RequestRefs::FEEDS_NEWS, {}, {{"isfeeds", 1}, {"uin", uin}, {"feedsnum", kEntries}, {"opuin", uin}},
               strong(this, [this](const RequestResultEvent& answer) { showText(logMarkup(answer.data)); }),
               strong(this, [this] { showText("拉取操作记录失败,请检查您的网络是否异常"); }));
}

void MailboxController::showText(const std::string& markup) {
  // Comes before the test of view_, or the loading sign would stay when the window was closed
  // during the request.
  app_.hideLoading("all");
  if (view_) view_->setText(markup);
}

void MailboxController::close() {
  // The listeners go first, so another close event cannot start this again. The field is emptied
  // only in the callback, so until then showMailMainView opens no second window.
  view_->removeEventListeners(this);
  app_.removePopUpWin(view_, weak(this, [this] { view_ = nullptr; }));
  app_.showActivityEnter(true);
}

void MailboxController::destory() {
  if (!view_) return;
  view_->removeEventListeners(this);
  // Unlike close, this empties the field at once, so a late answer finds no window to write to.
  app_.removePopUpWin(std::exchange(view_, nullptr), {}, /*playSound=*/false);
}

}  // namespace tillora
