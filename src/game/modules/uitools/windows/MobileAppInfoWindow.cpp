/*
 * Puts the window together when it reaches the stage, whose size it needs for centring, and
 * disposes of its children when it leaves. The art clip serves as a template: it supplies the
 * background picture, the bounds of the buttons and the height of the version line. Transparent
 * sprites laid over the background take the place of the buttons and carry their names. Their
 * clicks bubble to one handler on the background, which picks the action by name.
 */
#include "game/modules/uitools/windows/MobileAppInfoWindow.h"

#include "game/app/Consts.h"
#include "game/debug/Debugger.h"
#include "game/gpu/BitmapSprite.h"
#include "game/gpu/BitmapTextField.h"
#include "game/mobile/CustomWebView.h"
#include "game/mobile/FeatureIntroduce.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/utils/AlignUtil.h"
#include "game/utils/EmbedFont.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

constexpr double kVersionSize = 20;
constexpr int kIntroductionPages = 5;
constexpr Rect kIntroductionExit(5112, 320, 568, 320);

// The background is drawn at the given scale, so the button's bounds are scaled to match: with a
// scale of 2, a button at (100, 40) sized 50 by 20 gives an area at (200, 80) sized 100 by 40. The
// fill has zero alpha, which gives the sprite a surface to hit without showing.
Ref<Sprite> touchArea(const DisplayObject& button, double scale) {
  const Rect box = button.bounds().scaled(scale, scale);
  auto area = make<Sprite>();
  area->setName(button.name());
  area->setPosition(box.topLeft());
  area->graphics().beginFill(0, 0).drawRect(0, 0, box.width, box.height).endFill();
  return area;
}

}  // namespace

void MobileAppInfoWindow::init() {
  Sprite::init();
  addEventListener(Event::ADDED_TO_STAGE, this, &MobileAppInfoWindow::build);
  addEventListener(Event::REMOVED_FROM_STAGE, this, [this] { removeChildren(true); });
}

void MobileAppInfoWindow::build() {
  // Building happens once per window, so an opener that wants it again makes a new one.
  removeEventListener(Event::ADDED_TO_STAGE, this, &MobileAppInfoWindow::build);
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const auto skin = art::clip("AppInfoWindowUI");
  skin->gotoAndStop(MobileSystemUtil::isIOS() ? "normal" : "android");

  const Ref<Sprite> background = addChild(make<BitmapSprite>(&skin->child("background"), scale));
  AlignUtil::moveToCenter(background, stage().stageWidth(), stage().stageHeight());
  background->addEventListener(MouseEvent::CLICK, this, &MobileAppInfoWindow::onClick);
  for (const char* name : {"closeBtn", "supportBtn", "versionInfoBtn"}) {
    background->addChild(touchArea(skin->child(name), scale));
  }
  // The spelling is a key shared by the art and onClick(), so it can change only in all places
  // together.
  if (MobileSystemUtil::isIOS()) background->addChild(touchArea(skin->child("appStroeBtn"), scale));

  const auto version = make<BitmapTextField>(EmbedFont::fontName, scale, kVersionSize, EmbedFont::normalColor);
  version->setText("当前版本: Tillora v" + Consts::VERSION);
  version->setPosition(AlignUtil::middle(background->width(), version->width()),
                       skin->child("appVersionText").bounds().y * scale);
  background->addChild(version);
}

void MobileAppInfoWindow::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "closeBtn") {
    close();
  } else if (name == "supportBtn") {
    CustomWebView::show(setting("links.support_forum"), &stage(), art::create("CloseButton_WebView"));
    close();
  } else if (name == "versionInfoBtn") {
    // The window stays open beneath the introduction; close() is handed over as the callback
    // instead of being called here.
    FeatureIntroduce::show(&stage(), weak(this, &MobileAppInfoWindow::close), kIntroductionPages, kIntroductionExit);
  } else if (name == "appStroeBtn") {
    device().openUrl(Consts::COMMENT_LINK());
    Debugger::log("click the comment link.", LogType::USER_ACTION);
    close();
  }
}

}  // namespace tillora
