// A window on content that is longer than it in one direction. A finger drags the content, which then glides on or
// snaps to a page, and springs back from beyond its ends. A page is the scroller's area without the padding.
#pragma once

#include "runtime/ui/Control.h"
#include "runtime/ui/ScrollBar.h"

namespace tillora {

class Tween;

namespace ui {

// Float shows the bar only while the content moves.
enum class ScrollBarMode { Fixed, Float, None };

class Scroller : public Control {
 public:
  // Raised whenever the position changes, and when the content has come to rest.
  static constexpr EventType SCROLL = "scroll";
  static constexpr EventType SCROLL_COMPLETE = "scrollComplete";
  // How long content that is let go takes to settle on its page: the time of a page's throw.
  static constexpr double kPageThrowSeconds = 0.35;

  explicit Scroller(Direction direction);
  ~Scroller() override;

  Direction direction() const { return direction_; }
  const Insets& padding() const { return padding_; }
  void setPadding(const Insets& padding);
  bool snapToPages() const { return snapToPages_; }
  void setSnapToPages(bool snap);

  // There is none until one is given. It is drawn over the content.
  const Ref<ScrollBar>& scrollBar() const { return scrollBar_; }
  void setScrollBar(Ref<ScrollBar> bar);
  void setScrollBarMode(ScrollBarMode mode);

  // The ends and the page count are those of the last layout; see validate().
  double scrollPosition() const { return position_; }
  double maxScrollPosition() const;
  int pageCount() const;
  // The page that is shown, or that the content is moving to; from 0.
  int pageIndex() const;
  // These lay the scroller out first, and stay within the content.
  void scrollToPosition(double position, double seconds = 0);
  void scrollToPage(int page, double seconds = 0);

  bool isScrolling() const;
  // Whether the touch under way, or else the last one, has moved the content.
  bool wasDragged() const { return dragged_; }

  void dispose() override;

 protected:
  void init() override;
  void layOut() final;

  // Arranges the children of content() for a page of that size, and answers the content's length.
  virtual double layOutContent(Point pageSize) = 0;
  // After every layout and move.
  virtual void onContentMoved() {}
  Container& content() const { return *content_; }
  double pageLength() const { return pageLength_; }
  double along(Point point) const { return direction_ == Direction::Horizontal ? point.x : point.y; }
  // For new content: goes back to the start, and lays it out in due course.
  void rewind();

 private:
  struct Hold {
    double finger = 0;    // Where it came down.
    double position = 0;  // Where the content was when dragging began, and on which page.
    int page = 0;
    double velocity = 0;  // Of the content, in units a second.
    double movedAt = 0;   // When that was measured, and how far the content has moved since.
    double distance = 0;
  };

  void onTouch(TouchEvent& touch);
  void grab(double finger);
  void drag(double finger);
  void onFingerLifted();
  void release();
  void stopGliding();
  void moveTo(double position);
  void comeToRest();
  void updateScrollBar();

  Direction direction_;
  Insets padding_;
  bool snapToPages_ = false;
  Ref<Container> viewport_;
  Ref<Container> content_;
  Ref<ScrollBar> scrollBar_;
  ScrollBarMode scrollBarMode_ = ScrollBarMode::Fixed;

  double pageLength_ = 0;
  double contentLength_ = 0;
  double position_ = 0;
  double destination_ = 0;
  Ref<Tween> glide_;
  std::optional<Hold> hold_;
  bool dragged_ = false;
};

}  // namespace ui
}  // namespace tillora
