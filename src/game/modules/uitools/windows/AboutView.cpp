/*
 * Lays out the about dialog from top to bottom: the version panel, the texts centred on it, and
 * then what suits the platform. On iOS that is a store button, for updating when the app is
 * outdated and for rating otherwise, with the user agreement link beneath it. Elsewhere an
 * outdated app gets a red notice, and a current one gets nothing more. Positions are design units
 * multiplied by the dialog's scale, and the texts share one box that is changed between calls, so
 * their order matters.
 */
#include "game/modules/uitools/windows/AboutView.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/uitools/windows/Versions.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/Utils.h"
#include "runtime/device/Settings.h"

namespace tillora {
namespace {

constexpr Point kSize(500, 330);
constexpr double kPanelTop = 84;
constexpr double kLatestBoxExtra = 100;
constexpr double kNoticeDrop = 50;
constexpr double kButtonTop = 258;
constexpr Point kBuildInset(8, 4);
constexpr double kLinkLift = 24;  // Clear of the wooden frame.
constexpr uint32_t kNoticeColor = 0xFF0000;

}  // namespace

AboutView::AboutView(IFarmApplication& app)
    : DialogViewBase({}, kSize.x, kSize.y, Consts::GLINT_SCREEN_SCALE), app_(app) {}

Ref<DisplayObject> AboutView::createTitle() { return widgets::picture("about.Label"); }

void AboutView::init() {
  DialogViewBase::init();
  setName("AboutView");
  const auto panel = addChild(widgets::picture("about.VersionBG"));
  // Scaled before it is placed, since both the centring and the box taken from its bounds need the
  // final size.
  panel->setScale(scale_);
  panel->setPosition((bg_->width() - panel->width()) / 2, kPanelTop * scale_);
  panel->setTouchable(false);

  Rect box = panel->bounds();
  addText("当前版本: Tillora v" + Consts::VERSION, 22, box, EmbedFont::normalColor);
  const auto build = addText("#" + toText(Consts::BUILD_NO), 12, box, EmbedFont::normalColor);
  // Replaces the centred place with the panel's bottom right corner. This has to follow addText,
  // because the label's width depends on its text.
  build->setPosition(Point(box.right() - build->width(), box.bottom() - build->height()) - kBuildInset * scale_);
  // Making the box 100 taller moves its centre down by 50, so this line lands 50 below the current
  // version, before scaling.
  box.height += kLatestBoxExtra * scale_;
  addText("最新版本: Tillora v" + latestVersion(), 18, box, EmbedFont::normalColor);

  if (MobileSystemUtil::isIOS()) {
    const Ref<DisplayObject> button = isAppOutdated() ? addStoreButton("about.UpdateVersion", Consts::APP_STORE_URL())
                                                      : addStoreButton("about.EvaluateForIOS", Consts::COMMENT_LINK());
    // The link is placed from the button's bottom edge, so the button must be in position first.
    addAgreementLink(button->bounds().bottom());
  } else if (isAppOutdated()) {
    // Moves the centre down by another 50, to 100 below that of the current version.
    box.y += kNoticeDrop * scale_;
    addText("有新版本可以下载。请到果仓下载最新版本。", 18, box, kNoticeColor);
  }
}

Ref<GlintImageTextField> AboutView::addText(const std::string& text, double size, const Rect& box, uint32_t color) {
  auto label = addChild(EmbedFont::createGlintImageTF(0, 0, scale_, size, color, {}, box));
  label->setAlign(TextAlign::Center);
  label->setText(text);
  return label;
}

Ref<DisplayObject> AboutView::addStoreButton(std::string_view symbol, const std::string& link) {
  const auto button = addChild(widgets::picture(symbol));
  button->setScale(scale_);
  button->setPosition((bg_->width() - button->width()) / 2, kButtonTop * scale_);
  // The link is copied into the callback, which outlives this call.
  registerButtonCallback(button, [&app = app_, link] {
    app.openURL(link);
    Debugger::log("click the comment link.", LogType::USER_ACTION);
  });
  return button;
}

// Midway between the button and the wooden frame, whose width grows faster than the dialog on a big screen.
void AboutView::addAgreementLink(double buttonBottom) {
  // The font size carries the scale itself, as the text is drawn into a texture that is not scaled
  // afterwards.
  const TextFormat format{.font = EmbedFont::fontName, .size = 22 * scale_, .color = EmbedFont::normalColor};
  const auto link = addChild(make<gpu::Image>(Utils::darwStrToTexture("<u>《Tillora》用户协议</u>", 0, 0, 1, format)));
  link->setName("agreementLink");
  // The space left is shared equally above and below the link. At scale 1, with the button ending
  // at 300, the background at 400 and a link 26 high, the top is (300 + 400 - 24 - 26) / 2 = 325,
  // which leaves 25 on either side.
  link->setPosition(widgets::wholeHalf(bg_->width() - link->width()),
                    std::floor((buttonBottom + bg_->bounds().bottom() - kLinkLift * scale_ - link->height()) / 2));
  link->addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& touch) {
    // Acts only when the touch ends, so one tap opens the page once.
    if (touch.ended()) app_.openURL(setting("links.user_agreement"), "_internal");
  });
}

void AboutView::closeView() {
  DialogViewBase::closeView();
  app_.showActivityEnter(true);
}

}  // namespace tillora
