// A radio group of native display objects. It raises Event::CHANGE at every click on one of them and at every
// setSelectedIndex(), also when the selection stays the same.
#pragma once

#include <vector>

#include "runtime/display/DisplayObject.h"

namespace tillora {

// A node that shows its selection by itself. Of other nodes, a clip shows frame 2 when selected and frame 1 when not.
class ISelectable {
 public:
  virtual ~ISelectable() = default;
  virtual void setSelected(bool selected) = 0;
};

class UIGroup : public EventDispatcher {
 public:
  void addNode(const Ref<DisplayObject>& node);
  bool hasNode(const Ref<DisplayObject>& node) const { return indexOf(node) >= 0; }
  const std::vector<Ref<DisplayObject>>& getItems() const { return nodes_; }
  // Leaves the selection as it is.
  void removeNode(const Ref<DisplayObject>& node);
  // Leaves the selected index as it is.
  void removeAllNodes();
  void destory() { removeAllNodes(); }

  const Ref<DisplayObject>& selectedNode() const { return selectedNode_; }
  int selectedIndex() const { return selectedIndex_; }
  // Both ignore an index out of range. The second raises nothing and leaves the selected index as it is.
  void setSelectedIndex(int index);
  void justSetSelectedUI(int index);

 protected:
  virtual void setNodeSelected(const Ref<DisplayObject>& node, bool selected);

 private:
  int indexOf(const Ref<DisplayObject>& node) const;
  bool inRange(int index) const { return index >= 0 && index < std::ssize(nodes_); }
  void onNodeClicked(Event& click);

  std::vector<Ref<DisplayObject>> nodes_;
  Ref<DisplayObject> selectedNode_;
  int selectedIndex_ = 0;
};

}  // namespace tillora
