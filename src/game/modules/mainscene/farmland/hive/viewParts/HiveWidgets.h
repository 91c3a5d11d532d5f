// The pieces that the hive's views are put together from. All are in design units, for a parent that is scaled whole.
#pragma once

#include <string>
#include <string_view>

#include "game/gpu/TextureClip.h"
#include "game/modules/common/SystemButton.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {

namespace hive {

inline constexpr uint32_t kWhite = 0xffffff;
inline constexpr uint32_t kBrown = 0x591806;
inline constexpr uint32_t kGold = 0xffd83a;

// A region of the atlases, and its frames, standing on the first.
Ref<gpu::Image> image(std::string_view name);
Ref<TextureClip> clip(std::string_view name, int fps = 12);
// A picture that comes with the application, in a texture that goes with the image.
Ref<gpu::Image> picture(std::string_view symbol);
// One, three or five of a region, close together.
Ref<gpu::Sprite> cluster(std::string_view name, int count, double scale = 1);

// Text in the middle of a box, in the usual brown or in a colour with a brown outline. It takes no touches.
Ref<gpu::TextBox> label(std::string_view text, double size, const Rect& box);
Ref<gpu::TextBox> outlinedLabel(std::string_view text, double size, const Rect& box, uint32_t color = kWhite);

Ref<SystemButton> greenButton(std::string text, double width, double height, double fontSize = 32);

// Has `sender` raise a "dialogEvent" of that type whenever a touch ends on `control`. Without data it bubbles.
void report(DisplayObject& sender, DisplayObject& control, std::string type);
void report(DisplayObject& sender, DisplayObject& control, std::string type, std::function<Value()> data);

}  // namespace hive

}  // namespace tillora
