/*
 * Holds display objects in drawing order, back to front: painting walks the list forwards, and hit
 * testing walks it backwards. Adding, removing and disposing raise events in the middle of the
 * work, so handlers can change the tree before a call has finished. The flag leavingParent_ marks
 * a child whose removal is under way, and insertChild() and removeChild() both consult it to keep
 * each child in at most one list.
 */
#include "runtime/display/Container.h"

#include "runtime/core/Diagnostics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

Container::~Container() {
  // Children may outlive the container through other references, so their plain parent pointer has
  // to be cleared.
  for (const auto& child : children_) {
    child->parent_ = nullptr;
    child->setOffStage();
  }
}

void Container::insertChild(Ref<DisplayObject> child, int index) {
  if (isWithin(&*child)) throw std::invalid_argument("a display object cannot hold itself");
  // Under the same parent this is a mere reordering, without events. A child on its way out has to
  // finish leaving first, and the loop below repeats because a handler may have put it elsewhere
  // meanwhile.
  if (child->parent_ == this && !child->leavingParent_) return setChildIndex(child, index);
  while (child->parent_) child->parent_->removeChild(child);

  // Out-of-range positions are pulled in: with three children, -1 becomes 0 and 99 becomes 3.
  children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
  child->parent_ = this;
  child->dispatch(Event::ADDED, {}, true);
  child->announceOnStage();
}

void Container::removeChild(Ref<DisplayObject> child, bool andDispose) {
  if (!child || child->parent_ != this) return;
  // A handler of these events may remove the child again; that inner call only does the removing.
  bool removedMeanwhile = false;
  // The outer call sets the flag and announces. If a handler removes the child, or moves it to
  // another container, that nested call takes the other branch and clears the flag, which tells
  // the outer one not to touch the child's new place.
  if (!std::exchange(child->leavingParent_, true)) {
    child->dispatch(Event::REMOVED, {}, true);
    if (child->leavingParent_) child->announceLeaving();
    removedMeanwhile = !child->leavingParent_;
  } else {
    child->announceLeaving();
    for (const auto& inner : child->children()) inner->announceLeaving();
    removedMeanwhile = child->parent_ != this;
  }
  if (!removedMeanwhile) {
    std::erase(children_, child);
    child->parent_ = nullptr;
    child->leavingParent_ = false;
    child->setOffStage();
  }
  if (andDispose) child->dispose();
}

Ref<DisplayObject> Container::removeChildAt(int index, bool andDispose) {
  auto child = getChildAt(index);
  removeChild(child, andDispose);
  return child;
}

void Container::removeChildren(bool andDispose) {
  for (const auto& child : children()) removeChild(child, andDispose);
}

Ref<DisplayObject> Container::getChildAt(int index) const {
  return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

Ref<DisplayObject> Container::getChildByName(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

int Container::getChildIndex(const Ref<DisplayObject>& child) const {
  const auto found = std::find(children_.begin(), children_.end(), child);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Ref<DisplayObject> Container::find(std::string_view path) const {
  const size_t slash = path.find('/');
  // For "a/b/c" this finds "a" and hands "b/c" on to it; without a slash the whole path is the
  // name. Among siblings of one name, the rearmost wins.
  auto first = getChildByName(path.substr(0, slash));
  if (slash == std::string_view::npos) return first;
  const auto inner = first.as<Container>();
  return inner ? inner->find(path.substr(slash + 1)) : nullptr;
}

DisplayObject& Container::child(std::string_view path) const {
  const auto found = find(path);
  if (!found) throwMissing(path);
  return *found;
}

MovieClip& Container::clip(std::string_view path) const { return child<MovieClip>(path); }

TextField& Container::text(std::string_view path) const { return child<TextField>(path); }

void Container::throwMissing(std::string_view path) const {
  const std::string what = fmt::format("\"{}\" has no \"{}\" of the kind asked for", name(), path);
  reportProblem(Problem::MissingArt, what);
  throw std::runtime_error(what);
}

void Container::setChildIndex(const Ref<DisplayObject>& child, int index) {
  const int from = getChildIndex(child);
  if (from < 0) return;
  auto moved = std::move(children_[from]);
  children_.erase(children_.begin() + from);
  // The index counts after the child is taken out: moving A to 2 in A, B, C leaves B, C and then
  // gives B, C, A.
  children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(moved));
}

void Container::swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second) {
  const int a = getChildIndex(first), b = getChildIndex(second);
  if (a >= 0 && b >= 0) std::swap(children_[a], children_[b]);
}

void Container::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& behind) {
  // A stable sort keeps children that compare equal in their order, so they do not swap depth from
  // one sort to the next.
  std::stable_sort(children_.begin(), children_.end(), [&](const auto& a, const auto& b) { return behind(*a, *b); });
}

DisplayObject* Container::hitTest(Point point) {
  if (!admitsTouch(point)) return nullptr;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    const Matrix matrix = (*child)->matrix();
    // A child scaled to nothing has no inverse matrix, so no point can be carried into its space.
    if (matrix.determinant() == 0) continue;
    DisplayObject* hit = (*child)->hitTest(matrix.inverted().apply(point));
    if (!hit) continue;
    // An inert container takes the touch itself. Otherwise the hit child gets it if it may, then
    // this container if enabled; failing both, the search goes on with the children behind.
    if (inert()) return this;
    if (mouseChildren_ && hit->isTouchTarget() && !hit->inert()) return hit;
    if (mouseEnabled()) return this;
  }
  return DisplayObject::hitTest(point);
}

void Container::dispose() {
  // Read before the base class marks this object as disposed. A second call then reaches only
  // children that are not disposed yet, such as ones added since.
  const bool again = disposed();
  // Children that are on their way off the stage hear of it before they lose their listeners.
  if (leavingStage_) {
    for (const auto& child : children()) child->announceLeaving();
  }
  DisplayObject::dispose();
  for (const auto& child : children()) {
    if (!again || !child->disposed()) child->dispose();
  }
}

void Container::paintContent(Painter& painter, const PaintState& state) {
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->paint(painter, state);
}

Rect Container::boundsUnder(const Matrix& matrix) const {
  Rect all = matrix.apply(contentBounds());
  // Each child is measured directly in the target space. Boxing it here first and turning that box
  // afterwards would give too large a result under rotation.
  for (const auto& child : children_) all = all.united(child->boundsUnder(child->matrix().then(matrix)));
  if (all.width == 0 && all.height == 0) return matrix.apply(Rect());
  return clipRect() ? all.intersection(matrix.apply(*clipRect())) : all;
}

}  // namespace tillora
