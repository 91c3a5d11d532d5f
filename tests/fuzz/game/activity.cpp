// The add-on file's section of activities. The running game loads it, triggers it and calls each of its functions.
#include <chrono>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/model/StartupData.h"
#include "runtime/device/Settings.h"
#include "tests/fuzz/FarmTarget.h"

namespace tillora::fuzz {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kSection[] = "ConfigurableActivities";
constexpr auto kLongestRun = std::chrono::seconds(2);

// Bodies for function "a" of activityWith(), which is why they name "b" as their callback. In the
// third, the jumps to 9 stand in the seventh and eighth actions, so they point forward and
// dropBackwardJumps() leaves them alone.
constexpr const char* kActions[] = {
    R"(<Action type="showView" viewName="v" resourceID="panel" x="0.5" y="300" bgmask="true" initFrame="1" play="true"
         tweenType="float" vScale="true" onclick_closeBtn="b"
         paramsSet="clockTF.tick=1,2,3,true,1,b&amp;clockTF.width=90&amp;closeBtn.x=5&amp;addIcon=3_1_64&amp;gotoAndStop=2"/>
       <Action type="pushProperty" pushKey="k" instanceName="clockTF" property="text"/>
       <Action type="submitForm" url="https://main.tillora.test/form" key="k" method="get"/>)",
    R"(<Action type="showIcon" viewName="i" resourceID="icon" fps="12" onclick_i="b"/>
       <Action type="playMovie" resourceID="icon" x="1" y="{y_center}" completeFunction="b"/>
       <Action type="loadMovie" resourceID="panel" completeFunction="b"/> <Action type="showLoading"/>
       <Action type="showFloatTip" text="{self_lv}级"/> <Action type="hideLoading"/>)",
    R"(<Action type="pushValue" value="3"/> <Action type="pushValue" value="{self_money}"/> <Action type="stackDiv"/>
       <Action type="stackAdd"/> <Action type="setLocal" key="n"/> <Action type="setCacheValue" key="c" value="1"/>
       <Action type="jumpIfLess" valueA="{n}" valueB="{cache_c}" targetAction="9"/>
       <Action type="compareVersion" comparedVersion="2.1" targetActionIfLess="9" targetActionIfGreater="9"/>
       <Action type="delayedCall" delayedSeconds="0.1" delayedFunction="b"/>
       <Action type="sendSignal" target="t" stype="s" detail="{n.0}"/> <Action type="listenEvent" value="e" successCallBack="b"/>
       <Action type="callFunction" module="api" funName="updateHostAccount" funParams="1,0,1,1"/>)"};

// The actions go in as an argument of the format, so their own braces, as in {self_lv}, are not
// taken for placeholders. The section's name fills both the opening and the closing tag.
std::string activityWith(const std::string& actions) {
  const std::string folder = "https://" + setting("hosts.asset") + "/glenmire/mobile/activities/dailyGift/";
  return fmt::format(R"(<{0}><Activity id="1" type="Preemtive" triggerType="enterFarmStage" initFunction="a"
  finFunction="b" vaildTime="10:00:00-22:00:00"><Resources><Resource id="panel" url="{1}panel.qvf" preload="true"/>
  <Resource id="icon" url="{1}icon.qvf"/></Resources><Functions><Function id="a">{2}</Function>
  <Function id="b"><Action type="hideView" viewName="v" tweenType="float"/><Action type="hideIcon" viewName="i"/>
  <Action type="finishRunning"/></Function></Functions></Activity></{0}>)",
                     kSection, folder, actions);
}

// An endless loop is the activity's own affair, and must not use the time up.
void dropBackwardJumps(const Xml& function) {
  // Actions are numbered from 1 within their function.
  int number = 0;
  for (Xml action : function.children()) {
    ++number;
    for (const auto& [name, target] : action.attributes().entries()) {
      // The prefix also covers targetActionIfLess and targetActionIfGreater. In the third action,
      // targets 2 and 3 both become 0, since a jump to itself loops too, while 4 stays.
      if (name.starts_with("targetAction") && target.toInt() <= number) action.setAttribute(name, "0");
    }
  }
}

class Activity final : public FarmTarget, private LoopSource {
 public:
  // As a source of the loop, the target gets its poll() called while the loop turns; the
  // destructor takes it out again, so that the loop keeps no pointer to a dead target.
  Activity() { loop().addSource(*this); }
  ~Activity() override { loop().removeSource(*this); }

 private:
  bool takesCode() const override { return true; }

  std::vector<Bytes> seeds() override {
    std::vector<Bytes> made{served_.child(kSection).toXmlString()};
    for (const char* actions : kActions) made.push_back(activityWith(actions));
    return made;
  }

  void read(std::string_view input) override {
    const Xml section = Xml::parse(input);
    if (section.name() != kSection) return;
    // This changes the parsed section in place, so it must come before the section is copied into
    // the add-on document below.
    for (const Xml& function : section.descendants("Function")) dropBackwardJumps(function);
    Xml addon = Xml::element(served_.name());
    addon.appendCopy(section);
    // The other sections come from the served file, so an input replaces the activities and
    // nothing else.
    for (const Xml& other : served_.children()) {
      if (other.name() != kSection) addon.appendCopy(other);
    }
    Addon::setXml(addon);

    // The limit is in real time, as the loop's virtual clock says nothing of how long an input
    // really takes. The module left by the previous input is then unloaded, so that loading starts
    // it on the new section.
    deadline_ = Clock::now() + kLongestRun;
    unload();
    app().loadModule(Consts::MODULE_CONFIGURABLE_ACTIVITY);
    app().dispatch(Consts::EVENT_UPDATE_ACT, app().startupData());
    for (const Xml& activity : section.children()) {
      for (const Xml& function : activity.descendants("Function")) {
        // Time moves on before each call, so that work begun by one function can overlap with the
        // next. The longer advance at the end gives delayed calls, such as the seeds' 0.1 seconds,
        // their turn.
        loop().advance(40);
        app().callActionByAId(function.attribute("id"), activity.attribute("id"));
      }
    }
    loop().advance(1000);
  }

  // Ends the loops that go through a request or a timer.
  void poll() override {
    // Until the first read() the deadline is the largest time point, so nothing is unloaded here.
    if (Clock::now() > deadline_) unload();
  }

  void unload() { app().unloadModule(Consts::MODULE_CONFIGURABLE_ACTIVITY); }

  // Copied at construction, before read() puts documents made from inputs in its place.
  const Xml served_ = Addon::xml();
  Clock::time_point deadline_ = Clock::time_point::max();
};

const Registration<Activity> kRegistration("activity");

}  // namespace
}  // namespace tillora::fuzz
