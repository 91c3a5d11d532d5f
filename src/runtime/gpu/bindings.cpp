// The GPU tree's classes for scripts.
#include "runtime/gpu/AnimationClock.h"
#include "runtime/gpu/FrameClip.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/gpu/TextBox.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

using gpu::FrameClip, gpu::Image, gpu::Quad, gpu::Scale9Image, gpu::TextBox, gpu::Texture;

// No constructor is bound, so in this table fromBitmapData() is the way for a script to get a
// texture. The pair after it is an argument's position, counted from 0, and its default: here the
// scale is 1. C++ default arguments do not carry over to a function pointer, so they are repeated
// in these tables and must be kept equal to the headers.
const Binding kTexture(type<Texture>("runtime.gpu.Texture"),
                       {
                           function("fromBitmapData", &Texture::fromBitmapData, {{1, 1}}),
                           BIND_GETTER(Texture, width),
                           BIND_GETTER(Texture, height),
                           BIND_METHOD(Texture, dispose),
                       });

// The second type names the base class, here the general Container.
const Binding kSprite(type<gpu::Sprite, Container>("runtime.gpu.Sprite"), {constructs<gpu::Sprite>()});

// Argument 2 is the colour, white unless given; the width and height have no default.
const Binding kQuad(type<Quad, DisplayObject>("runtime.gpu.Quad"),
                    {
                        constructs<Quad, double, double, uint32_t>({{2, 0xffffff}}),
                        property("color", &Quad::color, &Quad::setColor),
                    });

// Assigning `texture` does not resize the image, so readjustSize() is bound for scripts that want
// the new texture's size.
const Binding kImage(type<Image, Quad>("runtime.gpu.Image"),
                     {
                         constructs<Image, Ref<Texture>>(),
                         property("texture", &Image::texture, &Image::setTexture),
                         BIND_METHOD(Image, readjustSize),
                     });

// Argument 2 is the texture scale. The grid before it has no default.
const Binding kScale9Image(type<Scale9Image, Image>("runtime.gpu.Scale9Image"),
                           {
                               constructs<Scale9Image, Ref<Texture>, Rect, double>({{2, 1}}),
                           });

// `fps` and `loop` have no getter, because FrameClip offers none: scripts can set them but not
// read them.
const Binding kFrameClip(type<FrameClip, Image>("runtime.gpu.FrameClip"),
                         {
                             constructs<FrameClip, std::vector<Ref<Texture>>, double>({{1, 12}}),
                             property("currentFrame", &FrameClip::currentFrame, &FrameClip::setCurrentFrame),
                             property("fps", nullptr, &FrameClip::setFps),
                             property("loop", nullptr, &FrameClip::setLoop),
                             BIND_GETTER(FrameClip, numFrames),
                             BIND_GETTER(FrameClip, isPlaying),
                             BIND_METHOD(FrameClip, play),
                             BIND_METHOD(FrameClip, pause),
                             BIND_METHOD(FrameClip, stop),
                         });

// A new clip counts as playing, yet its frames move only while it is on the clock, so a script has
// to add it here. Both functions pass on the clip's address.
const Binding kAnimationClock(statics("runtime.gpu.AnimationClock"),
                              {
                                  function("add", [](FrameClip& clip) { gpu::animationClock().add(&clip); }),
                                  function("remove", [](FrameClip& clip) { gpu::animationClock().remove(&clip); }),
                              });

// TextBox has a setter for the font size but no getter, so reading goes through the format.
// Writing uses setFontSize(), which keeps the rest of the format.
const Binding kTextBox(type<TextBox, TextField>("runtime.gpu.TextBox"),
                       {
                           constructs<TextBox, double, double, const std::string&, double, uint32_t, bool>({{3, 12}}),
                           property(
                               "fontSize", [](TextBox& box) { return box.format().size; }, &TextBox::setFontSize),
                       });

}  // namespace
}  // namespace tillora::reflect
