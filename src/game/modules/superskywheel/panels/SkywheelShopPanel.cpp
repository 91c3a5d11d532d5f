/*
 * Sells packs of rolls. Labels are drawn from the configuration, while buy takes a pack's amount
 * and cost from the model. A player who can pay starts one request at a time, whose reply lands in
 * onBought or onBuyFailed; any other is sent to the shop while this panel closes. Opening is
 * reported once, after the pop-in.
 */
#include "game/modules/superskywheel/panels/SkywheelShopPanel.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/debug/Debugger.h"
#include "game/gpu/BitmapTextField.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/model/PlayerData.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Xml.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

constexpr char kFailed[] = "网络通信异常，请稍候再试。";
constexpr char kShort[] = "您的星钻不足，请先充值。";
constexpr int kAndroidCode = 140001;
constexpr int kOtherCode = 130001;

// Look and place of one kind of label: x is the first column's position and step the distance to
// the next.
struct Label {
  double size;
  uint32_t color;
  uint32_t glow;
  double blur;
  int strength;
  double x, step, y;
};

constexpr Label kRolls{26, 0xFFFFFF, 0x000000, 3, 2, -240, 215, -130};
constexpr Label kCount{28, EmbedFont::normalColor, 0xFFFFFF, 5, 10, -200, 210, -2};
constexpr Label kCost{28, 0xED6C10, 0xFFFFFF, 5, 10, -268, 215, 54};

Ref<BitmapTextField> label(const Label& style, int column, const std::string& text) {
  auto field = make<BitmapTextField>(EmbedFont::fontName, 1, style.size, style.color);
  field->setGlow(style.glow, style.blur, style.strength, 1);
  field->setMultiline(false);
  field->setText(text);
  if (field->bitmap()) field->bitmap()->setSmoothing(true);
  // In column 2 a kRolls label stands at -240 + 2 * 215 = 190.
  field->setPosition(style.x + style.step * column, style.y);
  return field;
}

}  // namespace

void SkywheelShopPanel::init() {
  m_skinUI = addChild(art::clip("PayPanel"));
  SkyWheelBasePanel::init();
  drawLabels();
  shopping_ = false;
  tweenDisplayObject(m_skinUI->find("skin"), 0);
}

void SkywheelShopPanel::drawLabels() {
  const Xml section = Addon::xml().child("skywheelshop");
  // Without the configuration section the panel still opens, only without these labels.
  if (!section) return;
  auto& skin = m_skinUI->child<Container>("skin");
  int column = 0;
  // Columns follow the order of the nodes, so that order has to agree with the pack numbers the
  // model uses.
  for (const Xml& node : section.children("node")) {
    const std::string num = node.attribute("num");
    skin.addChild(label(kRolls, column, num + "次"))->setName("packRolls" + std::to_string(column));
    skin.addChild(label(kCount, column, "X" + num));
    skin.addChild(label(kCost, column, node.attribute("cost")))->setName("packCost" + std::to_string(column));
    ++column;
  }
}

void SkywheelShopPanel::onPopInComplete() {
  // Keeps the opening from being recorded twice for the same panel.
  if (std::exchange(reported_, true)) return;
  EventRecorder::startARequest(EventRecorder::UIWINDOW_OPEN);
  EventRecorder::recordUIWinOpenEvent(EventRecorder::UIWINDOW_OPEN,
                                      MobileSystemUtil::isAndroid() ? kAndroidCode : kOtherCode);
}

void SkywheelShopPanel::onClickTarget(const std::string& name) {
  if (name == "skywheelBuyPanelBackBtn") return;
  constexpr std::string_view kBuy = "skywheelBuyBtn";
  if (name.starts_with(kBuy)) {
    click();
    // Button names count from 1 and packs from 0, so skywheelBuyBtn2 buys pack 1. The conversion
    // relies on digits after the prefix.
    return buy(std::stoi(name.substr(kBuy.size())) - 1);
  }
  if (name == "skywheelBuyPanelCloseBtn") {
    click();
    if (auto panels = m_fatherPanels.lock()) panels->showOneAgainPanel();
  }
}

void SkywheelShopPanel::buy(int pack) {
  if (!m_model) return;
  const auto offer = m_model->getLotteryWheelShopInfo(pack);
  if (!offer) return Debugger::log("The wheel's roll shop has no pack " + std::to_string(pack));
  // A request is still waiting for its reply, so further taps must not buy again.
  if (shopping_) return;
  const auto& host = app().hostPlayer();
  // A balance equal to the cost is enough. Without a player the purchase counts as unaffordable
  // and leads to the shop.
  if (host && host->lumocash >= offer->cost) {
    shopping_ = true;
    // onBought takes no argument, so the amount is kept here for its message. shopping_ prevents
    // another pack from overwriting it before the reply.
    buying_ = offer->num;
    m_model->requestBuySkyWheelLotteryTimes(offer->num, weak(this, &SkywheelShopPanel::onBought),
                                            weak(this, &SkywheelShopPanel::onBuyFailed));
    return;
  }
  IFarmApplication& game = app();
  if (!game.getModule(Consts::MODULE_SHOP)) game.loadModule(Consts::MODULE_SHOP);
  game.showShop("-1", false);
  game.showAlert(kShort);
  // Passing true keeps this close from bringing back the wheel's close button while the shop is
  // showing.
  if (auto panels = m_fatherPanels.lock()) panels->closeCurrentPanel(true);
}

void SkywheelShopPanel::onBought() {
  // Cleared before the teardown check, so the flag is reset whatever state the panel is in.
  shopping_ = false;
  if (tornDown()) return;
  app().showAlert("您成功购买了" + std::to_string(buying_) + "次机会。");
  if (auto panels = m_fatherPanels.lock()) panels->showOneAgainPanel();
}

void SkywheelShopPanel::onBuyFailed() {
  shopping_ = false;
  if (tornDown()) return;
  // The panel stays open, so the player can try again.
  app().showAlert(kFailed);
}

}  // namespace tillora
