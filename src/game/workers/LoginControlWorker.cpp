/*
 * Listens for login events and, at the first completed one without an error code, copies the login
 * into the application and ends the step.
 */
#include "game/workers/LoginControlWorker.h"

#include "game/debug/Debugger.h"
#include "game/mobile/VexoRecorder.h"
#include "game/model/LoginData.h"
#include "game/model/LoginProgress.h"
#include "game/utils/EventRecorder.h"

namespace tillora {

void LoginControlWorker::start() {
  FarmWorker::start();
  announce("游戏登录中......");
  app().addEventListener(Consts::EVENT_LOGINING, this, &LoginControlWorker::onLogining);
}

void LoginControlWorker::onLogining(Event& event) {
  const auto record = event.data.as<LoginProgress>();
  if (!record || record->progress != LoginProgress::LOGIN_COMPLETE) return;
  const Ref<LoginDesc> desc = record->desc;
  // The listener stays after a failed login, so a later attempt can still complete the step.
  if (!desc || desc->errCode != 0) return;
  // Removed first, so that a second completion event cannot run the rest again.
  app().removeEventListeners(this);

  loginData = make<LoginData>();
  loginData->cookies = desc->cookies;
  loginData->openid = desc->openid;
  loginData->uin = desc->uin;
  loginData->nickName = desc->nickName;
  loginData->token = desc->token;
  // Must come before workComplete(), whose listeners read the uin from the login info.
  app().setLoginInfo(loginData);
  VexoRecorder::uin = desc->uin;
  Debugger::log(desc->toString(), LogType::LOGIN);

  workComplete();
  EventRecorder::recordSueecssEvent(EventRecorder::LOGIN);
}

}  // namespace tillora
