// Work units, the local store and facts about the device for scripts.
#include "game/mobile/Cookies.h"
#include "game/mobile/DeviceInfo.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/StageInstance.h"
#include "game/mobile/Workflow.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

// The template arguments give the class and its parent, and the string is the name for scripts.
// start() and dispose() are listed only here, since SimpleWork is bound below with IWork as its
// parent. There is no constructs entry, unlike for Workflow.
const Binding kWork(type<IWork, EventDispatcher>("game.mobile.IWork"),
                    {BIND_METHOD(IWork, start), BIND_METHOD(IWork, dispose)});

// complete and isStart are bound as getters because only report() and start() set them, whereas
// result is a public field. workComplete() and workError() are protected and not listed, so this
// binding offers scripts no way to end a unit themselves.
const Binding kSimpleWork(type<SimpleWork, IWork>("game.mobile.SimpleWork"), {
                                                                                 BIND_GETTER(SimpleWork, complete),
                                                                                 BIND_GETTER(SimpleWork, isStart),
                                                                                 BIND_FIELD(SimpleWork, result),
                                                                                 BIND_METHOD(SimpleWork, stop),
                                                                             });

// A pointer to a member function carries no default arguments, so {1, true} states the default of
// errorSkip again, counting parameters from 0. Change it together with the one in Workflow.h. The
// templates that add or remove a handler for all types are not listed; scripts have the type
// constants below to listen with.
const Binding kWorkflow(type<Workflow, EventDispatcher>("game.mobile.Workflow"),
                        {
                            constructs<Workflow>(),
                            method("registeWork", &Workflow::registeWork, {{1, true}}),
                            BIND_METHOD(Workflow, start),
                            BIND_METHOD(Workflow, destory),
                            BIND_GETTER(Workflow, working),
                            BIND_GETTER(Workflow, isComplete),
                        });

// The constants are the type strings that raise() sends. In a flow of three units whose second
// fails and is skipped, FAILED carries currentCount 2, totalCount 3 and failedCount 1, and
// QUEUE_COMPLETE carries 3, 3 and 1. The flow fills these fields from its own counters for each
// event and never reads them back, so a script that writes to one does not disturb the flow.
const Binding kWorkFlowEvent(type<WorkFlowEvent, Event>("game.mobile.WorkFlowEvent"),
                             {
                                 BIND_CONSTANT(WorkFlowEvent, QUEUE_START),
                                 BIND_CONSTANT(WorkFlowEvent, START),
                                 BIND_CONSTANT(WorkFlowEvent, COMPLETE),
                                 BIND_CONSTANT(WorkFlowEvent, FAILED),
                                 BIND_CONSTANT(WorkFlowEvent, QUEUE_FAILED),
                                 BIND_CONSTANT(WorkFlowEvent, QUEUE_COMPLETE),
                                 BIND_FIELD(WorkFlowEvent, currentCount),
                                 BIND_FIELD(WorkFlowEvent, totalCount),
                                 BIND_FIELD(WorkFlowEvent, failedCount),
                                 BIND_FIELD(WorkFlowEvent, work),
                                 BIND_FIELD(WorkFlowEvent, workDescribe),
                             });

// Bound with statics(), as functions under a name with no parent type. SoundHelper keeps its
// switches "musicOn" and "soundOn" in the same store, so a script that sets one of these keys
// changes what may play from the next check on. Music that is already playing goes on until its
// end, when the switch is read again.
const Binding kCookies(statics("game.mobile.Cookies"), {
                                                           BIND_FUNCTION(Cookies, setObject),
                                                           BIND_FUNCTION(Cookies, getObject),
                                                           BIND_FUNCTION(Cookies, hasObject),
                                                       });

// With SimpleWork as its parent this is a work unit too, so a script can pass one to
// registeWork(), and start(), complete and result are bound further up the chain. Only the two
// getters are its own here.
const Binding kDeviceInfo(type<DeviceInfo, SimpleWork>("game.mobile.DeviceInfo"),
                          {
                              BIND_GETTER(DeviceInfo, deviceName),
                              BIND_GETTER(DeviceInfo, os),
                          });

// These belong to no object, so a script can ask without having a unit at hand, whereas the
// getters of DeviceInfo above need an instance.
const Binding kSystem(statics("game.mobile.MobileSystemUtil"), {
                                                                   BIND_FUNCTION(MobileSystemUtil, isAndroid),
                                                                   BIND_FUNCTION(MobileSystemUtil, isIOS),
                                                                   BIND_FUNCTION(MobileSystemUtil, isIphoneX),
                                                                   BIND_FUNCTION(MobileSystemUtil, isLargeScene),
                                                               });

// Binds the static fields themselves, not an object. A layer is empty until the code that builds
// it has stored it, and again after a reset, so a script should test it before use. stage and app
// are not among the entries. A new layer meant for scripts needs an entry here besides its
// declaration, its definition and its place in the reset list of StageInstance.cpp.
const Binding kStageInstance(statics("game.mobile.StageInstance"), {
                                                                       BIND_VARIABLE(StageInstance, width),
                                                                       BIND_VARIABLE(StageInstance, height),
                                                                       BIND_VARIABLE(StageInstance, glintRoot),
                                                                       BIND_VARIABLE(StageInstance, sceneLayer),
                                                                       BIND_VARIABLE(StageInstance, moduleLayer),
                                                                       BIND_VARIABLE(StageInstance, UILayer),
                                                                       BIND_VARIABLE(StageInstance, mainSceneLayer),
                                                                       BIND_VARIABLE(StageInstance, effLayer),
                                                                       BIND_VARIABLE(StageInstance, backgroundLayer),
                                                                       BIND_VARIABLE(StageInstance, partLayer),
                                                                       BIND_VARIABLE(StageInstance, npcLayer),
                                                                       BIND_VARIABLE(StageInstance, farmlandLayer),
                                                                       BIND_VARIABLE(StageInstance, poolLayer),
                                                                       BIND_VARIABLE(StageInstance, npcFrontLayer),
                                                                       BIND_VARIABLE(StageInstance, statusLayer),
                                                                   });

}  // namespace
}  // namespace tillora::reflect
