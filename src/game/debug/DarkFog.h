// The debug console: the log by entry type, on a panel that a square in the screen's corner pulls down. Two of its tabs
// are also switches, for the test servers and for clearing the cache.
#pragma once

#include <string>

#include "game/debug/IConsoleWindow.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class DarkFog final : public Sprite, public IConsoleWindow {
 public:
  static constexpr EventType CLEAR_CACHE = "clearCache";
  // On a screen that is W wide.
  static constexpr double W = 960;
  static constexpr double H = 400;
  static constexpr double TEXT_W = 900;

  void setLogBatch(Ref<LogBatch> batch) override { batch_ = std::move(batch); }
  // Redraws at the next frame, once for any number of calls.
  void update() override;
  // Pulled up above the screen, not taken off it.
  bool isHidden() const override { return y() < 0; }
  void show() override { setY(0); }
  // Takes the console off the screen for good.
  void hide() override;
  // Empties the text, and drops the entries of the chosen type.
  void clearLogHandler();

 private:
  void init() override;
  void addTextArea();
  void addTabs();
  void addButtons();
  void toggle();
  void chooseTab(const std::string& type);
  void redraw();

  Ref<TextField> text_;
  Ref<Sprite> tabs_;
  Ref<LogBatch> batch_;
  std::string type_;  // Empty for all entries.
};

}  // namespace tillora
