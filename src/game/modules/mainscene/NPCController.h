// Two layers of the farm on which activities show pictures, still or animated, one to a layer. An activity sends a
// signal to add or remove one, and can ask to be called back when it is tapped or has played through.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class BatchTexture;
class IFarmApplication;
class SingleTexture;
class TextureLoadEvent;

struct ConfigurableActivitySignalType_NPC {
  static constexpr char ADD_TEXTURE_TO_STAGE[] = "addTextureToStage";
  static constexpr char REMOVE_TEXTURE_FROM_STAGE[] = "removeTextureFromStage";
};

class NPCController final : public Object {
 public:
  explicit NPCController(IFarmApplication& app);

  void initialze();
  void finalize();

  // The layer behind the farmland, for the target "farm_npc".
  const Ref<gpu::Sprite>& dialogView() const { return backLayer_; }
  void setDialogView(Ref<gpu::Sprite> layer) { backLayer_ = std::move(layer); }
  // The layer in front of the pond, for the target "farm_dialog".
  const Ref<gpu::Sprite>& view() const { return frontLayer_; }

 private:
  // A picture that an activity has asked for.
  struct Order {
    Ref<gpu::Sprite> layer;
    Value params;
    uint32_t seq = 0;
    std::string cacheName;
  };

  void onConfigurableActivitySignal(Event& event);
  void add(Order order);
  void remove(const std::string& textureName);
  void onTextureLoaded(TextureLoadEvent& loaded);
  void showClip(const Order& order, const BatchTexture& atlas);
  void showStill(const Order& order, const Ref<SingleTexture>& texture);
  void place(const Order& order, const Ref<DisplayObject>& picture);
  void replyToTouch(const Order& order, DisplayObject& picture, bool whenEnded);
  void reply(const std::string& functionId, uint32_t seq);

  IFarmApplication& app_;
  Ref<gpu::Sprite> backLayer_;
  Ref<gpu::Sprite> frontLayer_;
  std::vector<Order> waiting_;
  std::map<std::string, Ref<DisplayObject>> pictures_;  // By the name that the activity gave.
};

}  // namespace tillora
