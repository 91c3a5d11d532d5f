// The game's helpers for scripts.
#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/gpu/SingleTexture.h"
#include "game/parser/Script.h"
#include "game/utils/ActionHelper.h"
#include "game/utils/AlignUtil.h"
#include "game/utils/BmpSaveToFileUtils.h"
#include "game/utils/CommonUtil.h"
#include "game/utils/DateTimeUtils.h"
#include "game/utils/EffHelper.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/EventRecorder.h"
#include "game/utils/FcmController.h"
#include "game/utils/GameMathUtil.h"
#include "game/utils/LocalCache.h"
#include "game/utils/StringUtil.h"
#include "game/utils/StyleUtil.h"
#include "game/utils/TimeUtils.h"
#include "game/utils/Utils.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

using Text = const std::string&;

// ---- Classes by name: the bound ones and the art symbols alike.

Ref<Class> findClass(Text name) { return Script::getDef(name).as<Class>(); }

// Uses the same lookup as findClass, but a name that is undefined, or defined as something other
// than a class, raises a script-style error instead of giving null.
Ref<Class> requireClass(Text name) {
  const auto found = findClass(name);
  if (!found) throw Error("ReferenceError: " + name + " is not defined");
  return found;
}

// Constructs with an empty argument list, so it suits classes that can be made without arguments.
// An unknown name gives null, not an error.
Value newInstance(Text name) {
  const auto found = findClass(name);
  return found ? found->construct({}) : nullptr;
}

// Nothing reads these Binding constants after they are built; constructing them at program start
// is what has the effect. This one carries a full path because the function belongs to no class.
// It throws for an unknown name, while getClass on game.utils.Utils gives null for the same name.
const Binding kFunctions({function("game.utils.getClass", &requireClass)});

// getInstance is not a CommonUtil member: it leads to newInstance above, so it can make an object
// of any class that Script can find by name.
const Binding kCommonUtil(statics("game.utils.CommonUtil"), {
                                                                function("getInstance", &newInstance),
                                                                BIND_FUNCTION(CommonUtil, compareVersionLabel),
                                                                BIND_FUNCTION(CommonUtil, getSizeStr),
                                                                BIND_FUNCTION(CommonUtil, sort_names),
                                                                BIND_FUNCTION(CommonUtil, scaleNativeDisplay),
                                                            });

// Each pair after a function gives an argument's index, counted from zero, and the value used when
// a script leaves it out: for darwStrToImage that is size 20, leading 2 and scale 1. C++ default
// arguments are not part of a function pointer, so they have to be repeated here and kept in step
// with the declarations. getClass leads to findClass and not to Utils::getClass, so scripts
// receive a class object or null, not a factory function.
const Binding kUtils(statics("game.utils.Utils"),
                     {
                         function("getClass", &findClass),
                         function("truncateString", &Utils::truncateString, {{2, "gb2312"}}),
                         function("uniformScaleDisplay", &Utils::uniformScaleDisplay, {{2, true}}),
                         function("darwStrToImage", &Utils::darwStrToImage, {{1, 20}, {2, 2}, {3, 1}}),
                         function("darwStrToTexture", &Utils::darwStrToTexture, {{1, 20}, {2, 2}, {3, 1}}),
                         function("buildRequest", &Utils::buildRequest, {{2, "POST"}, {3, "text"}}),
                         BIND_FUNCTION(Utils, getMaterial),
                         BIND_FUNCTION(Utils, calcLevelByExp),
                         BIND_FUNCTION(Utils, formatNumber),
                         BIND_FUNCTION(Utils, createNatModal),
                         BIND_FUNCTION(Utils, createGltModal),
                         BIND_FUNCTION(Utils, stroke),
                         BIND_FUNCTION(Utils, unStroke),
                         BIND_FUNCTION(Utils, checkInstallisNew),
                         BIND_FUNCTION(Utils, getMarketFlag),
                         BIND_FUNCTION(Utils, scaleType),
                         BIND_FUNCTION(Utils, useHQTexture),
                         BIND_FUNCTION(Utils, getMainTextureScale),
                         BIND_FUNCTION(Utils, restoreScaleByMainTextureScale),
                         BIND_FUNCTION(Utils, getIntAttribute),
                         BIND_FUNCTION(Utils, getStrAttribute),
                         BIND_FUNCTION(Utils, getNameOf),
                         BIND_FUNCTION(Utils, getExtensionOf),
                         BIND_FUNCTION(Utils, debugURL),
                         BIND_FUNCTION(Utils, saveToLocal),
                         BIND_FUNCTION(Utils, loadXMLData),
                         BIND_FUNCTION(Utils, getUIPersenter),
                         BIND_FUNCTION(Utils, getPotTexture),
                         BIND_FUNCTION(Utils, drawDashLineRect),
                         BIND_FUNCTION(Utils, getBitmapDataFromDisplay),
                         BIND_FUNCTION(Utils, fixWideScreenPt),
                         BIND_FUNCTION(Utils, getTexture),
                         BIND_FUNCTION(Utils, addResToManager),
                         BIND_FUNCTION(Utils, getCachedBitmapData),
                         BIND_FUNCTION(Utils, getMaterialInCache),
                         BIND_FUNCTION(Utils, setObject),
                         BIND_CONSTANT(Utils, WIDTH),
                         BIND_CONSTANT(Utils, HEIGHT),
                     });

// ---- Clips driven by frame actions.

// The actions are maps of "fr" and "funName".
Ref<ActionHelper> newActionHelper(const Ref<MovieClip>& clip, const Value& frData) {
  // Turns the script's list into typed actions, in the order that values() gives: a map with "fr"
  // 12 and "funName" "frStop" becomes the pair 12 and "frStop". The key spellings are part of what
  // scripts must supply.
  std::vector<FrameAction> actions;
  for (const Value& action : frData.values()) actions.push_back({action["fr"].toInt(), action["funName"].textOr()});
  // The constructor and the ahFactory function bound below both come here, so a script gets the
  // same helper from either.
  return ActionHelper::ahFactory(clip, actions);
}

// EventDispatcher is named as the base so that scripts can use a helper wherever a dispatcher is
// expected, for instance to listen for its events. Unlike the statics groups, this binds a type
// with instances, so it has a constructor, fields and methods beside its constants. The
// constructor is the wrapper above, since scripts pass a plain list of maps and not a vector of
// FrameAction.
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

// Derives from Event, so a script can pass one wherever an Event is accepted. The constructor
// takes a text and a free Value, and the two constants are bound beside it so that scripts need
// not write their values out.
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
                             BIND_FUNCTION(TimeUtils, getNowTime),
                             BIND_FUNCTION(TimeUtils, formatLen),
                         });

// Only formatDate has a fallback here: its second argument becomes "-" when a script leaves it
// out. The other entries bind the members with no fallback values, so a default argument added to
// one of them in C++ must also be written here before scripts can rely on it.
const Binding kDateTimeUtils(statics("game.utils.DateTimeUtils"),
                             {
                                 function("formatDate", &DateTimeUtils::formatDate, {{1, "-"}}),
                                 BIND_FUNCTION(DateTimeUtils, isLeapYear),
                                 BIND_FUNCTION(DateTimeUtils, formatTime),
                                 BIND_FUNCTION(DateTimeUtils, getDate),
                                 BIND_FUNCTION(DateTimeUtils, getTime),
                                 BIND_FUNCTION(DateTimeUtils, getDateTime),
                                 BIND_FUNCTION(DateTimeUtils, formatSecond),
                                 BIND_FUNCTION(DateTimeUtils, formatMillisecond),
                                 BIND_FUNCTION(DateTimeUtils, getTimeString),
                                 BIND_FUNCTION(DateTimeUtils, parseDate),
                             });

// Copies the LevelInfo struct into a map, because scripts are given no binding for the struct
// itself. They read the result by the keys level, progress and desc, so a renamed key breaks them,
// and a field added to LevelInfo stays unseen until it gets an entry here. The map is a snapshot
// of one calculation and does not follow later changes of exp.
Value levelInfo(double exp) {
  const LevelInfo info = GameMathUtil::getLevelInfo(exp);
  return Value::map({{"level", info.level}, {"progress", info.progress}, {"desc", info.desc}});
}

// getLevelInfo leads to the wrapper above, which returns a map. getGemPropteryStrByType gets -1 as
// its second argument when a script gives only the first. The names are what scripts call, so they
// must keep their present spelling; changing a member's name in C++ means changing each script
// that uses it.
const Binding kGameMathUtil(statics("game.utils.GameMathUtil"),
                            {
                                function("getLevelInfo", &levelInfo),
                                function("getGemPropteryStrByType", &GameMathUtil::getGemPropteryStrByType, {{1, -1}}),
                                BIND_FUNCTION(GameMathUtil, expToLevel),
                                BIND_FUNCTION(GameMathUtil, levelToExp),
                                BIND_FUNCTION(GameMathUtil, calcTimeToGems),
                                BIND_FUNCTION(GameMathUtil, getItemName),
                                BIND_FUNCTION(GameMathUtil, getGunPropteryStrByType),
                                BIND_FUNCTION(GameMathUtil, sortSeaList),
                                BIND_FUNCTION(GameMathUtil, getRandom),
                                BIND_FUNCTION(GameMathUtil, formatFloatLength),
                                BIND_FUNCTION(GameMathUtil, getRadiansBetween),
                                BIND_FUNCTION(GameMathUtil, getAngelBetween),
                                BIND_FUNCTION(GameMathUtil, angleToRadian),
                                BIND_FUNCTION(GameMathUtil, radianToAngle),
                                BIND_FUNCTION(GameMathUtil, getGlobalPoint),
                                BIND_FUNCTION(GameMathUtil, getGlobelDistanceBetween),
                                BIND_FUNCTION(GameMathUtil, getDistanceBetweenPoint),
                                BIND_FUNCTION(GameMathUtil, rectInStageRect),
                                BIND_FUNCTION(GameMathUtil, pointInStageRect),
                            });

// substitute takes any number of values after the text. Rest gathers them, so a call with a text,
// 3 and 10 passes that text and the list of 3 and 10 to substituteList. The lambda is there to
// reach that list form; the other members have fixed arguments and are bound directly.
const Binding kStringUtil(statics("game.utils.StringUtil"),
                          {
                              function("substitute",
                                       [](Text text, Rest values) { return StringUtil::substituteList(text, values); }),
                              BIND_FUNCTION(StringUtil, formatName),
                              BIND_FUNCTION(StringUtil, htmlEscape),
                              BIND_FUNCTION(StringUtil, getFileNameByURL),
                              BIND_FUNCTION(StringUtil, getCacheKeyByURL),
                              BIND_FUNCTION(StringUtil, getFileTypeByURL),
                              BIND_FUNCTION(StringUtil, toMemStr),
                              BIND_FUNCTION(StringUtil, formatTexutreName),
                          });

// A script's callbacks for the two zooms get an empty first argument.
void zoomIn(EffHelper::Display display, Callback<const Value&> onShown, double px, double py, bool playSound,
            double offsetX, double offsetY) {
  // The effect expects a function without arguments, so the lambda adds the empty value. It holds
  // its own copy of onShown, because the parameter is gone once zoomIn returns and the effect may
  // report later.
  EffHelper::DisplayZoomIn(
      display, [onShown] { notify(onShown, nullptr); }, px, py, playSound, offsetX, offsetY);
}

// The dispose flag does not reach DisplayZoomOut. It is only handed on as the callback's second
// argument, so acting on it is left to the script.
void zoomOut(EffHelper::Display display, Callback<const Value&, bool> onGone, bool playSound, bool dispose) {
  // Both captures are copies, for the same reason as in zoomIn: they must outlast this call.
  EffHelper::DisplayZoomOut(
      display, [onGone, dispose] { notify(onGone, nullptr, dispose); }, playSound);
}

// The indexes for the two zooms count the parameters of the wrappers above, not those of
// EffHelper, so a change in a wrapper's parameter order must be followed here. DisplayZoomOut
// called with just a display and a callback plays the sound, and the callback receives null and
// true. Leaving out px and py in DisplayZoomIn passes -1 for both. For jump, 0.75 and 30 stand in
// for the second and third arguments.
const Binding kEffHelper(statics("game.utils.EffHelper"),
                         {
                             function("DisplayZoomIn", &zoomIn, {{2, -1}, {3, -1}, {4, true}}),
                             function("DisplayZoomOut", &zoomOut, {{2, true}, {3, true}}),
                             function("moveToPoint", &EffHelper::moveToPoint, {{4, true}}),
                             function("jump", &EffHelper::jump, {{1, 0.75}, {2, 30}}),
                             BIND_FUNCTION(EffHelper, clickDisplayEff),
                             BIND_FUNCTION(EffHelper, addBrightenEffect),
                             BIND_FUNCTION(EffHelper, breathGlowEffect),
                             BIND_FUNCTION(EffHelper, swapRation),
                             BIND_FUNCTION(EffHelper, swapY),
                             BIND_FUNCTION(EffHelper, scaleBreath),
                             BIND_FUNCTION(EffHelper, pauseEff),
                             BIND_FUNCTION(EffHelper, removeEff),
                             BIND_FUNCTION(EffHelper, clearTween),
                             BIND_FUNCTION(EffHelper, clearTweens),
                         });

// These are static functions that need no instance, and the group offers no constructor for one.
const Binding kAlignUtil(statics("game.utils.AlignUtil"), {
                                                              BIND_FUNCTION(AlignUtil, middle),
                                                              BIND_FUNCTION(AlignUtil, right),
                                                              BIND_FUNCTION(AlignUtil, moveToCenter),
                                                              BIND_FUNCTION(AlignUtil, moveToBR),
                                                          });

const Binding kStyleUtil(statics("game.utils.StyleUtil"), {
                                                              BIND_FUNCTION(StyleUtil, disable),
                                                              BIND_FUNCTION(StyleUtil, enabled),
                                                          });

const Binding kBmpSaveToFileUtils(statics("game.utils.BmpSaveToFileUtils"),
                                  {BIND_FUNCTION(BmpSaveToFileUtils, saveToFile)});

// Only recordErrorEvent has a fallback: its fifth argument is true unless a script says otherwise.
// As in the other groups, the spelling of each member is the name scripts call.
const Binding kEventRecorder(statics("game.utils.EventRecorder"),
                             {
                                 function("recordErrorEvent", &EventRecorder::recordErrorEvent, {{4, true}}),
                                 BIND_FUNCTION(EventRecorder, startARequest),
                                 BIND_FUNCTION(EventRecorder, recordSueecssEvent),
                                 BIND_FUNCTION(EventRecorder, recordUIWinOpenEvent),
                                 BIND_FUNCTION(EventRecorder, recordActivityEvent),
                                 BIND_FUNCTION(EventRecorder, recordMultiValueInCode),
                                 BIND_FUNCTION(EventRecorder, recordVexo),
                             });

const Binding kLocalCache(statics("game.utils.LocalCache"), {
                                                                BIND_FUNCTION(LocalCache, save),
                                                                BIND_FUNCTION(LocalCache, getValue),
                                                            });

// A getter with no setter, so scripts can read the font name but are given no way to change it.
// The lambda builds a std::string on each read, so the script side gets its own copy of the text.
const Binding kEmbedFont(statics("game.utils.EmbedFont"),
                         {staticProperty("fontName", [] { return std::string(EmbedFont::fontName); })});

// Named without a base type, unlike ActionHelper, so scripts cannot treat it as an event
// dispatcher. The constructor takes the application by reference, which means a script has to
// supply a real application object; there is no null form.
const Binding kFcmController(type<FcmController>("game.utils.FcmController"),
                             {
                                 constructs<FcmController, IFarmApplication&>(),
                                 BIND_METHOD(FcmController, start),
                                 BIND_METHOD(FcmController, destory),
                             });

// Takes any number of arguments, even none, and hands them to logValues as one list, so the values
// arrive there as separate pieces and not as one joined text.
const Binding kDebugger(statics("game.debug.Debugger"),
                        {function("log", [](Rest pieces) { Debugger::logValues(pieces); })});

}  // namespace
}  // namespace tillora::reflect
