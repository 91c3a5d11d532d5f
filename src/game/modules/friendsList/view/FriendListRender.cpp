/*
 * Draws a friend's card and redraws it when the list hands it a PlayerData. init builds the
 * children once, later ones on top, and setData then changes what they show. uin_ says whose card
 * it is: avatars and frames arrive through callbacks that remember the number they were asked for
 * and compare it with uin_ before drawing. A deletion goes from the button through a confirmation
 * to deleteFriend, which asks the server, corrects the model and has the bar rebuilt with
 * UPDATE_VIEW.
 */
#include "game/modules/friendsList/view/FriendListRender.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/Button.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/FriendDeleteView.h"
#include "game/modules/common/FriendService.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/friendsList/FriendListModel.h"
#include "game/modules/friendsList/view/FriendAvatars.h"
#include "game/modules/friendsList/view/FriendListView.h"
#include "game/modules/personinfo/HeadFrameData.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StringUtil.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {
namespace {

constexpr Point kBackgroundSize(94, 102);
constexpr uint32_t kOwnColor = 0xEEB549;
constexpr uint32_t kFriendColor = 0xDDB16B;
// Its many passes carry it beyond a head frame.
constexpr GlowFilter kShownFarmGlow{.color = 0xF16601, .blurX = 3, .blurY = 3, .strength = 3, .quality = 15};

constexpr Rect kAvatar(24, 26, 80, 80);
constexpr Rect kFrame(-15, -15, 160, 170);
constexpr double kFontSize = 16;
constexpr Rect kName(20, 0, 88, 24);
// The width is 128 - 22 - 32 = 74, so the right-aligned level ends at 106, 22 units short of the
// card's edge.
constexpr Rect kLevel(32, 88, FriendListRender::WIDTH - 22 - 32, 24);
constexpr Point kDeleteButton(100, 12);
constexpr double kDeleteButtonScale = 0.3;
constexpr Point kBadge(1, 10);

constexpr Point kStatusStrip(25, 119);
constexpr double kStatusStep = 26;
struct StatusIcon {
  const char* flag;
  const char* texture;
};
// An entry's place is its slot on the strip, from left to right at 25, 51 and 77. The table needs
// as many entries as statusIcons_ has.
constexpr StatusIcon kStatusIcons[] = {{PlayerData::STATUS_HARVEST, TextureConsts::FRIENDLIST_STATU1UI},
                                       {PlayerData::STATUS_PESTS, TextureConsts::FRIENDLIST_STATU3UI},
                                       {PlayerData::STATUS_WEEDS, TextureConsts::FRIENDLIST_STATU2UI}};
constexpr const char* kBadges[] = {TextureConsts::FRIENDLIST_RANKING1UI, TextureConsts::FRIENDLIST_RANKING2UI,
                                   TextureConsts::FRIENDLIST_RANKING3UI};

// Gives the image a new texture and makes it fill the area, whatever the texture's own size. The
// size is set after readjustSize, which would otherwise undo it.
void fill(gpu::Image& image, Ref<gpu::Texture> texture, const Rect& area) {
  image.setTexture(std::move(texture));
  image.readjustSize();
  image.setSize(area.width, area.height);
  image.setPosition(area.topLeft());
}

// Text stays on one line and shrinks to fit, so a long name can't spill onto the picture.
Ref<gpu::TextBox> label(const Rect& area, uint32_t color) {
  auto box = make<gpu::TextBox>(area.width, area.height, "", kFontSize, color);
  EmbedFont::useEmbedFont(box);
  box->setPosition(area.topLeft());
  box->setWordWrap(false);
  box->setShrinkToFit(true);
  return box;
}

// Works from the application and a copied number instead of a card, so it still deletes the right
// player when the card has moved on or is gone.
void deleteFriend(IFarmApplication& app, const std::string& uin) {
  app.showLoading();
  friends::request(
      app, friends::kServicePath, {{"act", "del"}}, friends::asHost(app, {{"fuin", uin}}),
      [&app, uin](const Value& answer) {
        app.hideLoading();
        if (!friends::succeeded(answer)) {
          // A refusal shows the server's own text if it sent one, else the stock message, and
          // leaves the friends as they are.
          return app.showAlert(answer["direction"].truthy() ? answer["direction"].toText() : friends::kBusy);
        }
        app.showAlert("删除成功！");
        // The friend is taken out before UPDATE_VIEW goes out, because the bar reads the friends
        // again as soon as it hears the event.
        make<FriendListModel>(app)->deleteFriendByUin(uin);
        FarmAssetsManager::playSound(Consts::SOUND_CLICK);
        app.dispatch(FriendListView::UPDATE_VIEW);
      });
}

}  // namespace

void FriendListRender::init() {
  ui::ItemRenderer::init();
  setSize(WIDTH, HEIGHT);
  background_ = addChild(make<gpu::Quad>(kBackgroundSize.x, kBackgroundSize.y));
  background_->setName("background");
  // Centres the background: (128 - 94) / 2 = 17 across and (135 - 102) / 2 = 16.5 down.
  background_->setPosition((Point(WIDTH, HEIGHT) - kBackgroundSize) * 0.5);
  avatar_ = addChild(make<gpu::Image>());
  avatar_->setName("avatar");
  frame_ = addChild(make<gpu::Image>());
  frame_->setName("headFrame");
  // The frame lies over the avatar and reaches past the card's edges, so it must let touches
  // through.
  frame_->setTouchable(false);
  addTexts();
  addDeleteButton();
  addStatusStrip();
}

void FriendListRender::addTexts() {
  const auto plate = addChild(widgets::image(TextureConsts::FRIENDLIST_LVUI));
  plate->setX((WIDTH - plate->width()) / 2);
  level_ = addChild(label(kLevel, EmbedFont::normalColor));
  level_->setAlign(TextAlign::Right);
  level_->setFilters({GlowFilter{.color = 0xFFFFFF, .blurX = 2, .blurY = 2, .strength = 4}});
  name_ = addChild(label(kName, 0xFFFFFF));
}

// The card and the list hear nothing of a touch on the button, so it selects nobody.
void FriendListRender::addDeleteButton() {
  const auto button = addChild(
      make<tillora::Button>(FarmAssetsManager::getBatchTexture(TextureConsts::REDUCEBTNICON, TextureScale::One)));
  button->setName("deleteFriendBt");
  button->setScale(kDeleteButtonScale);
  button->setPosition(kDeleteButton);
  button->addEventListener(TouchEvent::TOUCH, this, [](Event& touch) { touch.stopPropagation(); });
  button->addEventListener(tillora::Button::TRIGGERED, this, [this](Event& tap) {
    tap.stopPropagation();
    confirmDeletion();
  });
}

void FriendListRender::addStatusStrip() {
  addChild(widgets::image(TextureConsts::FRIENDLIST_NOSTATU))->setPosition(kStatusStrip);
  for (size_t slot = 0; slot < statusIcons_.size(); ++slot) {
    statusIcons_[slot] = addChild(widgets::image(kStatusIcons[slot].texture));
    statusIcons_[slot]->setPosition(kStatusStrip + Point(slot * kStatusStep, 0));
  }
}

void FriendListRender::setData(const Value& item) {
  const auto player = item.as<PlayerData>();
  // Anything else leaves the card showing its present player.
  if (!player) return;
  ui::ItemRenderer::setData(item);
  // Only a change of player renames the card, lets the old avatar go and loads a frame. The rest
  // is redrawn each time, since the level, status or rank of the same player may have changed.
  if (const std::string previous = std::exchange(uin_, player->uin); previous != uin_) {
    setName("friend" + uin_);
    FriendAvatars::shared().dropIfFull(previous);
    loadFrame(player->headFrame);
  }
  drawBackground(*player);
  level_->setText((Consts::COPYRIGHT_VERSION ? "等级:" : "Lv.") + std::to_string(player->lv()));
  drawName(player);
  drawStatus(*player);
  drawRank(player->sortId);
  drawAvatar();
}

void FriendListRender::drawBackground(const PlayerData& player) {
  // The glow marks the farm on show. It is worked out only when the card is drawn, so after a
  // change of farm both the old and the new card need a redraw.
  const bool isShown = app_.currentPlayer() && app_.currentPlayer()->uin == player.uin;
  background_->setColor(player.me ? kOwnColor : kFriendColor);
  background_->setFilters(isShown ? Filters{kShownFarmGlow} : Filters());
}

void FriendListRender::drawName(const Ref<PlayerData>& player) {
  // The literal text "null" counts as no name.
  if (!player->userName.empty() && player->userName != "null") {
    return name_->setText(StringUtil::formatName(player->userName));
  }
  // The number stands in until the nickname arrives.
  name_->setText(player->uin);
  app_.getFriendNick(strong(this,
                            [this, player](const Value& nicknames) {
                              if (!nicknames[player->uin].truthy()) return;
                              // The name is stored with the player even if the card has moved on,
                              // so the next card to show them needn't ask. The text changes only
                              // if this card still holds that player.
                              player->userName = nicknames[player->uin].toText();
                              if (data() == Value(player)) name_->setText(player->userName);
                            }),
                     {player->uin});
}

void FriendListRender::drawStatus(const PlayerData& player) {
  for (size_t slot = 0; slot < statusIcons_.size(); ++slot) {
    // A flag that is missing or isn't 1 hides its icon. The others keep their slots instead of
    // closing up.
    const auto flag = player.status.find(kStatusIcons[slot].flag);
    statusIcons_[slot]->setVisible(flag != player.status.end() && flag->second == 1);
  }
}

void FriendListRender::drawRank(int rank) {
  // The old badge goes before the rank is checked, so a card reused for a player outside the first
  // three shows none. Rank 2 takes kBadges[1].
  removeChild(std::exchange(badge_, nullptr), true);
  if (rank < 1 || rank > std::ssize(kBadges)) return;
  badge_ = addChild(widgets::image(kBadges[rank - 1]));
  badge_->setPosition(kBadge);
}

void FriendListRender::drawAvatar() {
  if (auto cached = FriendAvatars::shared().find(uin_)) return fill(*avatar_, std::move(cached), kAvatar);
  // The placeholder goes up at once, or the previous player's face would stay during the download.
  fill(*avatar_, FarmAssetsManager::getTexture(TextureConsts::FRIENDLIST_EMPTYHEAD), kAvatar);
  // The request may wait behind others in the queue. The weak callback doesn't hold the card for
  // it, and the copied number rejects a picture for a player no longer shown.
  FriendAvatars::shared().startLoadHeadQue(app_, uin_, weak(this, [this, uin = uin_](const Ref<BitmapData>& picture) {
                                             if (picture && uin == uin_) onAvatarLoaded(picture);
                                           }));
}

void FriendListRender::onAvatarLoaded(const Ref<BitmapData>& picture) {
  // The same texture is shown and cached, so a later card for this player finds it without a
  // download.
  const auto texture = gpu::Texture::fromBitmapData(*picture);
  fill(*avatar_, texture, kAvatar);
  FriendAvatars::shared().add(uin_, texture);
}

void FriendListRender::loadFrame(int frameId) {
  // Hidden until the picture arrives, so the last player's frame never surrounds the new face. If
  // no picture comes, the card goes without.
  frame_->setVisible(false);
  const Callback<const Ref<BitmapData>&> onPicture = weak(this, [this, uin = uin_](const Ref<BitmapData>& picture) {
    if (picture && uin == uin_) showFrame(picture);
  });
  app_.loadResource(HeadFrameData::pictureUrl(frameId), [onPicture](const Ref<Resource>& resource) {
    // A resource holds either encoded bytes, which are decoded first, or a finished bitmap. Both
    // ways end in onPicture and its check of the number.
    if (const Bytes* bytes = resource->bytes()) return BitmapData::decodeAsync(*bytes, onPicture);
    if (const auto bitmap = resource->bitmap()) onPicture(bitmap->bitmapData());
  });
}

void FriendListRender::showFrame(const Ref<BitmapData>& picture) {
  fill(*frame_, gpu::Texture::fromBitmapData(*picture), kFrame);
  frame_->setVisible(true);
}

// The card may show somebody else by the time the player agrees.
void FriendListRender::confirmDeletion() {
  // Kept so that dispose can close a question that is still open.
  confirmation_ = make<FriendDeleteView>(app_);
  confirmation_->agreeFunc = [&app = app_, uin = uin_] { deleteFriend(app, uin); };
  confirmation_->show();
}

void FriendListRender::dispose() {
  // With uin_ empty, an avatar or frame that arrives late no longer matches and isn't drawn.
  uin_.clear();
  if (const auto confirmation = std::exchange(confirmation_, nullptr)) confirmation->closeView();
  ui::ItemRenderer::dispose();
}

}  // namespace tillora
