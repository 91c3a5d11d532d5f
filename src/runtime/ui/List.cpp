/*
 * Shows a collection through a small set of reused renderers. layOutContent() measures the first
 * tile and derives the grid; onContentMoved() then works out which indices are in view, frees the
 * renderers of the others and binds spare ones. An index_ of -1 marks a renderer as spare.
 * Collection events unbind the renderers whose items have shifted and ask for a new layout, while
 * selectedIndex_ is kept in step with its item.
 */
#include "runtime/ui/List.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Numbers.h"

namespace tillora::ui {
namespace {

// Scaled sizes are inexact, and a tile that misses by less than this still fits.
constexpr double kFitTolerance = 0.01;
// Keeps the steps above zero, since howManyFit() and indicesInView() divide by lengths made from
// them.
constexpr double kSmallestTile = 1;

// The last tile needs no gap after it, so one gap is added to the room: 320 with a step of 110 and
// a gap of 10 gives 330 / 110, or 3 tiles. At least 1 keeps tilesPerPage() from being zero.
int howManyFit(double room, double step, double gap) { return std::max(1, toInt((room + gap + kFitTolerance) / step)); }

}  // namespace

void List::setDataProvider(Ref<ListCollection> collection) {
  if (collection_) collection_->removeEventListeners(this);
  collection_ = std::move(collection);
  if (collection_) {
    collection_->addEventListener(ListCollection::ADD_ITEM, this, &List::onItemAdded);
    collection_->addEventListener(ListCollection::REMOVE_ITEM, this, &List::onItemRemoved);
    collection_->addEventListener(ListCollection::UPDATE_ITEM, this, &List::onItemUpdated);
    collection_->addEventListener(ListCollection::RESET, this, &List::onReset);
  }
  onReset();
}

void List::setItemRendererFactory(RendererFactory factory) {
  factory_ = std::move(factory);
  renderers_.clear();
  content().removeChildren(true);
  // The new factory's tiles may differ in size, so the next layout measures again.
  tileSize_.reset();
  invalidate();
}

void List::setGap(double gap) {
  gap_ = gap;
  invalidate();
}

void List::setSelectedIndex(int index) {
  if (index < 0 || index >= itemCount()) index = -1;
  if (std::exchange(selectedIndex_, index) == index) return;
  showSelection();
  dispatch(Event::CHANGE);
}

Value List::selectedItem() const { return collection_ ? collection_->getItemAt(selectedIndex_) : Value(); }

void List::scrollToDisplayIndex(int index, double seconds) {
  // Brings grid_ up to date before it is used below.
  validate();
  if (index < 0 || index >= itemCount()) return;
  const double start = index / grid_.tilesPerPage() * grid_.pageLength;
  // Without pages it goes no further than it must.
  const double earliest = start + grid_.pageLength - gap_ - pageLength();
  // With rows of 110, a gap of 10 and a view of 300, row 5 starts at 550 and earliest is 350. From
  // position 0 the list goes to 350, from 400 it stays, and from 600 it goes back to 550.
  scrollToPosition(isPaged() ? start : std::min(std::max(scrollPosition(), earliest), start), seconds);
}

Ref<ItemRenderer> List::rendererAt(int index) const {
  const auto found = std::ranges::find(renderers_, index, [](const auto& renderer) { return renderer->index(); });
  // Spare renderers all have index -1, so a search for -1 would find one; hence the test for a
  // negative index.
  return index < 0 || found == renderers_.end() ? nullptr : *found;
}

void List::dispose() {
  if (collection_) collection_->removeEventListeners(this);
  collection_ = nullptr;
  factory_ = nullptr;
  renderers_.clear();
  Scroller::dispose();
}

double List::layOutContent(Point pageSize) {
  if (itemCount() == 0 || !factory_) return 0;
  if (!tileSize_) {
    // Binding also lays the renderer out, so its bounds are those of a tile with its item.
    const Rect first = bindSpareRenderer(0)->bounds();
    tileSize_ = Point(first.width, first.height);
  }
  grid_.step = {std::max(tileSize_->x + gap_, kSmallestTile), std::max(tileSize_->y + gap_, kSmallestTile)};
  // Tiles that claim no width get a row each, with their origin on the centre line.
  grid_.columns = tileSize_->x > 0 ? howManyFit(pageSize.x, grid_.step.x, gap_) : 1;
  grid_.rows = isPaged() ? howManyFit(pageSize.y, grid_.step.y, gap_) : 1;
  // Centres the columns without the last one's gap: on a page of 340, three steps of 110 with a
  // gap of 10 leave 20, so left is 10.
  grid_.left = (pageSize.x - grid_.columns * (tileSize_->x + gap_) + gap_) / 2;
  grid_.pageLength = isPaged() ? pageLength() : grid_.step.y;
  // Rounds up: 7 items at 3 to a page give 6 / 3 + 1 = 3 pages.
  const int pages = (itemCount() - 1) / grid_.tilesPerPage() + 1;
  return pages * grid_.pageLength - (isPaged() ? 0 : gap_);
}

// Tiles that left the view are hidden rather than removed, because many tear themselves down when they leave the stage.
void List::onContentMoved() {
  std::erase_if(renderers_, [](const auto& renderer) { return renderer->disposed(); });
  const std::vector<int> inView = indicesInView();
  for (const auto& renderer : renderers_) {
    // Freeing these before any binding lets their tiles be reused instead of new ones being made.
    // The binary search relies on indicesInView() answering in ascending order.
    if (!std::ranges::binary_search(inView, renderer->index_)) renderer->index_ = -1;
  }
  for (const int index : inView) {
    // Binding runs the renderer's own code, which may dispose the list.
    if (disposed()) return;
    const Ref<ItemRenderer> bound = rendererAt(index);
    (bound ? bound : bindSpareRenderer(index))->setPosition(tilePosition(index));
  }
  for (const auto& renderer : renderers_) renderer->setVisible(renderer->index_ >= 0);
}

Point List::tilePosition(int index) const {
  const int page = index / grid_.tilesPerPage(), place = index % grid_.tilesPerPage();
  // With 3 columns and 2 rows, index 10 is place 4 of page 1, which is column 1 of row 1, counting
  // from 0.
  const Point inPage(grid_.left + place % grid_.columns * grid_.step.x, place / grid_.columns * grid_.step.y);
  const double pageStart = page * grid_.pageLength;
  return inPage + (direction() == Direction::Horizontal ? Point(pageStart, 0) : Point(0, pageStart));
}

std::vector<int> List::indicesInView() const {
  std::vector<int> indices;
  if (!tileSize_ || !(grid_.pageLength > 0)) return indices;
  // Narrowing the view a little at both ends leaves out tiles that merely touch its edge.
  const double from = scrollPosition() + kFitTolerance, to = scrollPosition() + pageLength() - kFitTolerance;
  const int firstPage = std::max(0, toInt(from / grid_.pageLength));
  for (int index = firstPage * grid_.tilesPerPage(); index < itemCount(); ++index) {
    // Later pages start further on still, so the search can end here.
    if (index / grid_.tilesPerPage() * grid_.pageLength >= to) break;
    const double start = along(tilePosition(index));
    if (start < to && start + along(grid_.step) > from) indices.push_back(index);
  }
  return indices;
}

Ref<ItemRenderer> List::bindSpareRenderer(int index) {
  const auto spare = std::ranges::find_if(renderers_, [](const auto& renderer) { return renderer->index_ < 0; });
  const Ref<ItemRenderer> renderer = spare != renderers_.end() ? *spare : addRenderer();
  bind(*renderer, index);
  return renderer;
}

Ref<ItemRenderer> List::addRenderer() {
  const Ref<ItemRenderer> renderer = factory_();
  renderer->owner_ = this;
  renderer->addEventListener(Button::TRIGGERED, this, &List::onRendererTriggered);
  renderers_.push_back(renderer);
  return content().addChild(renderer);
}

// An item that cannot be drawn spoils its own tile only.
void List::bind(ItemRenderer& renderer, int index) {
  renderer.index_ = index;
  renderer.setSelected(index == selectedIndex_);
  guarded("list item", [&] {
    renderer.setData(collection_->getItemAt(index));
    // Laid out now rather than at the next frame, because layOutContent() reads the bounds right
    // after binding.
    renderer.validate();
  });
}

void List::unbindFrom(int index) {
  for (const auto& renderer : renderers_) {
    // Items from this index on have moved by one or are gone, so their renderers are bound afresh
    // in the next layout; those before it keep theirs.
    if (renderer->index_ >= index) renderer->index_ = -1;
  }
  invalidate();
}

void List::showSelection() {
  // Goes through a copy, because setSelected() raises an event whose listeners may change
  // renderers_.
  for (const auto& renderer : std::vector(renderers_)) {
    renderer->setSelected(selectedIndex_ >= 0 && renderer->index_ == selectedIndex_);
  }
}

void List::onRendererTriggered(Event& event) {
  const int index = event.target().as<ItemRenderer>()->index();
  // The renderer may have become spare by now, in which case the tap selects nothing.
  if (index >= 0) setSelectedIndex(index == selectedIndex_ ? -1 : index);
}

// The selection stays with its item, so moving along with it is no change.
void List::onItemAdded(Event& event) {
  const int index = event.data.toInt();
  unbindFrom(index);
  // With item 2 selected, an insertion at 2 pushes it to 3, while one at 3 leaves it. Without a
  // selection, -1 is below any valid index.
  if (selectedIndex_ >= index) ++selectedIndex_;
}

void List::onItemRemoved(Event& event) {
  const int index = event.data.toInt();
  unbindFrom(index);
  if (selectedIndex_ > index) {
    --selectedIndex_;
  } else if (selectedIndex_ == index) {
    // The selected item itself is gone, so unlike the shift above this raises CHANGE.
    setSelectedIndex(-1);
  }
}

void List::onItemUpdated(Event& event) {
  // An item out of view needs nothing, as bind() fetches it from the collection when it comes into
  // view.
  if (const auto renderer = rendererAt(event.data.toInt())) bind(*renderer, renderer->index());
}

void List::onReset() {
  unbindFrom(0);
  rewind();
  setSelectedIndex(-1);
}

}  // namespace tillora::ui
