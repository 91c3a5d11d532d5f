/*
 * Builds one player's panel from design units scaled to the screen, and refills it from a player
 * record on each update(). Which bars exist depends on guest mode and on whose panel it is, so
 * couponBar_ and cashBar_ may be null. The portrait and the frame remember what was last asked
 * for, and are fetched again only when that changes. On the host's panel, touches raise
 * CLICK_CASH_BAR or open the picker, whose HEAD_FRAME_CHANGE leads back to loadFrame().
 */
#include "game/modules/personinfo/PersonInfo.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/HeadPic.h"
#include "game/modules/common/ResourceBars.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/personinfo/HeadFramePanelCtrl.h"
#include "game/services/resource/Resource.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StringUtil.h"
#include "runtime/display/Bitmap.h"

namespace tillora {
namespace {

constexpr Rect kBackground(2, 6, 93, 123);
constexpr Rect kPortrait(11, 16, 75, 75);
constexpr double kFrameSize = 140;
constexpr double kNameHeight = 26;
constexpr double kNameLift = 7;  // Clear of the background's lower rim.
constexpr double kNameSize = 16;
constexpr uint32_t kVipColor = 0xFF4500;

constexpr double kBarMargin = 12;  // Between the head and the bars.
constexpr double kBarGap = 8;
constexpr double kUpperRow = 28;  // The middles of the two rows of bars.
constexpr double kLowerRow = 74;

Rect onScreen(const Rect& box) { return box.scaled(Consts::GLINT_SCREEN_SCALE, Consts::GLINT_SCREEN_SCALE); }

}  // namespace

void PersonInfo::init() {
  gpu::Sprite::init();
  setName(isHost_ ? "hostPanel" : "visitedPanel");
  addHead();
  addBars();
  if (!isHost_) return;
  addEventListener(TouchEvent::TOUCH, this, &PersonInfo::onTouch);
  app_.addEventListener(HeadFramePanelCtrl::HEAD_FRAME_CHANGE, this,
                        [this] { loadFrame(app_.hostPlayer()->headFrame); });
}

void PersonInfo::addHead() {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const Rect background = onScreen(kBackground);
  addChild(widgets::nineSlice("personinfo.HeadUI", background.width, background.height))
      ->setPosition(background.topLeft());

  const Rect portrait = onScreen(kPortrait);
  portrait_ = addChild(make<HeadPic>(app_, toInt(portrait.width)));
  portrait_->setName("portrait");
  portrait_->setPosition(portrait.topLeft());

  frame_ = addChild(make<gpu::Image>());
  // Centres the frame on the portrait: the middle of that is (48.5, 53.5), so a frame of 140
  // starts at (-21.5, -16.5) in design units.
  frame_->setPosition(portrait.center() - Point(kFrameSize, kFrameSize) * (scale / 2));
  // The frame covers the portrait and would otherwise take the touches that open the picker.
  frame_->setTouchable(false);
  frame_->setVisible(false);

  // The background ends at 6 + 123 = 129, so the name box starts at 129 - 26 - 7 = 96.
  const Rect nameBox(kBackground.x, kBackground.bottom() - kNameHeight - kNameLift, kBackground.width, kNameHeight);
  nameText_ =
      addChild(EmbedFont::createGlintImageTF(0, 0, scale, kNameSize, EmbedFont::normalColor, {}, onScreen(nameBox)));
  nameText_->setAlign(TextAlign::Center);
  nameText_->setText("玩家名称");
}

void PersonInfo::addBars() {
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const bool guest = GuestModeManager::gi().guestMode();
  moneyBar_ = addChild(make<MoneyBar>());
  expBar_ = addChild(make<ExpBar>());
  if (!guest) couponBar_ = addChild(make<CouponBar>());
  if (guest || isHost_) cashBar_ = addChild(make<CashBar>());

  // Answers where the next bar of the row begins.
  const auto place = [scale](DisplayObject& bar, double x, double row) {
    bar.setPosition(std::round(x), std::round(row * scale - bar.height() / 2));
    return x + bar.width() + kBarGap * scale;
  };
  // The opposite of the test that makes the cash bar: in this branch there is none, but there is a
  // coupon bar; after it, cashBar_ can be used untested.
  if (!isHost_ && !guest) {
    // At the right edge the bars point into the screen, and there is no room beside the gold for the coupons.
    const double x = (kBackground.x - kBarMargin) * scale - moneyBar_->width();
    place(*moneyBar_, x, kUpperRow);
    place(*expBar_, x, kLowerRow);
    // A third row, as far below the second as that is below the first: 2 * 74 - 28 = 120.
    place(*couponBar_, x, 2 * kLowerRow - kUpperRow);
    return;
  }
  const double left = (kBackground.right() + kBarMargin) * scale;
  place(*expBar_, left, kLowerRow);
  double x = place(*moneyBar_, left, kUpperRow);
  // Each bar starts where the one before it ended, so without coupons the cash bar moves up beside
  // the money.
  if (couponBar_) x = place(*couponBar_, x, kUpperRow);
  place(*cashBar_, x, kUpperRow);
}

void PersonInfo::update(PlayerData& data) {
  showName(data);
  expBar_->setExp(data.exp);
  moneyBar_->setMoney(toText(data.money));
  if (couponBar_) couponBar_->setCoupon(toText(data.coupon));
  if (isHost_) {
    data.lumocash = std::max(data.lumocash, 0.0);
    cashBar_->setCash(toText(data.lumocash));
  }
  // The exchange stores the new uin and yields the old one, so the portrait is loaded only when
  // the player changes.
  if (std::exchange(portraitUin_, data.uin) != data.uin) portrait_->load(data.uin);
  loadFrame(data.headFrame);
}

void PersonInfo::showName(const PlayerData& data) {
  const Ref<PlayerData>& host = app_.hostPlayer();
  const bool vip = host && host->m_vip_s == 1 && host->userName == data.userName;
  nameText_->setColor(vip ? kVipColor : EmbedFont::normalColor);
  nameText_->setText(StringUtil::formatName(data.userName));
}

void PersonInfo::loadFrame(int id) {
  // Asks once for each change of id; the old picture stays on show until the new one is ready.
  if (std::exchange(frameId_, id) == id) return;
  app_.loadResource(HeadFrameData::pictureUrl(id), weak(this, [this, id](const Ref<Resource>& resource) {
                      // Answers can overtake each other: if 5 was asked for while 3 was loading,
                      // the picture of 3 is dropped.
                      if (frameId_ != id) return;
                      const auto picture = resource->bitmap();
                      // Forgets the id, so that the next update() tries again; otherwise the test
                      // at the top would stop it.
                      if (!picture) return frameId_.reset();
                      const double side = kFrameSize * Consts::GLINT_SCREEN_SCALE;
                      frame_->setName("frame_" + toText(id));
                      frame_->setTexture(gpu::Texture::fromBitmapData(*picture->bitmapData()));
                      frame_->readjustSize();
                      frame_->setSize(side, side);
                      frame_->setVisible(true);
                    }));
}

void PersonInfo::setCashBarVisible(bool value) {
  if (cashBar_) cashBar_->setVisible(value);
}

int PersonInfo::level() const { return expBar_->level(); }

void PersonInfo::onTouch(TouchEvent& touch) {
  if (touch.endedOn(cashBar_)) {
    dispatch(CLICK_CASH_BAR, {}, true);
  } else if (touch.endedOn(portrait_)) {
    // Held so that dispose() can close it.
    picker_ = make<HeadFramePanelCtrl>(app_);
    picker_->show();
  }
}

void PersonInfo::dispose() {
  app_.removeEventListeners(this);
  if (auto picker = std::exchange(picker_, nullptr)) picker->closeView();
  gpu::Sprite::dispose();
}

}  // namespace tillora
