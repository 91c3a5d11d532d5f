// A display object that holds others, the first at the back.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace tillora {

class MovieClip;
class TextField;

class Container : public DisplayObject {
 public:
  ~Container() override;

  // A child is taken from its earlier parent. Indices are clamped. Both answer the child:
  //   icon_ = addChild(make<gpu::Image>(texture));
  template <class T>
  Ref<T> addChild(Ref<T> child) {
    return addChildAt(std::move(child), numChildren());
  }
  template <class T>
  Ref<T> addChildAt(Ref<T> child, int index) {
    insertChild(child, index);
    return child;
  }
  // Removing what is no child, or an empty Ref, does nothing.
  void removeChild(Ref<DisplayObject> child, bool andDispose = false);
  Ref<DisplayObject> removeChildAt(int index, bool andDispose = false);
  void removeChildren(bool andDispose = false);

  int numChildren() const { return static_cast<int>(children_.size()); }
  // A copy, safe to walk while children come and go.
  std::vector<Ref<DisplayObject>> children() const final { return children_; }
  // These answer an empty Ref, or -1, when there is none.
  Ref<DisplayObject> getChildAt(int index) const;
  Ref<DisplayObject> getChildByName(std::string_view name) const;
  int getChildIndex(const Ref<DisplayObject>& child) const;
  // By a path of names, "panel/okBtn".
  Ref<DisplayObject> find(std::string_view path) const;
  // Whether it is this container or lies anywhere inside it.
  bool contains(const Ref<DisplayObject>& object) const { return object && object->isWithin(this); }

  // A piece that the art must have, by a path of names. A missing one is reported as missing art, and throws.
  DisplayObject& child(std::string_view path) const;
  template <class T>
  T& child(std::string_view path) const {
    auto* found = dynamic_cast<T*>(&child(path));
    if (!found) throwMissing(path);
    return *found;
  }
  MovieClip& clip(std::string_view path) const;
  TextField& text(std::string_view path) const;

  void setChildIndex(const Ref<DisplayObject>& child, int index);
  void swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);
  // A stable sort; `behind` says whether its first argument belongs behind its second.
  void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& behind);

  // Off: a touch on any child goes to the container itself.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

  DisplayObject* hitTest(Point point) override;
  void dispose() override;

 protected:
  Container() = default;

  void paintContent(Painter& painter, const PaintState& state) override;
  Rect boundsUnder(const Matrix& matrix) const override;
  const std::vector<Ref<DisplayObject>>& childList() const { return children_; }

 private:
  void insertChild(Ref<DisplayObject> child, int index);
  [[noreturn]] void throwMissing(std::string_view path) const;

  std::vector<Ref<DisplayObject>> children_;
  bool mouseChildren_ = true;
};

}  // namespace tillora
