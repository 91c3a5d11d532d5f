/*
 * Builds the two kinds of rows in the remote-mine hub and carries out what a press on them asks
 * for. A mine row turns its entry into one line of text, notes whether the mine is the player's
 * own, and on a tap asks the model for the visit data before it opens the occupation window. A
 * piece row draws its tiles, checks the stock when a button is pressed and sends the request. The
 * answer is then booked into the shared mine model, and the hub is told to refresh from it.
 */
#include "game/modules/mainscene/mine/scrolls/RemoteMinesRows.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/GltBmdClip.h"
#include "game/modules/common/GltDarwUtil.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/modules/mainscene/mine/remote/RemoteMineOccupationPanel.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr uint32_t kInk = EmbedFont::normalColor;
// The request type handed to getCompoundview() and compared with the type in its answer;
// onCompounded() treats every answer other than kCombined as an upgrade.
constexpr int kCombined = 1;
constexpr int kUpgraded = 2;

// Places and sizes here are unscaled. Code that sets a display object directly multiplies them by
// scale_, while addText(), addImage() and addButton() are handed them as they are.
constexpr Point kMineClipSize{300, 57};
constexpr double kMineClipTop = 6;
constexpr Point kMineTextPlace{-138, 21};
constexpr double kMineTextSize = 15;

constexpr Point kPieceSize{97, 122};
constexpr double kPieceStep = 110;
constexpr double kFirstPiece = 6;
constexpr double kPieceTop = 0;
constexpr double kPieceZoom = 1;
constexpr double kPieceButtonZoom = 0.7;

// A clip of the mine's art, drawn once into pictures at the screen scale, standing on its first frame.
Ref<GltBmdClip> rowClip(std::string_view symbol, double scale) {
  return make<GltBmdClip>(GltDarwUtil::parseRC(art::clip(symbol)), 24, false, scale);
}

}  // namespace

// ---- A remote mine.

RemoteMinesPanelScrollItemRenderer::RemoteMinesPanelScrollItemRenderer(Weak<DisplayObject> parentPanel,
                                                                       Weak<MineView> mineView, IFarmApplication& app,
                                                                       Ref<MineModel> mineModel)
    : MinePanelScrollItemRenderer(ROW_HEIGHT, std::move(parentPanel), std::move(mineView), app, std::move(mineModel)) {}

// `own` is cleared first, so it is also 0 when an unknown kind returns early. An entry whose
// cpTime is not positive counts as public and gets no countdown.
std::string RemoteMinesPanelScrollItemRenderer::mineText(const Value& entry, double now, uint32_t host, int& own) {
  own = 0;
  const Xml kind = MineCfg::getRemoteItemCfg(entry["mineId"].toInt());
  if (!kind) return {};
  std::string owner = "公开";
  std::string suffix;
  if (const double placed = entry["cpTime"].toNumber(); placed > 0) {
    // The time left is totalTime less the time since placing, never below 0: with totalTime 3600,
    // placed at 1000 and now 1600, 3000 remain. The cap of 4.0e9 on the next line keeps the value
    // within uint32_t, because converting a larger double would be undefined.
    const double left = std::max(0.0, kind.value("totalTime").toNumber() - (now - placed));
    suffix = "(" + MineModel::timeOthertData(static_cast<uint32_t>(std::min(left, 4.0e9))) + "后消失)";
    own = entry["uin"].toUint() == host ? 1 : 0;
    owner = own == 1 ? "自己" : "社团";
  }
  return kind.attribute("name") + "(" + owner + ") " + suffix;
}

void RemoteMinesPanelScrollItemRenderer::draw(const Value& item) {
  setName("remoteMine" + toText(double(index() + 1)));
  auto button = layer_->addChild(rowClip("remoteMinesKsItem", scale_));
  button->setName("KsBtn");
  button->setSize(kMineClipSize.x * scale_, kMineClipSize.y * scale_);
  button->setPosition(-kMineClipSize.x / 2 * scale_, kMineClipTop * scale_);
  button->addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& touch) {
    if (touch.ended() && touch.isOn(touch.currentTarget().as<DisplayObject>())) onOpen();
  });
  // mineText() also fills own_, which onOpen() later hands to the window.
  const std::string text = mineText(item, app_.serverTime(), mineModel_->hostUin(), own_);
  if (text.empty()) return;
  const Ref<GlintImageTextField> label = addText(text, kMineTextPlace, kMineTextSize, kInk, true);
  // The text lies over the clip and keeps its touches, so that only a touch on the clip itself opens the mine.
  auto cover = make<gpu::Quad>(label->width(), label->height());
  cover->setName("mineText");
  cover->setAlpha(0);
  cover->setPosition(label->x(), label->y());
  layer_->addChildAt(cover, layer_->getChildIndex(label));
}

// The window is built from both the tapped entry and the model's answer, so it can open only once
// getVisitView() has replied. A row without a map entry ignores the tap.
void RemoteMinesPanelScrollItemRenderer::onOpen() {
  const Value entry = data();
  if (!entry.isMap()) return;
  mineModel_->getVisitView(
      entry["uin"].toUint(), entry["mineId"].toInt(), weak(this, [this, entry](const Value& answer) {
        auto panel = make<RemoteMineOccupationPanel>(mineView_, parentPanel_, app_, mineModel_, entry, answer);
        panel->isMe = own_;
        showMinePopup(app_, panel);
      }));
}

// ---- A pair of map pieces.

RemoteMinesFragmentScrollItemRenderer::RemoteMinesFragmentScrollItemRenderer(Weak<DisplayObject> parentPanel,
                                                                             Weak<MineView> mineView,
                                                                             IFarmApplication& app,
                                                                             Ref<MineModel> mineModel)
    : MinePanelScrollItemRenderer(ROW_HEIGHT, std::move(parentPanel), std::move(mineView), app, std::move(mineModel)) {}

void RemoteMinesFragmentScrollItemRenderer::draw(const Value& item) {
  if (!item.isList()) return;
  setName("remoteMinesFragment" + toText(double(index() + 1)));
  for (int k = 0; k < 2 && k < static_cast<int>(item.size()); ++k) {
    const Value piece = item[k];
    // The centres are 6 and 116, so the 97 wide tiles start at -42.5 and 67.5 before scaling, with
    // a gap of 13 between them.
    const double centre = kFirstPiece + k * kPieceStep;
    auto tile = layer_->addChild(rowClip("remoteMinesSpItem", scale_));
    tile->setPosition((centre - kPieceSize.x / 2) * scale_, kPieceTop * scale_);
    tile->setTouchable(false);
    const Xml config = MineCfg::getItemCfg(piece["id"].toInt());
    // A piece without configuration or without a loaded texture loses only its picture; its count
    // and button are still drawn.
    if (config && FarmAssetsManager::findBatchTexture(config.attribute("resName"))) {
      addImage(config.attribute("resName"), {centre, kPieceTop + 42}, kPieceZoom, true);
    }
    addText("X" + toText(piece["num"].toNumber()), {centre, kPieceTop + 76}, 18, kInk, true, kPieceSize.x);
    const bool upgrading = mineModel_->UpgradeMapflag;
    // The button's name ends in the slot number k, which is how onPiece() learns which of the two
    // pieces was pressed.
    addButton(upgrading ? "升级" : "合成", {centre, kPieceTop + kPieceSize.y - 10}, kPieceButtonZoom,
              weak(this, &RemoteMinesFragmentScrollItemRenderer::onPiece))
        ->setName((upgrading ? "upgradeBtn" : "synthesisBtn") + toText(double(k)));
  }
}

// Reads the slot from the first digit of the button's name on: "synthesisBtn1" gives 1. The name
// must hold a digit, as substr() throws when none is found, and its prefix must hold none. The
// mode is read anew at the press, so a change of UpgradeMapflag needs a redraw for the captions to
// match.
void RemoteMinesFragmentScrollItemRenderer::onPiece(const Ref<MineCommonButton>& button) {
  const std::string& name = button->name();
  pressed_ = toInt(parseInt(name.substr(name.find_first_of("0123456789"))));
  const Value piece = data()[pressed_];
  if (!piece.isMap()) return;
  mineModel_->UpgradeMapflag ? upgrade(piece) : combine(piece);
}

// Only the id is captured for the confirmation, so a later change of the row's entry cannot switch
// the map being combined.
void RemoteMinesFragmentScrollItemRenderer::combine(const Value& piece) {
  if (piece["num"].toInt() < COMBINE_COUNT) return app_.showAlert("碎片数量不足。");
  const int id = piece["id"].toInt();
  const Xml kind = MineCfg::getRemoteItemCfg(id);
  if (!kind) return;
  auto alert = make<MineAlert>();
  alert->setMsg("           您是否要合成" + kind.attribute("name") + "？");
  alert->setOKCallback(weak(this, [this, id] { send(id, kCombined); }));
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
}

// The checks run from the top level over pieces to ingots, and the first that fails gives the only
// message. The top level is recognised by a '4' anywhere in the configured name, so renaming a map
// kind can change what may be upgraded.
void RemoteMinesFragmentScrollItemRenderer::upgrade(const Value& piece) {
  const int id = piece["id"].toInt();
  const Xml kind = MineCfg::getRemoteItemCfg(id);
  if (!kind) return;
  if (kind.attribute("name").find('4') != std::string::npos) return app_.showAlert("已经是最高级宝图了，无法合成。");
  if (piece["num"].toInt() < UPGRADE_COUNT) return app_.showAlert("碎片不足。");
  if (mineModel_->getHomeKd() < kind.value("mineIngot").toInt()) return app_.showAlert("铁锭不足。");
  // The question is asked only while l_alertHFlag is set. onCompounded() clears it, so cancelling
  // keeps the question for the next press.
  if (!mineModel_->l_alertHFlag) return send(id, kUpgraded);
  auto alert = make<MineAlert>();
  alert->setMsg("是否<font color='#ff0000'>升级</font>宝图（不再提示）？");
  alert->setOKCallback(weak(this, [this, id] { send(id, kUpgraded); }));
  FarmPopUpManager::showNativePopup(alert, "MineAlertH");
}

// The answer acts on the piece pressed, whatever the row shows by then.
void RemoteMinesFragmentScrollItemRenderer::send(int id, int type) {
  mineModel_->getCompoundview(id, type,
                              strong(this, [this, id](int answered, const Value&) { onCompounded(id, answered); }));
}

// Books the result locally. A combination takes 100 pieces, so 250 become 150, and enters the map
// as the player's own mine placed now. An upgrade takes 3 pieces and the configured ingots, so 5
// pieces become 2.
void RemoteMinesFragmentScrollItemRenderer::onCompounded(int id, int type) {
  mineModel_->l_alertHFlag = false;
  if (type == kCombined) {
    app_.showAlert("合成成功。");
    mineModel_->setItemNum(id, mineModel_->getItemNum(id) - COMBINE_COUNT);
    mineModel_->_remoteMinesList.set("self_mine", id);
    mineModel_->_remoteMinesList.set("self_cpTime", static_cast<int64_t>(app_.serverTime()));
  } else {
    app_.showAlert("升级成功。");
    const Xml kind = MineCfg::getRemoteItemCfg(id);
    mineModel_->setItemNum(id, mineModel_->getItemNum(id) - UPGRADE_COUNT);
    // The next level is taken to be id + 1, so the ids of successive levels must stay consecutive.
    mineModel_->setItemNum(id + 1, mineModel_->getItemNum(id + 1) + 1);
    mineModel_->_homeData.set("kd", mineModel_->getHomeKd() - (kind ? kind.value("mineIngot").toInt() : 0));
    if (const Ref<MineView> scene = mineView_.lock()) scene->refreshKuangDing();
  }
  // The refresh comes last, after the model holds the new counts. It is skipped if the panel is
  // gone or does not implement the hub's interface.
  const Ref<DisplayObject> panel = parentPanel_.lock();
  if (auto* hub = panel ? dynamic_cast<IRemoteMinesPanel*>(panel.get()) : nullptr) hub->refresh();
}

}  // namespace tillora
