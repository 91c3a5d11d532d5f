// The farm, with activities of the test's own in place of the served ones. They report by sending signals.
#pragma once

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/model/StartupData.h"
#include "game/modules/configurableActivity/ConfigurableActivitySignalData.h"
#include "runtime/core/Text.h"
#include "tests/support/GameTest.h"

namespace tillora {

// Each test starts from the loaded farm, builds activities as XML text with the static helpers and
// puts them in with install(). Their sendSignal actions reach the listener added in SetUp(), which
// keeps the texts for said() and the number of the latest signal.
class ActivityTest : public GameTest {
 protected:
  using Texts = std::vector<std::string>;

  void SetUp() override {
    play("include common/farm.journey\nuntil dailyGiftWaitingIcon");
    // Under another tag name the served activities stay in the document but no longer count, so
    // only the test's own run after install().
    servedAddon_ = replaceAll(Addon::xml().toXmlString(), "ConfigurableActivities", "Served");
    app().addEventListener(Consts::EVENT_CONFIGURABLE_ACTIVITY_CUSTOM_SIGNAL, listener_.get(), [this](Event& event) {
      const auto signal = event.data.as<ConfigurableActivitySignalData>();
      // Signals for other targets, such as the replies sent to "control", are not recorded.
      if (signal->target != "test") return;
      said_.push_back(signal->data);
      lastSeq_ = signal->seq;
    });
  }

  static std::string action(const std::string& type, const std::string& operands = "") {
    // Only "&" is escaped, so operands must hold neither "<" nor a single quote within a value,
    // and must not be escaped beforehand: "&amp;" would become "&amp;amp;".
    return "<Action type='" + type + "' " + replaceAll(operands, "&", "&amp;") + "/>";
  }
  static std::string say(const std::string& text) {
    return action("sendSignal", "target='test' detail='" + text + "'");
  }
  static std::string function(const std::string& id, const std::string& actions) {
    return "<Function id='" + id + "'>" + actions + "</Function>";
  }
  static std::string resource(const std::string& id, bool preload = false) {
    // "TRUE" does not count as "true", so an activity with these resources starts without waiting
    // for them. Tests that read said() right after start() rely on this.
    return "<Resource id='" + id + "' preload='" + (preload ? "true" : "TRUE") +
           "' url='https://assets.tillora.test/glenmire/mobile/activities/dailyGift/" + id + ".qvf'/>";
  }
  // It starts with the function "init" and ends with "fin".
  static std::string activity(const std::string& attributes, const std::string& functions,
                              const std::string& resources = resource("panel") + resource("icon") +
                                                             resource("confetti")) {
    return "<Activity triggerType='enterFarmStage,more' initFunction='init' finFunction='fin' " + attributes +
           "><Resources>" + resources + "</Resources><Functions>" + functions + "</Functions></Activity>";
  }

  // Loads the module anew with these activities, and triggers them.
  void install(const std::string& activities) {
    std::string addon = servedAddon_;
    // The last "</" opens the closing tag of the root, so the new element becomes its last child.
    // Working on a copy keeps the activities of an earlier install() out.
    addon.insert(addon.rfind("</"), "<ConfigurableActivities pk='key'>" + activities + "</ConfigurableActivities>");
    Addon::setXml(Xml::parse(addon));
    app().unloadModule(Consts::MODULE_CONFIGURABLE_ACTIVITY);
    app().loadModule(Consts::MODULE_CONFIGURABLE_ACTIVITY);
    trigger();
  }
  void start(const std::string& functions) { install(activity("id='1' type='Non-preemtive'", functions)); }
  // The startup data must go along, since the event alone starts nothing.
  void trigger() { app().dispatch(Consts::EVENT_UPDATE_ACT, app().startupData()); }
  void call(const std::string& functionId) { app().callActionByAId(functionId); }
  // What has been said since the last time.
  Texts said() { return std::exchange(said_, {}); }

  Texts said_;
  uint32_t lastSeq_ = 0;

 private:
  std::string servedAddon_;
  // Owns the registration made in SetUp().
  Ref<EventDispatcher> listener_ = make<EventDispatcher>();
};

}  // namespace tillora
