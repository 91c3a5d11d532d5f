// Anything that can be shown. Two trees hang from the stage: the native tree (Sprite, MovieClip, Bitmap, TextField),
// which hears MouseEvents, is drawn above the GPU tree (gpu::Sprite, gpu::Image), which hears TouchEvents. Both are
// built from this class and Container, so placing, measuring, tweening and filtering are the same in each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Geometry.h"
#include "runtime/graphics/Filters.h"
#include "runtime/graphics/Painter.h"

namespace tillora {

class BitmapData;
class Container;

enum class Tree { Native, Gpu };

// At or below this alpha a thing is still drawn, but nobody can tell it from nothing: it does not show.
constexpr double kFaintest = 0.01;

// Raises ADDED and REMOVED (bubbling), ADDED_TO_STAGE and REMOVED_FROM_STAGE; the two removals come while it is still
// in place. It raises ENTER_FRAME, with the seconds passed as data, for as long as someone listens, on stage or not.
class DisplayObject : public EventDispatcher {
 public:
  ~DisplayObject() override;

  // The tree that this class is made for.
  virtual Tree tree() const { return Tree::Native; }
  const std::string& name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }

  // Setters ignore a number that is not finite.
  double x() const { return position_.x; }
  double y() const { return position_.y; }
  Point position() const { return position_; }
  void setX(double x) { setPosition(x, y()); }
  void setY(double y) { setPosition(x(), y); }
  void setPosition(double x, double y);
  void setPosition(Point point) { setPosition(point.x, point.y); }

  double scaleX() const { return scale_.x; }
  double scaleY() const { return scale_.y; }
  void setScaleX(double scale) { setScale(scale, scaleY()); }
  void setScaleY(double scale) { setScale(scaleX(), scale); }
  void setScale(double scale) { setScale(scale, scale); }
  void setScale(double x, double y);

  // The point of its own that lies at its position, and about which it scales and turns.
  double pivotX() const { return pivot_.x; }
  double pivotY() const { return pivot_.y; }
  void setPivotX(double x) { setPivot(x, pivotY()); }
  void setPivotY(double y) { setPivot(pivotX(), y); }
  void setPivot(double x, double y);
  void centerPivot();

  // Clockwise, in radians unless the name says otherwise.
  double rotation() const { return rotation_; }
  void setRotation(double radians);
  double rotationDegrees() const;
  void setRotationDegrees(double degrees);

  // From its own space to its parent's. Setting it drops the pivot and any skew.
  Matrix matrix() const;
  void setMatrix(const Matrix& matrix);

  // As its parent sees it. Setting one changes the scale, except in classes that have a size of their own.
  double width() const { return bounds().width; }
  double height() const { return bounds().height; }
  virtual void setWidth(double width);
  virtual void setHeight(double height);
  void setSize(double width, double height);

  // In its parent's space, its own, and any other object's (nullptr: the stage's). Hidden children count.
  Rect bounds() const { return boundsUnder(matrix()); }
  Rect localBounds() const { return boundsUnder({}); }
  Rect getBounds(const DisplayObject* space) const;
  Point localToGlobal(Point point) const;
  Point globalToLocal(Point point) const;
  // From its own space to the stage's.
  Matrix globalMatrix() const;

  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  // Its alpha as it is seen: its own times that of each holder, taken from the root down.
  double shownAlpha() const;
  // Faded to kFaintest or below, with its holders. Visibility is another matter.
  bool tooFaintToSee() const { return shownAlpha() <= kFaintest; }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }
  const Filters& filters() const { return filters_; }
  void setFilters(Filters filters);
  // Shows, and takes touches, only inside a rectangle of its own space, or inside the bounds of a mask, which is then
  // not drawn itself. On screen the rectangle stays upright.
  const std::optional<Rect>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rect> rect) { clipRect_ = rect; }
  const Ref<DisplayObject>& mask() const { return mask_; }
  void setMask(Ref<DisplayObject> mask);

  // Off: touches pass through it and all that it holds. Alpha makes no difference to touches.
  bool touchable() const { return touchable_; }
  void setTouchable(bool touchable) { touchable_ = touchable; }
  // Off: it is never the target itself, though its children may be.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
  // On, as a greyed-out control is: neither it nor anything it holds is ever the target of a touch, whatever their
  // own flags say. A touch that would reach it, or a part of it, is taken as one on a picture there: it goes to the
  // holder around it, and on to what lies behind only where a picture's touch would.
  bool inert() const { return inert_; }
  void setInert(bool inert) { inert_ = inert; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool use) { useHandCursor_ = use; }
  // The object that a touch at this point of its own space would go to, or nullptr.
  virtual DisplayObject* hitTest(Point point);

  // nullptr when it has none.
  Container* parent() const { return parent_; }
  bool isOnStage() const { return onStage_; }
  // Whether it is `ancestor`, or lies anywhere inside it.
  bool isWithin(const DisplayObject* ancestor) const;
  void removeFromParent(bool andDispose = false);

  // Drops its listeners and stops its endless tweens; containers dispose their children too. Shared textures are left
  // alone. It may be called twice, so an override must bear that.
  virtual void dispose();
  bool disposed() const { return disposed_; }

  // The words it shows, by which journeys find it. Set it where words are put together from pictures.
  virtual std::string caption() const { return caption_; }
  void setCaption(std::string_view caption) { caption_ = caption; }

  // Draws it, with its filters, over a picture. `matrix` takes the place of its own position, scale and rotation, and
  // its own alpha and visibility are ignored.
  void drawInto(BitmapData& target, const Matrix& matrix = {}, bool smooth = true);

  // Draws it as a child of whatever `state` belongs to.
  void paint(Painter& painter, const PaintState& state);

  // Any record that the game wants to keep with it.
  Value userData;

 protected:
  DisplayObject() = default;

  // What it draws itself, children apart, in its own space.
  virtual Rect contentBounds() const { return {}; }
  virtual void paintContent(Painter&, const PaintState&) {}
  virtual Rect boundsUnder(const Matrix& matrix) const;
  // A touch on something that is no target, such as a native picture, goes to the container around it.
  virtual bool isTouchTarget() const { return true; }
  // Whether paintContent() draws the glows and shadows among its filters by itself.
  virtual bool paintsOwnHalo() const { return false; }
  virtual void onFiltersChanged() {}
  // Once it has left the stage, with its parent or on its own.
  virtual void onLeftStage() {}
  // Whether it is shown and takes touches at this point of its own space, whatever is drawn there.
  bool admitsTouch(Point point) const;

  EventDispatcher* eventParent() const override;
  void onListenerAdded(EventType type) override;

 private:
  friend class Container;
  friend class Stage;

  void paintFiltered(Painter& painter, PaintState state);
  std::optional<Rect> visibleArea() const;
  void relayFrame(Event& frame);
  void announceOnStage();
  void announceLeaving();
  void setOffStage();
  virtual std::vector<Ref<DisplayObject>> children() const { return {}; }

  std::string name_;
  std::string caption_;
  Container* parent_ = nullptr;
  Point position_;
  Point scale_{1, 1};
  Point pivot_;
  double rotation_ = 0;
  Point turn_{1, 0};  // The rotation's cosine and sine.
  double alpha_ = 1;
  Filters filters_;
  std::optional<Rect> clipRect_;
  Ref<DisplayObject> mask_;
  int maskUses_ = 0;
  BlendMode blendMode_ = BlendMode::Inherit;
  bool visible_ = true;
  bool touchable_ = true;
  bool mouseEnabled_ = true;
  bool inert_ = false;
  bool useHandCursor_ = false;
  bool onStage_ = false;
  bool leavingParent_ = false;
  bool leavingStage_ = false;
  bool disposed_ = false;
};

}  // namespace tillora
