// The first-visit tour of the own mine: nineteen steps of a talk bubble, an arrow and highlights over the scene. It
// lies above everything, takes every tap, and at some steps moves on only when the highlight is tapped; those taps
// also open and close the real mine windows that a step explains.
#pragma once

#include <functional>

#include "runtime/core/Callback.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;
class MouseEvent;
class MovieClip;

class MineGuide final : public Sprite {
 public:
  static constexpr EventType COMPLETE = "Mine.Guide.Complete";
  static constexpr int LAST_STEP = 19;

  MineGuide(IFarmApplication& app, Ref<MineModel> model, const Ref<MineView>& view);

  void initComponents(Ref<MovieClip> talk, Ref<MovieClip> arrow, Ref<MovieClip> light, Ref<MovieClip> light2);
  void gotoStep(int step);
  int step() const { return _nowStep; }
  // Closes the window that the tour has open, the way its own close button does.
  void onClosePanel();
  // Whether a tap that misses the highlight moves the tour on at this step.
  static bool advancesOnAnyTap(int step);
  static std::string_view stepText(int step);

 private:
  enum class Edge { Hidden, Left, Right, Top, Bottom };
  enum class Bubble { Same, Bottom, UpperLeft, Hidden };

  void onTap(MouseEvent& tap);
  void runHighlightAction();
  void setHighlight(double x, double y, double width, double height);
  void frameAround(std::string_view name);
  void highlightAtPoint(std::string_view name, double width, double height);
  void pointArrow(Edge edge);
  void placeBubble(Bubble where);
  void closeOpenPanel();
  void onPanelClosed();

  IFarmApplication& app_;
  Ref<MineModel> model_;
  Weak<MineView> view_;
  int _nowStep = 0;
  double s_;
  Ref<Sprite> veil_;
  Ref<MovieClip> talk_;
  Ref<MovieClip> arrow_;
  Ref<MovieClip> light_;
  Ref<MovieClip> light2_;
  Ref<DisplayObject> _popupPanel;
  Edge arrowEdge_ = Edge::Hidden;
};

}  // namespace tillora
