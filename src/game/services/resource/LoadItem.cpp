/*
 * Carries one resource from its URL to decoded content. start takes either the HTTP path or the
 * package path; both feed onData and takeContent, and end in finish or fail, which hand over to
 * the queue. Callbacks go through whileAttached, so they do nothing after detach. Because a
 * listener can detach the item during a report, queue_ is tested again before work goes on.
 */
#include "game/services/resource/LoadItem.h"

#include "game/services/resource/Decoders.h"
#include "game/services/resource/LoadManager.h"
#include "game/services/resource/SafePath.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/net/Http.h"

namespace tillora {
namespace {

// In milliseconds: before any data, between two deliveries, and after the last.
constexpr double kSilenceTimeout = 20000;
constexpr double kStallTimeout = 5000;
constexpr double kCompletionTimeout = 1000;
constexpr int kMaxExtraWaits = 30;
constexpr uint64_t kSmallFileSize = 1000;  // Below it there is no progress worth measuring.

// Drops the scheme and the query before the path is resolved within the package:
// "app:/ui/a.png?v=2" becomes "ui/a.png".
File packagedFile(std::string_view url) {
  constexpr std::string_view kPackageScheme = "app:/";
  if (url.starts_with(kPackageScheme)) url.remove_prefix(kPackageScheme.size());
  return fileWithin(File::application(), url.substr(0, url.find('?')));
}

}  // namespace

// A callback that keeps the item and its queue alive, and does nothing once the item has been detached.
template <class Handler>
auto LoadItem::whileAttached(Handler handler) {
  return [self = Ref(this), queue = queue_.lock(), handler](auto&&... args) mutable -> void {
    if (self->queue_) invokeHandler(self.get(), handler, std::forward<decltype(args)>(args)...);
  };
}

void LoadItem::start(LoadManager& queue) {
  // Must be set first, because whileAttached locks it when a callback is made.
  queue_ = &queue;
  const std::string scheme = Url::parse(resource_->url).scheme;
  if (scheme == "http" || scheme == "https") {
    request();
  } else {
    loop().post(whileAttached(&LoadItem::readFromPackage));
  }
}

// Clearing queue_ is what silences the callbacks still pending. The transfer itself is not
// cancelled here.
void LoadItem::detach() {
  queue_ = nullptr;
  clearTimer(stallTimer_);
}

void LoadItem::request() {
  HttpRequest request;
  request.url = resource_->url;
  // A script is trusted for the host that its URL names, so it must come from there.
  request.followRedirects = !ResourceType::isScript(request.url);
  request.idleTimeout = kSilenceTimeout;
  if (resource_->type != ResourceType::MP3) request.headers = {{"Referer", setting("request.referer")}};
  transfer_ = fetch(std::move(request), {.onOpen = whileAttached([this] { queue_->onOpened(*this); }),
                                         .onStatus = whileAttached(&LoadItem::onStatus),
                                         .onProgress = whileAttached(&LoadItem::onData),
                                         .onDone = whileAttached(&LoadItem::onResponse)});
}

void LoadItem::readFromPackage() {
  const File file = packagedFile(resource_->url);
  if (!file.valid()) return fail("not a path in the package: " + resource_->url);
  file.readAsync(whileAttached([this](std::optional<Bytes> bytes) {
    if (!bytes) return fail("cannot read " + resource_->url);
    // A listener may stop the queue at any of these steps.
    queue_->onOpened(*this);
    if (queue_) onData(bytes->size(), bytes->size());
    if (queue_) takeContent(std::move(*bytes));
  }));
}

void LoadItem::onStatus(int status) {
  httpStatus_ = status;
  if (status == 404) clearTimer(stallTimer_);
}

// 500 of 2000 bytes give 25 percent. A total below 1000 gives 50 whatever has arrived, which also
// keeps a total of 0 out of the division.
void LoadItem::onData(uint64_t loaded, uint64_t total) {
  percent_ = total < kSmallFileSize ? 50 : static_cast<double>(loaded) / static_cast<double>(total) * 100;
  bytesMissing_ = loaded < total;
  queue_->onProgress(*this);
  if (queue_) watchForStall();
}

void LoadItem::onResponse(const HttpResponse& response) {
  httpStatus_ = response.status;
  // A broken transfer fails with a message. An HTTP error such as 404 goes through finish with
  // null data instead, and the queue turns it into an ERROR because refused() is true.
  if (response.failure != HttpResponse::Failure::None) return fail(response.error);
  // An error page is no content.
  if (!response.ok()) return finish(nullptr);
  takeContent(response.body);
}

void LoadItem::takeContent(Bytes bytes) {
  const std::string& type = resource_->type;
  if (type == ResourceType::BITMAP || type == ResourceType::QVF) return takeArt(std::move(bytes));
  if (type == ResourceType::MP3) return takeSound(std::move(bytes));
  finish(type == ResourceType::BINARY ? Value::box(std::move(bytes)) : Value(std::move(bytes)));
}

void LoadItem::takeArt(Bytes bytes) {
  decodeArt(std::move(bytes), whileAttached([this](const DecodedArt& art) {
              if (!art.content) return fail("neither a picture nor a movie: " + resource_->url);
              resource_->loaderInfo = art.movie;
              const auto clip = art.content.as<Container>();
              // When a BITMAP resource turns out to be a movie, its answer is the first child of
              // the root, taken as a Bitmap, not the root itself.
              const bool pictureInClip = clip && resource_->type == ResourceType::BITMAP;
              finish(pictureInClip ? Value(clip->getChildAt(0).as<Bitmap>()) : Value(art.content));
            }));
}

void LoadItem::takeSound(Bytes bytes) {
  // Tags are reported before the sound is built, so a listener can stop the queue in between.
  if (const Value tags = readSoundTags(bytes); tags.isMap()) queue_->onTags(*this, tags);
  if (!queue_) return;
  const auto sound = Sound::fromBytes(std::move(bytes), resource_->url);
  if (!sound) return fail("not a sound: " + resource_->url);
  finish(sound);
}

// Data and percentage are set first, since listeners look at them during onLoaded. The stall timer
// is cleared when the queue detaches the item.
void LoadItem::finish(Value content) {
  resource_->data = std::move(content);
  percent_ = 100;
  queue_->onLoaded(*this);
}

void LoadItem::fail(std::string_view message) {
  clearTimer(stallTimer_);
  // The message must not be empty: an ERROR without one counts as the last word on the item, and
  // this is only the first of two.
  queue_->onFailed(*this, message.empty() ? "the transfer failed" : message);
}

// Each delivery replaces the timer, so the limit runs from the latest one: 1000 ms once the
// percentage is 100, otherwise 5000 ms.
void LoadItem::watchForStall() {
  clearTimer(stallTimer_);
  stallTimer_ = setTimeout(this, percent_ >= 100 ? kCompletionTimeout : kStallTimeout, &LoadItem::onStalled);
}

void LoadItem::onStalled() {
  if (!queue_) return;
  // With everything received, the item waits up to 30 more rounds of 1000 ms, so it gives up about
  // 31 seconds after the last data. An MP3 gives up in the first round.
  if (percent_ >= 100 && resource_->type != ResourceType::MP3 && extraWaits_ < kMaxExtraWaits) {
    ++extraWaits_;
    return watchForStall();
  }
  const Ref<LoadManager> queue = queue_.lock();  // The transfer may be all that holds it.
  if (transfer_) transfer_->cancel();
  // 1500 of 2000 bytes is a failure. A small file of 400 bytes that has fully arrived stays at 50
  // percent, so it counts as complete only if the status was 200.
  if (bytesMissing_ || (percent_ < 100 && httpStatus_ != 200)) return fail("[LoaderManager] unkown error");
  // A transfer hands its bytes over only when it ends, so this one has no content.
  queue->onAssumedComplete(*this);
  if (queue_) finish(nullptr);
}

}  // namespace tillora
