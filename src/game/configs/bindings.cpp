// The configuration for scripts.
#include "game/configs/ActivityInfo.h"
#include "game/configs/Addon.h"
#include "game/configs/CropConfig.h"
#include "game/configs/DataZH.h"
#include "game/configs/FishConfig.h"
#include "game/configs/ScriptConfig.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

const Binding kAddon(statics("game.configs.Addon"), {staticProperty("xml", &Addon::xml)});
const Binding kActivityInfo(statics("game.configs.ActivityInfo"), {staticProperty("xml", &ActivityInfo::xml)});

const Binding kDataZH(statics("game.configs.DataZH"), {
                                                          staticProperty("xml", &DataZH::xml),
                                                          BIND_FUNCTION(DataZH, getCropConfigById),
                                                          BIND_FUNCTION(DataZH, getFishConfigById),
                                                          BIND_FUNCTION(DataZH, getAssetUrlById),
                                                          BIND_FUNCTION(DataZH, getOtherAsset),
                                                          BIND_FUNCTION(DataZH, getVirtualCfgById),
                                                          BIND_FUNCTION(DataZH, getItemURL),
                                                      });

const Binding kCropConfig(type<CropConfig>("game.configs.CropConfig"), {
                                                                           BIND_METHOD(CropConfig, getCropId),
                                                                           BIND_METHOD(CropConfig, getName),
                                                                           BIND_METHOD(CropConfig, getLevel),
                                                                           BIND_METHOD(CropConfig, getHarvestNum),
                                                                           BIND_METHOD(CropConfig, getCropGrowAllTime),
                                                                           BIND_METHOD(CropConfig, getSeedURL),
                                                                           BIND_METHOD(CropConfig, getCropURL),
                                                                           BIND_GETTER(CropConfig, id),
                                                                           BIND_GETTER(CropConfig, record),
                                                                       });

const Binding kFishConfig(type<FishConfig>("game.configs.FishConfig"), {
                                                                           BIND_METHOD(FishConfig, getId),
                                                                           BIND_METHOD(FishConfig, getName),
                                                                           BIND_METHOD(FishConfig, getLevel),
                                                                           BIND_METHOD(FishConfig, getGrowAllTime),
                                                                           BIND_METHOD(FishConfig, getSeedURL),
                                                                           BIND_METHOD(FishConfig, getFishURL),
                                                                           BIND_GETTER(FishConfig, id),
                                                                           BIND_GETTER(FishConfig, record),
                                                                       });

const Binding kScriptConfig(statics("game.configs.ScriptConfig"), {
                                                                      BIND_FUNCTION(ScriptConfig, getScriptVO),
                                                                      BIND_FUNCTION(ScriptConfig, getScriptRes),
                                                                      BIND_VARIABLE(ScriptConfig, assets),
                                                                      BIND_VARIABLE(ScriptConfig, scpts),
                                                                  });

const Binding kScriptVO(type<ScriptVO>("game.configs.ScriptVO"), {
                                                                     BIND_GETTER(ScriptVO, url),
                                                                     BIND_GETTER(ScriptVO, name),
                                                                     BIND_GETTER(ScriptVO, type),
                                                                     readOnlyField("preload", &ScriptVO::preload),
                                                                     readOnlyField("validTime", &ScriptVO::validTime),
                                                                 });

}  // namespace
}  // namespace tillora::reflect
