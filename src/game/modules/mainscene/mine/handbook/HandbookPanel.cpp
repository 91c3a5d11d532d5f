/*
 * Builds the handbook window and fills its list from the model's answer. init() lays out the
 * paper, title, labels and an empty list, then asks for the handbook; onHandbook() joins the
 * configuration rows with what the answer says was sold and claimed. The claimed count is shared
 * state: onHandbook() sets it from the answer, and completebook() raises it by one without asking
 * again. Both write the same percent label, so init() has to create it, and the list, before the
 * request goes out.
 */
#include "game/modules/mainscene/mine/handbook/HandbookPanel.h"

#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"

namespace tillora {
namespace {

constexpr double kWidth = 680;
constexpr double kHeight = 510;
constexpr double kReportedWidth = 660;
constexpr double kReportedHeight = 440;
// The list's box, in the panel's own units: three rows of 120 under the headline.
constexpr double kListX = 26;
constexpr double kListY = 106;
constexpr double kListWidth = 620;
constexpr double kListHeight = 360;
// The paper stands around the list, centred on it across and with its lowest row clear of the border; the window,
// title plate included (it reaches 16 above the paper), still fits the lowest screens about the reported box.
constexpr double kBackX = kListX + kListWidth / 2 - kWidth / 2;
// The paper ends at -21 + 510 = 489, which is 23 below the list's end at 106 + 360 = 466.
constexpr double kBackY = -21;
constexpr double kTitleDrop = 16;
constexpr uint32_t kInk = 0x591806;

bool listed(const Value& list, int id) {
  for (const Value& entry : list.values()) {
    if (entry["id"].toInt() == id) return true;
  }
  return false;
}

}  // namespace

HandbookPanel::HandbookPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

std::string HandbookPanel::percentText(int claimed, int rows) {
  // Without this an empty configuration would divide by zero.
  if (rows <= 0) return {};
  // Rounded down, so a started but unfinished book does not read 100%: 7 of 9 gives 77%. The cast
  // keeps the division from being an integer one, which would give 0 until the last row.
  return toText(std::floor(double(claimed) / rows * 100)) + "%";
}

int HandbookPanel::rowCount() {
  // Ids have to run from 1 without a gap, because counting stops at the first missing one: rows 1,
  // 2 and 4 count as 2.
  int rows = 0;
  while (MineCfg::getHandbookCfg(rows + 1)) ++rows;
  return rows;
}

void HandbookPanel::init() {
  GlintMainViewBase::init();
  setName("HandbookPanel");
  const double s = _scale;
  initBackground(kWidth, kHeight, kBackX, kBackY);
  initImg(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.handBookTitle")),
          (kBackX + kWidth / 2) * s, (kBackY + kTitleDrop) * s, true);
  initCloseButtonAt(kBackX + kWidth - 20, kBackY + 14);
  addChild(mineLabel(kBackX + 40, kBackY + 56, 16, kInk))
      ->setText("矿产图鉴展示在开采过程中发现的稀有矿产,只要出售至少1次即可点亮");
  addChild(mineLabel(kBackX + 480, kBackY + 84, 18, kInk))->setText("完成度:");
  percent_ = addChild(mineLabel(kBackX + 556, kBackY + 84, 18, 0xc0392b));
  list_ = addChild(make<HandbookPanelScroll>(Ref<DisplayObject>(this), app_, mineModel_, Value::list(), kListWidth * s,
                                             kListHeight * s, kListX * s, kListY * s));
  list_->createList();
  mineModel_->getHandbook(weak(this, &HandbookPanel::onHandbook));
}

// Smaller than what is drawn: the paper starts at (-4, -21) and measures 680 by 510, so a layout
// that goes by these bounds does not see its overhang.
Rect HandbookPanel::boundsUnder(const Matrix& matrix) const {
  return matrix.apply(Rect{0, 0, kReportedWidth * _scale, kReportedHeight * _scale});
}

void HandbookPanel::onHandbook(const Value& answer) {
  const Value history = answer["history"];
  const Value book = answer["book"];
  const Ref<ui::ListCollection>& rows = list_->list()->dataProvider();
  // A later answer replaces the rows instead of adding to them.
  rows->removeAll();
  const int count = rowCount();
  for (int id = 1; id <= count; ++id) {
    const Xml row = MineCfg::getHandbookCfg(id);
    // The three ore flags look for item ids in "history", while "hasGet" looks for the row's own
    // id in "book".
    rows->addItem(Value::map({{"cfg", row.attributes()},
                              {"has1", listed(history, row.value("item1").toInt())},
                              {"has2", listed(history, row.value("item2").toInt())},
                              {"has3", listed(history, row.value("item3").toInt())},
                              {"hasGet", listed(book, id)}}));
  }
  claimed_ = book.isList() ? static_cast<int>(book.size()) : 0;
  percent_->setText(percentText(claimed_, count));
}

// Call it once for each claimed row. With 8 rows, going from 3 to 4 claimed moves the label from
// 37% to 50%.
void HandbookPanel::completebook() {
  ++claimed_;
  percent_->setText(percentText(claimed_, rowCount()));
}

}  // namespace tillora
