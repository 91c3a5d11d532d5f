/*
 * Pages through `_data`, turning each entry into a line of text. show() counts the pages first,
 * then hides all rows and lets refresh() reveal those that the page fills; a page turn repeats the
 * last two steps.
 */
#include "game/modules/mainscene/dreamaren/DreamyArenaMinerAttributeDescribeView.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {

void DreamyArenaMinerAttributeDescribeView::init() {
  DreamyArenaViewBase::init();
  initPanel(art::clip("AttributeDescribeView"));
}

std::string DreamyArenaMinerAttributeDescribeView::lineText(const Value& line) {
  if (!line.isMap()) return line.textOr();
  // The name holds a backslash and an "n" as two characters, which are dropped to keep the line
  // whole.
  const std::string name = replaceAll(line["showName"].textOr(), "\\n", "");
  // Type 1 counts in tenths of a percent: 125 reads "+12.5%".
  if (line["valueType"].toInt() == 1) return name + "+" + toText(line["attrValue"].toNumber() / 10) + "%";
  return name + "+" + line["attrValue"].textOr();
}

void DreamyArenaMinerAttributeDescribeView::show() {
  DreamyArenaViewBase::show();
  reset();
  hideRows();
  refresh();
}

void DreamyArenaMinerAttributeDescribeView::reset() {
  page_ = 1;
  const int count = static_cast<int>(_data.size());
  // 12 lines give 3 pages. An empty list still has one page, with no rows on it.
  pageCount_ = count > ROWS ? static_cast<int>(std::ceil(count / static_cast<double>(ROWS))) : 1;
  view->child("leftBtn").setVisible(count > ROWS);
  view->child("rightBtn").setVisible(count > ROWS);
}

void DreamyArenaMinerAttributeDescribeView::hideRows() {
  for (int r = 1; r <= ROWS; ++r) view->child("describe" + toText(r)).setVisible(false);
}

void DreamyArenaMinerAttributeDescribeView::refresh() {
  clampPage(page_, pageCount_);
  const int count = static_cast<int>(_data.size());
  // Page 3 of 12 lines shows min(5, 12 - 10) = 2 rows. Rows count from 1 and the list from 0, so
  // its first row is entry 10.
  const int shown = std::min(ROWS, count - (page_ - 1) * ROWS);
  for (int r = 1; r <= shown; ++r) {
    auto& row = view->child<Container>("describe" + toText(r));
    row.setVisible(true);
    row.text("attributeT").setText(lineText(_data[(page_ - 1) * ROWS + r - 1]));
  }
}

void DreamyArenaMinerAttributeDescribeView::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "leftBtn" || name == "rightBtn") {
    // May step past either end; refresh() passes page_ through clampPage() before using it.
    page_ += name == "leftBtn" ? -1 : 1;
    hideRows();
    return refresh();
  }
  DreamyArenaViewBase::onClick(click);
}

}  // namespace tillora
