/*
 * Shows pictures on the farm as activity signals ask for them, and reports touches and finished
 * clips back by signal. An order to add waits in waiting_ until the loader reports a texture with
 * its cacheName, then becomes a clip or a still picture in one of two layers. pictures_ keeps it
 * under its texturename, by which a later signal can remove it. Orders and replies travel as the
 * same event and differ in their target, and a reply carries the seq of its order.
 */
#include "game/modules/mainscene/NPCController.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/TextureClip.h"
#include "game/gpu/TextureLoader.h"
#include "game/modules/configurableActivity/ConfigurableActivitySignalData.h"
#include "game/modules/configurableActivity/consts/ConfigurableActivityTypes.h"
#include "game/modules/configurableActivity/utils/ConfigurableActivityUtil.h"

namespace tillora {
namespace {

constexpr double kLayerScale = 0.83;
constexpr int kDefaultFps = 24;

Ref<gpu::Sprite> makeLayer(std::string_view name) {
  auto layer = make<gpu::Sprite>();
  layer->setName(name);
  layer->setScale(kLayerScale);
  return layer;
}

}  // namespace

NPCController::NPCController(IFarmApplication& app)
    : app_(app), backLayer_(makeLayer("npcLayer")), frontLayer_(makeLayer("npcDialogLayer")) {}

void NPCController::initialze() {
  app_.addEventListener(Consts::EVENT_CONFIGURABLE_ACTIVITY_CUSTOM_SIGNAL, this,
                        &NPCController::onConfigurableActivitySignal);
}

void NPCController::finalize() {
  app_.removeEventListeners(this);
  // Orders still waiting are dropped, so a texture that arrives after this puts nothing on the
  // layers released below.
  waiting_.clear();
  pictures_.clear();
  for (auto* layer : {&backLayer_, &frontLayer_}) {
    if (*layer) std::exchange(*layer, nullptr)->removeFromParent(true);
  }
}

void NPCController::onConfigurableActivitySignal(Event& event) {
  const auto signal = event.data.as<ConfigurableActivitySignalData>();
  using Slot = ConfigurableActivitySlotType;
  // The replies sent from here come back through this same event with ACTIVITY_CONTROLLER as
  // target, and this test keeps them from being read as orders.
  if (!signal || (signal->target != Slot::FARM_NPC && signal->target != Slot::FARM_DIALOG)) return;

  const Value params = ConfigurableActivityUtil::unserializeStringParams(signal->data);
  if (signal->type == ConfigurableActivitySignalType_NPC::ADD_TEXTURE_TO_STAGE) {
    add({.layer = signal->target == Slot::FARM_NPC ? backLayer_ : frontLayer_,
         .params = params,
         .seq = signal->seq,
         .cacheName = TextureLoader::getCacheURL(params["url"].textOr())});
  } else if (signal->type == ConfigurableActivitySignalType_NPC::REMOVE_TEXTURE_FROM_STAGE) {
    remove(params["texturename"].textOr());
  }
}

void NPCController::add(Order order) {
  const Value params = order.params;
  Debugger::log("将视图[" + params["texturename"].textOr() + "]加入farm_stage", LogType::SYSTEM);
  if (!params["url"].truthy()) return;

  // The order is queued and the listener added before the request, so that nothing is missed even
  // if the texture is reported during the call.
  waiting_.push_back(std::move(order));
  const auto& loader = app_.textureLoader();
  loader->addEventListener(TextureLoadEvent::COMPLETE, this, &NPCController::onTextureLoaded);
  loader->requestTexture(params["url"].toText(), false, {.totalFrames = params["totalFrames"].toInt()});
}

void NPCController::remove(const std::string& textureName) {
  Debugger::log("将视图[" + textureName + "]从farm_stage移除", LogType::SYSTEM);
  // A name that is not on show gives an empty entry, and nothing happens.
  if (auto entry = pictures_.extract(textureName)) entry.mapped()->removeFromParent(true);
}

void NPCController::onTextureLoaded(TextureLoadEvent& loaded) {
  const Ref<TextureBase>& texture = loaded.texture;
  // The loader reports textures that others asked for too, so each order is compared by name. The
  // whole list is taken out first, which lets unmatched orders go back into waiting_ during the
  // loop. With orders A, B, A and texture A, both A orders are shown and B waits on.
  for (Order& order : std::exchange(waiting_, {})) {
    if (order.cacheName != texture->name()) {
      waiting_.push_back(std::move(order));
      continue;
    }
    // Counted once for each order shown, so two pictures from one texture count as two uses.
    texture->setUseCount(texture->useCount() + 1);
    if (auto atlas = texture.as<BatchTexture>()) {
      showClip(order, *atlas);
    } else {
      showStill(order, texture.as<SingleTexture>());
    }
  }
}

void NPCController::showClip(const Order& order, const BatchTexture& atlas) {
  const Value fps = order.params["fps"];
  // A missing fps or one of 0 gives the default of 24.
  auto clip = make<TextureClip>(atlas.getTextures(order.cacheName), fps.truthy() ? fps.toInt() : kDefaultFps);
  place(order, clip);
  replyToTouch(order, *clip, true);

  if (const std::string functionId = order.params["playFinishCallBack"].textOr(); !functionId.empty()) {
    // The listener copies functionId and seq, because the order is gone by the time the clip ends.
    // It holds the clip as a plain pointer, since a Ref kept by the clip's own listener would keep
    // the clip alive. Removing the listeners limits the reply to one.
    clip->addEventListener(Event::COMPLETE, this, [this, clip = clip.get(), functionId, seq = order.seq] {
      clip->stop();
      clip->removeEventListeners(Event::COMPLETE, this);
      reply(functionId, seq);
    });
  }
  clip->play();
}

// A plain image, since a GlintImage would take the texture with it from a successor that shows the same.
void NPCController::showStill(const Order& order, const Ref<SingleTexture>& texture) {
  auto picture = GlintFactory::setTexture(make<gpu::Image>(), texture);
  picture->setName(texture->name());
  place(order, picture);
  replyToTouch(order, *picture, false);
}

void NPCController::place(const Order& order, const Ref<DisplayObject>& picture) {
  const Point position(order.params["x"].numberOr(0), order.params["y"].numberOr(0));
  // A missing coordinate counts as 0. With a screen scale of 2, an x of 100 becomes 200 in the
  // layer, and the layer's own 0.83 makes that 166 in its parent.
  picture->setPosition(position * Consts::GLINT_SCREEN_SCALE);
  // A layer holds one picture at a time: a new one replaces the old, whatever their names.
  order.layer->removeChildren(true);
  pictures_[order.params["texturename"].textOr()] = order.layer->addChild(picture);
}

void NPCController::replyToTouch(const Order& order, DisplayObject& picture, bool whenEnded) {
  const std::string functionId = order.params["clickCallBack"].textOr();
  if (functionId.empty()) return;
  picture.addEventListener(TouchEvent::TOUCH, this, [this, functionId, seq = order.seq, whenEnded](TouchEvent& touch) {
    // A clip answers when the touch ends, a still picture at the first touch event of any kind.
    // Either way the listener is then removed, so each picture replies to one touch only.
    if (whenEnded && !touch.ended()) return;
    touch.currentTarget()->removeEventListeners(TouchEvent::TOUCH, this);
    reply(functionId, seq);
  });
}

void NPCController::reply(const std::string& functionId, uint32_t seq) {
  auto signal = make<ConfigurableActivitySignalData>();
  signal->target = ConfigurableActivitySlotType::ACTIVITY_CONTROLLER;
  signal->type = ConfigurableActivitySignalCallbackType::CALLBACK_FUNCTION;
  signal->data = functionId;
  signal->seq = seq;
  app_.dispatch(Consts::EVENT_CONFIGURABLE_ACTIVITY_CUSTOM_SIGNAL, signal);
}

}  // namespace tillora
