#include "game/ferrin/Ferrin.h"

#include "game/ferrin/FerrinContrller.h"
#include "game/utils/EventRecorder.h"
#include "runtime/display/Art.h"
#include "runtime/display/Movie.h"
#include "runtime/net/Http.h"
#include "runtime/storage/File.h"

namespace tillora {

Ferrin::Ferrin(bool autoLogin, std::string appid, std::string sub_appid, int reportId, std::string skinUrl)
    : autoLogin_(autoLogin),
      appid_(std::move(appid)),
      subAppid_(std::move(sub_appid)),
      reportId_(reportId),
      skinUrl_(std::move(skinUrl)) {}

void Ferrin::init() {
  Sprite::init();
  skinUrl_.empty() ? createController() : loadSkin();
}

void Ferrin::loadSkin() {
  if (skinUrl_.starts_with("http")) {
    fetch({.url = skinUrl_}, {.onDone = weak(this, [this](const HttpResponse& response) {
                                onSkinLoaded(response.ok() ? response.body : "", response.error);
                              })});
  } else {
    File(skinUrl_).readAsync(
        weak(this, [this](const std::optional<Bytes>& bytes) { onSkinLoaded(bytes.value_or(""), ""); }));
  }
}

void Ferrin::onSkinLoaded(const std::string& bytes, const std::string& error) {
  if (destroyed_) return;
  skin_ = Movie::fromBytes(bytes);
  if (!skin_) return dispatch(IO_ERROR, error.empty() ? "no movie at " + skinUrl_ : error);
  art::addMovie(skin_);
  createController();
}

void Ferrin::createController() {
  controller_ = make<FerrinContrller>(autoLogin_, *this);
  controller_->initialze();
}

void Ferrin::showLoginView() {
  if (controller_) controller_->showLoginView();
}

void Ferrin::destroy() {
  destroyed_ = true;
  if (controller_) controller_->finalize();
  controller_ = nullptr;
  skin_ = nullptr;
}

void Ferrin::recordVexo(bool success, double delay, int errorCode) const {
  constexpr int kSuccessesPerReport = 5;
  if (reportId_ == 0) return;
  EventRecorder::recordVexo(reportId_, success ? 1 : 2, success ? kSuccessesPerReport : 1, delay,
                            success ? 0 : errorCode);
}

}  // namespace tillora
