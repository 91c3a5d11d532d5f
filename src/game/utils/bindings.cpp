// The game's helpers for scripts.
#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/parser/Script.h"
#include "game/utils/ActionHelper.h"
#include "game/utils/CommonUtil.h"
#include "game/utils/EffHelper.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/FcmController.h"
#include "game/utils/LocalCache.h"
#include "game/utils/StringUtil.h"
#include "game/utils/TimeUtils.h"
#include "game/utils/Utils.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Image.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

using Text = const std::string&;

// ---- Classes by name: the bound ones and the art symbols alike.

Ref<Class> findClass(Text name) { return Script::getDef(name).as<Class>(); }

Ref<Class> requireClass(Text name) {
  const auto found = findClass(name);
  if (!found) throw Error("ReferenceError: " + name + " is not defined");
  return found;
}

Value newInstance(Text name) {
  const auto found = findClass(name);
  return found ? found->construct({}) : nullptr;
}

const Binding kFunctions({function("game.utils.getClass", &requireClass)});

const Binding kCommonUtil(statics("game.utils.CommonUtil"), {
                                                                function("getInstance", &newInstance),
                                                                BIND_FUNCTION(CommonUtil, compareVersionLabel),
                                                                BIND_FUNCTION(CommonUtil, getSizeStr),
                                                                BIND_FUNCTION(CommonUtil, scaleNativeDisplay),
                                                            });

const Binding kUtils(statics("game.utils.Utils"),
                     {
                         function("getClass", &findClass),
                         function("truncateString", &Utils::truncateString, {{2, "gb2312"}}),
                         function("uniformScaleDisplay", &Utils::uniformScaleDisplay, {{2, true}}),
                         function("darwStrToImage", &Utils::darwStrToImage, {{1, 20}, {2, 2}, {3, 1}}),
                         BIND_FUNCTION(Utils, getMaterial),
                         BIND_FUNCTION(Utils, calcLevelByExp),
                         BIND_FUNCTION(Utils, formatNumber),
                         BIND_FUNCTION(Utils, createNatModal),
                         BIND_FUNCTION(Utils, createGltModal),
                         BIND_FUNCTION(Utils, stroke),
                         BIND_FUNCTION(Utils, unStroke),
                     });

// ---- Clips driven by frame actions.

// The actions are maps of "fr" and "funName".
Ref<ActionHelper> newActionHelper(const Ref<MovieClip>& clip, const Value& frData) {
  std::vector<FrameAction> actions;
  for (const Value& action : frData.values()) actions.push_back({action["fr"].toInt(), action["funName"].textOr()});
  return ActionHelper::ahFactory(clip, actions);
}

const Binding kActionHelper(type<ActionHelper, EventDispatcher>("game.utils.ActionHelper"),
                            {
                                constructor(&newActionHelper),
                                function("ahFactory", &newActionHelper),
                                BIND_CONSTANT(ActionHelper, Function_frStop),
                                BIND_CONSTANT(ActionHelper, Function_stopAndPatchEvent),
                                BIND_CONSTANT(ActionHelper, Function_onFramePatchEvent),
                                BIND_FIELD(ActionHelper, actionRc),
                                BIND_FIELD(ActionHelper, data),
                                BIND_METHOD(ActionHelper, seekAndPlay),
                                BIND_METHOD(ActionHelper, seekAndStop),
                                BIND_METHOD(ActionHelper, visible),
                                BIND_METHOD(ActionHelper, frStop),
                                BIND_METHOD(ActionHelper, stopAndPatchEvent),
                                BIND_METHOD(ActionHelper, onFramePatchEvent),
                            });

const Binding kActionEvent(type<ActionEvent, Event>("game.utils.ActionEvent"),
                           {
                               constructs<ActionEvent, Text, Value>(),
                               BIND_CONSTANT(ActionEvent, ActionStop),
                               BIND_CONSTANT(ActionEvent, PlayOnFrame),
                           });

// ---- The rest.

const Binding kTimeUtils(statics("game.utils.TimeUtils"),
                         {
                             function("formatTimeCount", &TimeUtils::formatTimeCount, {{1, 4}, {2, true}}),
                             function("formatTimeCount2", &TimeUtils::formatTimeCount2, {{1, 4}, {2, true}}),
                             function("formatTimeByHour", &TimeUtils::formatTimeByHour, {{1, 4}, {2, true}}),
                             function("getDateFormatStr", &TimeUtils::getDateFormatStr, {{1, "yynndd"}}),
                             BIND_FUNCTION(TimeUtils, checkVaild),
                             BIND_FUNCTION(TimeUtils, checkVaildTime),
                             BIND_FUNCTION(TimeUtils, checkIsSameDay),
                             BIND_FUNCTION(TimeUtils, formatDayByHour),
                             BIND_FUNCTION(TimeUtils, formatTimeToString),
                         });

const Binding kStringUtil(statics("game.utils.StringUtil"),
                          {
                              function("substitute",
                                       [](Text text, Rest values) { return StringUtil::substituteList(text, values); }),
                              BIND_FUNCTION(StringUtil, formatName),
                              BIND_FUNCTION(StringUtil, htmlEscape),
                              BIND_FUNCTION(StringUtil, getFileNameByURL),
                              BIND_FUNCTION(StringUtil, getCacheKeyByURL),
                          });

const Binding kEffHelper(statics("game.utils.EffHelper"), {
                                                              function("jump", &EffHelper::jump, {{1, 0.75}, {2, 30}}),
                                                              BIND_FUNCTION(EffHelper, clickDisplayEff),
                                                              BIND_FUNCTION(EffHelper, addBrightenEffect),
                                                              BIND_FUNCTION(EffHelper, breathGlowEffect),
                                                              BIND_FUNCTION(EffHelper, swapRation),
                                                              BIND_FUNCTION(EffHelper, swapY),
                                                              BIND_FUNCTION(EffHelper, scaleBreath),
                                                              BIND_FUNCTION(EffHelper, pauseEff),
                                                              BIND_FUNCTION(EffHelper, removeEff),
                                                          });

const Binding kLocalCache(statics("game.utils.LocalCache"), {
                                                                BIND_FUNCTION(LocalCache, save),
                                                                BIND_FUNCTION(LocalCache, getValue),
                                                            });

const Binding kEmbedFont(statics("game.utils.EmbedFont"),
                         {staticProperty("fontName", [] { return std::string(EmbedFont::fontName); })});

const Binding kFcmController(type<FcmController>("game.utils.FcmController"),
                             {
                                 constructs<FcmController, IFarmApplication&>(),
                                 BIND_METHOD(FcmController, start),
                                 BIND_METHOD(FcmController, destory),
                             });

const Binding kDebugger(statics("game.debug.Debugger"),
                        {function("log", [](Rest pieces) { Debugger::logValues(pieces); })});

}  // namespace
}  // namespace tillora::reflect
