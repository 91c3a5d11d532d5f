// Resources and shared art for scripts.
#include "game/control/IApplication.h"
#include "game/gpu/SingleTexture.h"
#include "game/parser/Script.h"
#include "game/services/resource/NatImage.h"
#include "game/services/resource/ResourceManager.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Movie.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

using Text = const std::string&;

// The default is keyed by position from zero: a script must give the two texts, and may leave out
// the third argument, which is then null.
const Binding kResource(type<Resource>("game.services.resource.Resource"),
                        {
                            constructs<Resource, Text, Text, Value>({{2, nullptr}}),
                            BIND_FIELD(Resource, url),
                            BIND_FIELD(Resource, type),
                            BIND_FIELD(Resource, data),
                            BIND_FIELD(Resource, properties),
                            BIND_METHOD(Resource, destroy),
                            BIND_METHOD(Resource, toString),
                        });

// Defaults fill in from the position given: fixWH() with one argument gets 670 and 800, with two
// only the 800, and getImageOrQvf() gets true as its fifth. getClass() ignores the manager and
// asks Script::getDef(), so it also finds art symbols and accepts names with dots. A definition
// that is a function and not a class comes back as null, because of the cast to Class.
const Binding kManager(type<ResourceManager>("game.services.resource.ResourceManager"),
                       {
                           BIND_FUNCTION(ResourceManager, gi),
                           staticProperty("instance", &ResourceManager::instance),
                           function("fixWH", &ResourceManager::fixWH, {{1, 670}, {2, 800}}),
                           method("getClass",
                                  [](ResourceManager&, Text name) { return Script::getDef(name).as<Class>(); }),
                           method("getImageOrQvf", &ResourceManager::getImageOrQvf, {{4, true}}),
                           BIND_METHOD(ResourceManager, getResource),
                           BIND_METHOD(ResourceManager, addResource),
                           BIND_METHOD(ResourceManager, removeResource),
                           BIND_METHOD(ResourceManager, removeAll),
                           BIND_METHOD(ResourceManager, getClassInstance),
                           BIND_METHOD(ResourceManager, loadResource),
                           BIND_METHOD(ResourceManager, toString),
                       });

// Sprite is named as the base type, so that scripts can use a NatImage as one. The constructor
// takes the application by reference and passes on its address, since NatImage wants a pointer.
// The fourth argument of setLink() is true when left out.
const Binding kNatImage(type<NatImage, Sprite>("game.services.resource.NatImage"),
                        {
                            constructor([](IApplication& app, Text kind) { return make<NatImage>(&app, kind); }),
                            method("setLink", &NatImage::setLink, {{3, true}}),
                        });

// Bound with statics(), as all entries are plain functions and there is no object to make. Three
// script names differ from the C++ ones: getBatchTexture, getBatchTextures and getTexture lead to
// the find... functions, so look for those when tracing a script's call. The two lambdas fix the
// script's signature at a single name.
const Binding kAssets(
    statics("game.services.texture.FarmAssetsManager"),
    {
        function("getBatchTexture", [](Text name) { return FarmAssetsManager::findBatchTexture(name); }),
        function("getBatchTextures", [](Text name) { return FarmAssetsManager::findBatchTextures(name); }),
        function("getTexture", &FarmAssetsManager::findTexture),
        BIND_FUNCTION(FarmAssetsManager, getTextures),
        BIND_FUNCTION(FarmAssetsManager, getNativeIcon),
        BIND_FUNCTION(FarmAssetsManager, getNatImageUrl),
        BIND_FUNCTION(FarmAssetsManager, playSound),
        BIND_FUNCTION(FarmAssetsManager, setAsset),
        BIND_FUNCTION(FarmAssetsManager, getAsset),
        BIND_FUNCTION(FarmAssetsManager, delAsset),
    });

}  // namespace
}  // namespace tillora::reflect
