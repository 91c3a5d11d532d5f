/*
 * Keeps one node of a list selected and shows that on all of them. A click is turned into an index
 * and then takes the same path as setSelectedIndex(), which updates the nodes, stores the index
 * and raises the change.
 */
#include "game/modules/common/UIGroup.h"

#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

int UIGroup::indexOf(const Ref<DisplayObject>& node) const {
  const auto found = std::find(nodes_.begin(), nodes_.end(), node);
  return found == nodes_.end() ? -1 : static_cast<int>(found - nodes_.begin());
}

void UIGroup::addNode(const Ref<DisplayObject>& node) {
  // A second listener on the same node would raise the change twice for one click.
  if (hasNode(node)) return;
  nodes_.push_back(node);
  node->addEventListener(MouseEvent::CLICK, this, &UIGroup::onNodeClicked);
}

void UIGroup::removeNode(const Ref<DisplayObject>& node) {
  if (!hasNode(node)) return;
  node->removeEventListeners(this);
  nodes_.erase(nodes_.begin() + indexOf(node));
}

void UIGroup::removeAllNodes() {
  for (const auto& node : std::exchange(nodes_, {})) node->removeEventListeners(this);
  selectedNode_ = nullptr;
}

// Uses the node that listens, as the click may have landed on something inside it.
void UIGroup::onNodeClicked(Event& click) { setSelectedIndex(indexOf(click.currentTarget().as<DisplayObject>())); }

void UIGroup::setSelectedIndex(int index) {
  if (!inRange(index)) return;
  // Nodes and index are both updated before the event, so listeners read the new selection.
  justSetSelectedUI(index);
  selectedIndex_ = index;
  dispatch(Event::CHANGE);
}

void UIGroup::justSetSelectedUI(int index) {
  if (!inRange(index)) return;
  selectedNode_ = nodes_[index];
  // The chosen node is cleared too and set again afterwards, even if it was selected already.
  for (const auto& node : nodes_) setNodeSelected(node, false);
  setNodeSelected(selectedNode_, true);
}

void UIGroup::setNodeSelected(const Ref<DisplayObject>& node, bool selected) {
  // Asked first, so a clip that implements ISelectable decides its own look. A node of neither
  // kind is left unchanged.
  if (auto* selectable = dynamic_cast<ISelectable*>(node.get())) {
    selectable->setSelected(selected);
  } else if (const auto clip = node.as<MovieClip>()) {
    clip->gotoAndStop(selected ? 2 : 1);
  }
}

}  // namespace tillora
