#include "game/app/IFarmApplication.h"
#include "game/gpu/TextureClip.h"
#include "game/modules/scripts/ModuleScript.h"
#include "game/modules/scripts/ScriptDisplays.h"
#include "game/modules/scripts/ScriptLoader.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/services/resource/Resource.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

using Text = const std::string&;

const Binding kModule(type<ModuleScript, IModule>("game.modules.scripts.ModuleScript"),
                      {
                          method("addListener", &ModuleScript::addScriptListener),
                          method("removeListener", &ModuleScript::removeScriptListener),
                          BIND_METHOD(ModuleScript, dispatchEventer),
                      });

const Binding kLoader(type<ScriptLoader>("game.modules.scripts.ScriptLoader"),
                      {
                          BIND_GETTER(ScriptLoader, isWorking),
                          BIND_METHOD(ScriptLoader, loadScript),
                          BIND_METHOD(ScriptLoader, loadRemoteScript),
                          BIND_METHOD(ScriptLoader, addScript),
                          BIND_METHOD(ScriptLoader, startLoadScript),
                      });

// Scripts learn of a failure by null in place of the frames and their name.
auto framesTo(const Value& callback) {
  return [callback](const ScriptUtil::Frames& frames, Text name = {}) {
    if (callback.isNone()) return;
    callback.call({frames.empty() ? nullptr : toValue(frames), name.empty() ? nullptr : Value(name)});
  };
}

template <auto kRasterise>
void rasterise(const Ref<MovieClip>& clip, Text name, const DrawSetting& setting, const Value& callback) {
  kRasterise(clip, name, setting, framesTo(callback));
}

const Binding kUtil(statics("game.modules.scripts.ScriptUtil"),
                    {
                        BIND_VARIABLE(ScriptUtil, app),
                        BIND_FUNCTION(ScriptUtil, setRes),
                        BIND_FUNCTION(ScriptUtil, getRes),
                        BIND_FUNCTION(ScriptUtil, getResourceByURL),
                        BIND_FUNCTION(ScriptUtil, getTextureByDisplayObject),
                        BIND_FUNCTION(ScriptUtil, getImageByDisplayObject),
                        BIND_FUNCTION(ScriptUtil, getTextureByURL),
                        BIND_FUNCTION(ScriptUtil, getImageByURL),
                        BIND_FUNCTION(ScriptUtil, addClip),
                        BIND_FUNCTION(ScriptUtil, converClipByURL),
                        BIND_FUNCTION(ScriptUtil, converClip),
                        function("getTexturesByURL",
                                 [](Text url, const Value& callback) {
                                   ScriptUtil::getTexturesByURL(url, framesTo(callback));
                                 }),
                        function("getTextureClipByURL", &ScriptUtil::getTextureClipByURL, {{2, 24}}),
                        function("getTexturesByDisplay", &rasterise<&ScriptUtil::getTexturesByDisplay>),
                        function("getTexturesByDisplayCallback", &rasterise<&ScriptUtil::getTexturesByDisplayCallback>),
                        function("requestByURL", &ScriptUtil::requestByURL, {{6, ScriptUtil::kRequestTimeout}}),
                    });

// The frames may be the GPU tree's textures or the texture loader's.
Ref<GlintReelClip> newReelClip(const Value& frames, double fps) {
  std::vector<Ref<gpu::Texture>> textures;
  for (const Value& frame : frames.values()) {
    const auto loaded = frame.as<SingleTexture>();
    textures.push_back(loaded ? loaded->texture() : Ref(&require<gpu::Texture>(frame)));
  }
  return make<GlintReelClip>(textures, fps);
}

const Binding kGlintReelClip(type<GlintReelClip, gpu::FrameClip>("game.modules.scripts.GlintReelClip"),
                             {constructor(&newReelClip, {{1, 12}})});
const Binding kGlintSprite(type<GlintSprite, gpu::Sprite>("game.modules.scripts.GlintSprite"),
                           {constructs<GlintSprite>()});
const Binding kNativeReelClip(type<NativeReelClip, MovieClip>("game.modules.scripts.NativeReelClip"),
                              {constructs<NativeReelClip>()});
const Binding kNativeSprite(type<NativeSprite, Sprite>("game.modules.scripts.NativeSprite"),
                            {constructs<NativeSprite>()});

}  // namespace
}  // namespace tillora::reflect
