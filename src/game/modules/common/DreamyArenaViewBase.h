// The base of the native pop-ups that are built around one skin clip: it scales the skin, shows it over a modal sheet
// and closes it on "closeBtn". It is no display object itself, so whoever opens one keeps it for as long as it shows.
#pragma once

#include "runtime/display/InputEvents.h"

namespace tillora {

class IFarmApplication;
class MovieClip;

class DreamyArenaViewBase : public EventDispatcher {
 public:
  explicit DreamyArenaViewBase(IFarmApplication& app) : _app(app) {}

  virtual void show();
  virtual void closeView();

  // The skin shown: empty before initPanel(), and again once the skin has left the stage.
  Ref<MovieClip> view;

 protected:
  void initPanel(Ref<MovieClip> panel);
  // An override handles its own names and passes the rest here.
  virtual void onClick(MouseEvent& click);
  virtual void onInitToStage() {}
  // Shows the "direction" of an answer's data, or else that the system is busy.
  void onNetFail(const Value& data = {});
  // Keeps `page` within 1 to `last` and greys the skin's "leftBtn" and "rightBtn" where there is no page further on.
  void clampPage(int& page, int last);

  IFarmApplication& _app;
  double _scale = 1;
  bool isRequest = false;  // For subclasses to set while they wait for an answer.
  int _exIndex = 0;        // Free for subclasses.

 private:
  void onAddedToStage();
  void onRemovedFromStage(Event& leaving);
};

}  // namespace tillora
