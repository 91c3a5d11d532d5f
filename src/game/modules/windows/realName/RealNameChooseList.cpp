/*
 * Lays labelled cells out in a grid over a background and leaves it to a UIGroup to track the
 * selected one. A change in the group leads to onCellTapped, which stores the choice before
 * passing the event on, so listeners can read selectedData at once.
 */
#include "game/modules/windows/realName/RealNameChooseList.h"

#include "game/modules/common/UIGroup.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kCellGap = 3;
constexpr Point kFirstCell(6, 6);

}  // namespace

class RealNameChooseList::Cell final : public Sprite, public ISelectable {
 public:
  // With the children deaf to the mouse, a tap on the label targets the cell itself.
  Cell() : skin_(addChild(art::clip("realNameSys.RNRChooseListRender"))) { setMouseChildren(false); }

  const std::string& label() const { return skin_->text("labelT").text(); }
  void setLabel(std::string_view text) { skin_->text("labelT").setText(text); }
  void setSelected(bool selected) override { skin_->gotoAndStop(selected ? 2 : 1); }

 private:
  Ref<MovieClip> skin_;
};

void RealNameChooseList::init() {
  Sprite::init();
  skin_ = addChild(art::clip("realNameSys.RNRChooseList"));
  group_ = make<UIGroup>();
  group_->addEventListener(Event::CHANGE, this, &RealNameChooseList::onCellTapped);
}

void RealNameChooseList::setSize(double width, double height) { skin_->child("bgMc").setSize(width, height); }

// Replaces the cells, but an earlier choice stays in selectedData_ until the next tap.
void RealNameChooseList::setData(const std::vector<std::string>& labels, int columns) {
  // The group supplies the list of cells to remove, so it is emptied only afterwards.
  for (const auto& cell : group_->getItems()) removeChild(cell, true);
  group_->removeAllNodes();
  // Zero columns would make the divisions below undefined.
  columns = std::max(columns, 1);
  for (int index = 0; index < std::ssize(labels); ++index) {
    const auto cell = addChild(make<Cell>());
    cell->setLabel(labels[index]);
    // With 2 columns, index 3 lands in column 1 of row 1.
    cell->setPosition(kFirstCell + Point(index % columns * (cell->width() + kCellGap),
                                         index / columns * (cell->height() + kCellGap)));
    group_->addNode(cell);
  }
}

void RealNameChooseList::onCellTapped() {
  selectedData_ = Choice{group_->selectedNode().as<Cell>()->label(), group_->selectedIndex()};
  dispatch(Event::CHANGE);
}

}  // namespace tillora
