/*
 * Builds a search box out of coloured quads, a magnifier and a text input, and turns edits into
 * search events. The hint is ordinary text in the same input: it is taken out when the focus comes
 * and put back when the focus leaves an empty field. Both steps pass through the change handler
 * like typing does. The input's listeners therefore have to come off before the input is taken
 * down, whether for a rebuild or for disposal.
 */
#include "game/modules/common/SearchBar.h"

#include "game/gpu/GlintFactory.h"
#include "game/modules/common/Widgets.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/Utils.h"
#include "runtime/core/Text.h"
#include "runtime/ui/TextInput.h"

namespace tillora {
namespace {

constexpr double kTopStrip = 3;
constexpr Point kInputMargin(5, 2);  // From the magnifier and the box's edges.
constexpr double kTextInset = 4;

}  // namespace

SearchBar::SearchBar(double scale) : scale_(scale) { setName("SearchBar"); }

void SearchBar::setSearchTips(std::string_view tips) {
  // The same hint again leaves typed words alone. Before createSearch() the hint is merely stored,
  // and createInput() fills it in later.
  if (tips == searchTips_) return;
  searchTips_ = tips;
  if (input_) input_->setText(searchTips_);
}

void SearchBar::createSearch(double width, double height, double fontSize, uint32_t bgColor, uint32_t fontColor,
                             uint32_t topColor) {
  // Clears the earlier box, so that a second call does not stack a new one on top of it.
  removeInput();
  removeChildren(true);
  addChild(make<gpu::Quad>(width * scale_, height * scale_, bgColor));
  addChild(make<gpu::Quad>(width * scale_, kTopStrip * scale_, topColor));

  const auto magnifier = addChild(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("FangDaJingIcon")));
  magnifier->setPosition(scale_, scale_);
  Utils::uniformScaleDisplay(magnifier, height * scale_, false);
  // Read after the magnifier has been scaled, as its width decides where the input begins. With
  // the default size, a scale of 1 and a magnifier 40 wide, this is 160 by 40 at x 40, and the
  // input gets 150 by 36 at (45, 2).
  const Rect beside(magnifier->width(), 0, width * scale_ - magnifier->width(), height * scale_);
  createInput(beside.inflated(-kInputMargin.x * scale_, -kInputMargin.y * scale_), fontSize, fontColor);
}

void SearchBar::createInput(const Rect& area, double fontSize, uint32_t fontColor) {
  // The text is as dark as the box, so it lies on a sheet of paper.
  addChild(widgets::nineSlice("SearchInputBG", area.width, area.height))->setPosition(area.topLeft());

  input_ = addChild(
      make<ui::TextInput>(TextFormat{.font = EmbedFont::fontName, .size = fontSize * scale_, .color = fontColor}));
  input_->setName("searchInput");
  input_->setPosition(area.topLeft());
  input_->setSize(area.width, area.height);
  input_->field().setX(kTextInset * scale_);
  input_->field().setVerticalAlign(VerticalAlign::Center);
  input_->validate();
  // Comes before the listeners are added, so that building the box does not search for the hint.
  input_->setText(searchTips_);
  input_->addEventListener(Event::CHANGE, this, &SearchBar::onTextChanged);
  input_->addEventListener(TextField::FOCUS_IN, this, &SearchBar::onFocusIn);
  input_->addEventListener(TextField::FOCUS_OUT, this, &SearchBar::onFocusOut);
}

// Unheard, or losing the focus would search for the hint.
void SearchBar::removeInput() {
  if (!input_) return;
  input_->removeEventListeners(this);
  std::exchange(input_, nullptr)->removeFromParent(true);
}

void SearchBar::onFocusIn() {
  // Typed words that equal the hint are taken for it and cleared too.
  if (input_->text() == searchTips_) input_->setText("");
}

void SearchBar::onFocusOut() {
  if (input_->text().empty()) input_->setText(searchTips_);
}

void SearchBar::onTextChanged() {
  // " ro se " is sent as "rose". A field that has just been emptied sends nothing.
  if (std::string words = withoutWhiteSpace(input_->text()); !words.empty()) dispatch(EVENT_SEARCH, std::move(words));
}

void SearchBar::dispose() {
  removeInput();
  gpu::Sprite::dispose();
}

}  // namespace tillora
