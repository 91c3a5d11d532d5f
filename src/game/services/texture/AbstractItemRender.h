// The base of GPU list items that show one game item with its icon. A subclass builds its children from one atlas in
// createView(), the background first; the icon comes from ItemIconTexturePool or, on loadIcon(), from the loader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/gpu/IBatchGlintScrollItem.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class BatchTexture;
class Button;
class GPUTextureField;
class GlintImage;
class Item;
class TextureBase;
class TextureLoadEvent;
class TextureLoader;

namespace gpu {
class Scale9Image;
class TextBox;
}  // namespace gpu

class AbstractItemRender : public gpu::Sprite, public IBatchGlintScrollItem {
 public:
  // The application sets both. Every position and size given to the builders is multiplied by `scale`.
  static Ref<TextureLoader> tl;
  static double scale;

  explicit AbstractItemRender(Ref<BatchTexture> batch) : _batch(std::move(batch)) {}

  // Shows the item's icon if the pool has it; asks for nothing.
  void setContentData(const Ref<Item>& item);
  void loadIcon();

  std::vector<Ref<gpu::Image>> getBatchImages() const override { return {}; }
  void dispose() override;

 protected:
  enum class IconFit { ShowAll, NoBorder, None };

  void init() override;
  // Throws unless overridden.
  virtual void createView();

  const Ref<Item>& item() const { return item_; }
  // Whether this is the item that is shown, or both are none.
  bool checkItemData(const Ref<Item>& item) const;

  // Without a parent these add to the renderer itself.
  void addChildAtPos(const Ref<DisplayObject>& object, double px = 0, double py = 0, Container* parent = nullptr);
  Ref<GlintImage> addChildImage(std::string_view textureName, double px = 0, double py = 0,
                                Container* parent = nullptr);
  // A side of 0 stays as the texture has it.
  Ref<gpu::Scale9Image> addChildScale9Image(std::string_view textureName, double px = 0, double py = 0, double w = 0,
                                            double h = 0, Container* parent = nullptr);
  Ref<Button> addChildButton(std::string_view textureName, Callback<> handler, double px = 0, double py = 0,
                             Container* parent = nullptr);
  Ref<GPUTextureField> addChildTextureField(const std::string& textureName, const std::string& charset, double px = 0,
                                            double py = 0, Container* parent = nullptr,
                                            std::string_view childName = {});
  Ref<gpu::TextBox> addTextField(std::string_view text, double w, double h, double px = 0, double py = 0,
                                 double size = 22, uint32_t color = 0x3F1212, Container* parent = nullptr);
  void setTextValue(std::string_view name, std::string_view text);
  // The field's character images, moved into the renderer's space.
  static std::vector<Ref<gpu::Image>> getGPUTextfieldImages(GPUTextureField& field);

  Ref<BatchTexture> _batch;
  Rect _iconArea;
  IconFit _iconScale = IconFit::ShowAll;
  Ref<DisplayObject> _waiteMc;  // Shown while there is no icon.

 private:
  std::string poolKey() const;
  bool isItemIcon(const Ref<TextureBase>& texture) const;
  bool showPooledIcon();
  void showIcon(const Ref<TextureBase>& texture);
  void clearIcon();
  void onTextureLoaded(TextureLoadEvent& event);

  Ref<Item> item_;
  Ref<GlintImage> icon_;
  Ref<TextureBase> iconTexture_;
};

}  // namespace tillora
