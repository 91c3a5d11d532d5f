// The texture pipeline for scripts.
#include "game/gpu/GlintFactory.h"
#include "game/gpu/TextureClip.h"
#include "game/gpu/TextureLoader.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

// Scripts construct a setting through DrawSetting::from, not through a C++ constructor. A field
// added to the struct has to be listed here as well to be bound.
const Binding kDrawSetting(type<DrawSetting>("game.gpu.DrawSetting"), {
                                                                          constructor(&DrawSetting::from),
                                                                          BIND_FIELD(DrawSetting, scale),
                                                                          BIND_FIELD(DrawSetting, quality_x),
                                                                          BIND_FIELD(DrawSetting, quality_y),
                                                                          BIND_FIELD(DrawSetting, totalFrames),
                                                                          BIND_FIELD(DrawSetting, maxSize),
                                                                          BIND_FIELD(DrawSetting, fps),
                                                                      });

// Objects in one source file are initialised from top to bottom, so this entry is set up before
// the one below that names TextureBase as its base. useCount is the one property with a setter:
// the loader's sweep frees textures whose count is 0 or less, so a script that keeps one must
// raise the count while it handles the event.
const Binding kTextureBase(type<TextureBase>("game.gpu.TextureBase"),
                           {
                               BIND_GETTER(TextureBase, name),
                               BIND_GETTER(TextureBase, texture),
                               BIND_GETTER(TextureBase, uploaded),
                               property("useCount", &TextureBase::useCount, &TextureBase::setUseCount),
                           });

// Size and pivot are bound as getters alone.
const Binding kSingleTexture(type<SingleTexture, TextureBase>("game.gpu.SingleTexture"),
                             {
                                 BIND_GETTER(SingleTexture, width),
                                 BIND_GETTER(SingleTexture, height),
                                 BIND_GETTER(SingleTexture, pivotX),
                                 BIND_GETTER(SingleTexture, pivotY),
                             });

// The pair {1, 24} repeats the default of the constructor's argument at index 1, fps = 24. Keep it
// in step with the header by hand. The quoted property names are plain text, which the compiler
// does not check against the members.
const Binding kTextureClip(type<TextureClip, gpu::Image>("game.gpu.TextureClip"),
                           {
                               constructs<TextureClip, TextureClip::Frames, int>({{1, 24}}),
                               property("fps", &TextureClip::fps, &TextureClip::setFps),
                               property("loop", &TextureClip::loop, &TextureClip::setLoop),
                               property("reverse", &TextureClip::reverse, &TextureClip::setReverse),
                               BIND_GETTER(TextureClip, currentframe),
                               BIND_GETTER(TextureClip, totalframes),
                               BIND_GETTER(TextureClip, textures),
                               BIND_METHOD(TextureClip, play),
                               BIND_METHOD(TextureClip, stop),
                               BIND_METHOD(TextureClip, seekAndPlay),
                               BIND_METHOD(TextureClip, seekAndStop),
                               BIND_METHOD(TextureClip, addFrameScript),
                           });

// A pointer to a method carries no default arguments, so {1, true} states again that `loading` is
// true when left out. Clearing, disposal and requestCacheTexture() are not listed, which leaves
// those calls to C++ code.
const Binding kTextureLoader(type<TextureLoader, IWork>("game.gpu.TextureLoader"),
                             {
                                 BIND_FUNCTION(TextureLoader, getCacheURL),
                                 BIND_METHOD(TextureLoader, hasCache),
                                 method("requestTexture", &TextureLoader::requestTexture, {{1, true}}),
                             });

// PRE_COMPLETE, the event that can be vetoed, is not listed. The texture is read-only, so a
// handler cannot swap it for another before later listeners see it.
const Binding kTextureLoadEvent(type<TextureLoadEvent, Event>("game.gpu.TextureLoadEvent"),
                                {
                                    BIND_CONSTANT(TextureLoadEvent, COMPLETE),
                                    readOnlyField("texture", &TextureLoadEvent::texture),
                                });

// The pair for newTexureClip holds 12, where the one for the TextureClip constructor holds 24, so
// the two ways of making a clip do not share a value.
const Binding kFactory(statics("game.gpu.GlintFactory"),
                       {
                           BIND_FUNCTION(GlintFactory, newImage),
                           BIND_FUNCTION(GlintFactory, newDisplayObj),
                           BIND_FUNCTION(GlintFactory, setTexture),
                           function("newScale9Image", &GlintFactory::newScale9Image, {{1, 1}}),
                           function("newTexureClip", &GlintFactory::newTexureClip, {{1, 12}}),
                       });

}  // namespace
}  // namespace tillora::reflect
