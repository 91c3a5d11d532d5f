/*
 * Lays out the handbook's prizes as two grids of cells, one for each ring. Nothing is drawn until
 * the pop-in ends; then the list comes from the model if it is already loaded, or is requested
 * first. Every path ends in draw, which rebuilds the icon container from the model's current list.
 */
#include "game/modules/superskywheel/panels/SkywheelHandbookPanel.h"

#include "game/modules/superskywheel/SuperSkywheelAssets.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"
#include "game/utils/StyleUtil.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kPictureScale = 0.6;
constexpr Point kPicturePlace{10, 10};
constexpr double kRowStep = 82;
constexpr double kTop = 125;
constexpr double kInnerLeft = 100, kInnerStep = 113;
constexpr double kOuterLeft = 388, kOuterStep = 91;
constexpr int kInnerColumns = 2, kOuterColumns = 3;
constexpr double kCountDrop = 10;

}  // namespace

void SkywheelHandbookPanel::init() {
  m_skinUI = addChild(art::clip("HandbookPanel"));
  SkyWheelBasePanel::init();
  icons_ = addChild(make<Sprite>());
  icons_->setName("handbookIcons");
  tweenDisplayObject(m_skinUI->find("skin"), 0);
}

void SkywheelHandbookPanel::onPopInComplete() {
  // One request per panel, even if the pop-in reports completion again.
  if (std::exchange(asked_, true) || !m_model) return;
  if (m_model->isInitHandBookList()) return draw();
  // Success and failure both lead to draw, so a failed request still fills in the team names and
  // whatever the model's list holds.
  m_model->requestSkyWheelHandbook(weak(this, &SkywheelHandbookPanel::draw), weak(this, &SkywheelHandbookPanel::draw));
}

void SkywheelHandbookPanel::draw() {
  // The reply may arrive after the panel has been torn down.
  if (tornDown() || !m_model || !m_skinUI) return;
  auto& skin = m_skinUI->child<Container>("skin");
  skin.text("inTxt").setText(m_model->inTeamName());
  skin.text("outTxt").setText(m_model->outTeamName());
  icons_->removeChildren(true);
  int inner = 0, outer = 0;
  for (const auto& gift : m_model->getHandBookList()) {
    auto cell = art::clip("HandbookIcon");
    auto picture = m_asset->getItemIcon(gift->type, gift->id);
    picture->setScale(kPictureScale);
    picture->setPosition(kPicturePlace);
    // Index 0 puts the picture beneath the cell's own children, so the count stays readable on
    // top.
    cell->addChildAt(picture, 0);
    if (gift->from == 1) {
      // Cells fill row by row. The fourth inner prize has index 3, so column 1 and row 1, which
      // gives x 213 and y 207.
      cell->setPosition(kInnerLeft + (inner % kInnerColumns) * kInnerStep, kTop + (inner / kInnerColumns) * kRowStep);
      ++inner;
    } else {
      // Any origin other than 1 lands here. The fifth outer prize has index 4, so column 1 and row
      // 1, which gives x 479 and y 207.
      cell->setPosition(kOuterLeft + (outer % kOuterColumns) * kOuterStep, kTop + (outer / kOuterColumns) * kRowStep);
      ++outer;
    }
    TextField& count = cell->text("numTxt");
    count.setText("X" + std::to_string(gift->num));
    // Set after the text and the picture's scale, because both heights enter into the position.
    count.setY(picture->height() - count.height() + kCountDrop);
    if (gift->num <= 0) picture->setFilters(StyleUtil::getDisableFilter());
    cell->setName("handbookCell" + std::to_string(gift->id));
    icons_->addChild(cell);
  }
}

void SkywheelHandbookPanel::onClickTarget(const std::string& name) {
  if (name != "hbcloseBtn") return;
  click();
  if (auto panels = m_fatherPanels.lock()) panels->showOneAgainPanel();
}

void SkywheelHandbookPanel::destory() {
  if (icons_) std::exchange(icons_, nullptr)->removeFromParent(true);
  SkyWheelBasePanel::destory();
}

}  // namespace tillora
