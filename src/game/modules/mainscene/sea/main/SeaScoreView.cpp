/*
 * Builds the result window of a round and keeps its luck cards in step with the model. A touch on
 * a card or on the button that turns all cards only calls turnCard on the model; nothing is
 * revealed at that moment. The cards change when the model raises FAN_PAI: onFanPai then reads
 * paiItems and fanPaiID, hands each item to a card with setData and turns it with open. The scores
 * and rewards start empty and are filled from outside through the setters, which need the fields
 * made by init.
 */
#include "game/modules/mainscene/sea/main/SeaScoreView.h"

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/TextureClip.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/DynamicIcon.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/SeaText.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/GameMathUtil.h"
#include "game/utils/StyleUtil.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr uint32_t kWhite = 0xffffff;
constexpr int kToolType = 3;
constexpr double kCardGap = 22;
constexpr double kAwardWidth = 80;
constexpr double kAwardHeight = 62;

// In design units of the 760 by 520 window.
constexpr Rect kLight(30, 40, 700, 150);
constexpr Rect kStrip(130, 200, 590, 66);
constexpr Rect kCardStrip(30, 272, 700, 162);

// The result can be null, so callers test the image before they place it.
Ref<gpu::Image> atlasImage(std::string_view name) {
  auto image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name, TextureScale::One));
  if (image) image->setTouchable(false);
  return image;
}

// The keys must stay the ones that SeaLuckCard::setData reads.
Value itemValue(const Farm_DataIFC::RspItem& item) {
  return Value::map({{"type", item.type}, {"id", item.id}, {"num", item.num}});
}

}  // namespace

// ---- A luck card.

void SeaLuckCard::init() {
  gpu::Sprite::init();
  TextureClip::Frames frames = FarmAssetsManager::getBatchTextures("sea.turn.card", TextureScale::One);
  // Without frames the card keeps a size of 0 and a null textureClip, which open checks for.
  if (frames.empty()) return;
  // The size is read here because the next step moves the frames into the clip.
  textureWidth = frames[0]->width();
  textureHeight = frames[0]->height();
  textureClip = addChild(make<TextureClip>(std::move(frames)));
  // Frame 1 is the card face down; open switches to frame 2.
  textureClip->seekAndStop(1);
  addChild(make<gpu::Quad>(textureWidth, textureHeight, 0))->setAlpha(0);
  tips = addChild(atlasImage("sea.turnCard.tips"));
  if (tips) sea::centerAt(*tips, {textureWidth / 2, textureHeight - tips->height()});
}

// Can be called again without harm: the card is set to its face each time, but the sparkle is made
// only once.
void SeaLuckCard::open() {
  if (tips) tips->setVisible(false);
  if (textureClip) textureClip->seekAndStop(2);
  if (starClip) return;
  TextureClip::Frames frames = FarmAssetsManager::getBatchTextures("sea.turn.card.star", TextureScale::One);
  if (frames.empty()) return;
  starClip = addChild(make<TextureClip>(std::move(frames), 6));
  starClip->setTouchable(false);
  starClip->setPosition((textureWidth - starClip->width()) / 2, (textureHeight - starClip->height()) / 2);
}

// The icon and both labels are created on the first call and reused after that, so a second item
// replaces the first. hasData marks the card as taken, and onFanPai skips such a card when it
// turns the rest.
void SeaLuckCard::setData(const Value& item) {
  if (item.isNone()) return;
  hasData = true;
  const DynamicIcon::ItemKey key{.id = item["id"].toInt(), .type = item["type"].toInt()};
  if (!itemIcon) {
    itemIcon = addChild(make<DynamicIcon>(nullptr, 64));
    itemIcon->setTouchable(false);
  }
  itemIcon->update(key, key.type == kToolType, weak(this, [this] {
                     // Scaling comes first, so that the icon is centred at its final size.
                     sea::fitTo(*itemIcon, 64);
                     sea::centerAt(*itemIcon, {textureWidth / 2, textureHeight / 2 + 4});
                   }));
  if (!nameLabel) nameLabel = addChild(sea::label(16, kWhite, 0x3a2208));
  nameLabel->setText(GameMathUtil::getItemName(key.type, key.id));
  sea::centerAt(*nameLabel, {textureWidth / 2, 24});
  if (!numLabel) numLabel = addChild(sea::label(18, kWhite, 0x3a2208));
  numLabel->setText("x" + std::to_string(item["num"].toInt()));
  // Placed after setText, because the width depends on the digits: the number keeps its right edge
  // 12 from the card's edge however long it gets.
  numLabel->setPosition(textureWidth - numLabel->width() - 12, textureHeight - numLabel->height() - 10);
  // Adding the sparkle again lifts it over the icon and labels, which matters when the card was
  // opened before it got its item.
  if (starClip) addChild(starClip);
}

void SeaLuckCard::dispose() {
  removeAllEventListeners();
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- A reward.

AwadItemElement::AwadItemElement(double w, double h, SeaAward item)
    : ItemElement(w, h, 1, false), type_(item.type), id_(item.id), num_(item.num) {}

void AwadItemElement::init() {
  ItemElement::init();
  icon = addChild(make<DynamicIcon>(nullptr, 48));
  icon->setTouchable(false);
  icon->update({.id = id_, .type = type_}, type_ == kToolType, weak(this, [this] {
                 sea::fitTo(*icon, 48);
                 sea::centerAt(*icon, {maxWidth / 2, maxHeight / 2});
               }));
  numLabel = addChild(sea::label(18, kWhite, 0x3a2208, "x" + std::to_string(num_)));
  numLabel->setPosition(maxWidth - numLabel->width(), maxHeight - numLabel->height());
}

// ---- The window.

SeaScoreView::SeaScoreView(double w, double h, double scale) : SeaDialog("得  分", w, h, scale) {}

void SeaScoreView::init() {
  SeaDialog::init();
  setName("SeaScoreView");
  // dispose takes this listener off again.
  _model->addEventListener(SeaModel::FAN_PAI, this, &SeaScoreView::onFanPai);

  getAllBtn = addChild(make<RefButton>("OrangeBtnBG", 240, 70, "全部抽取", "x40", 26));
  getAllBtn->setName("getAllBtn");
  getAllBtn->setPosition(maxWidth - 150, maxHeight - 54);

  bgRect = addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("sea.card.bg", TextureScale::One)));
  if (bgRect) {
    bgRect->setSize(kCardStrip.width, kCardStrip.height);
    bgRect->setPosition(kCardStrip.x, kCardStrip.y);
    bgRect->setTouchable(false);
  }
  lightBG = addChild(sea::clipImage("LightBG"));
  lightBG->setPosition(kLight.x, kLight.y);
  // The frame covers the strip and the light added so far; whatever is added after this call lies
  // over the frame.
  bringFrameToFront();

  highScoreTF = addChild(sea::label(32, 0x8a4a0a, 0xfff6d0, "0"));
  setHighScore(0);
  scoreTF = addChild(sea::label(90, 0xffd84a, 0x8a3a0a, "0"));
  setScore(0);
  hightScoreIcon = addChild(atlasImage("sea.score.High.icon"));
  if (hightScoreIcon) hightScoreIcon->setPosition(maxWidth - hightScoreIcon->width() - 50, 58);
  scoreLevel = addChild(atlasImage("sea.score.level_" + std::to_string(_model->scoreLevel)));
  if (scoreLevel) scoreLevel->setPosition(50, 54);

  auto title = addChild(sea::label(26, EmbedFont::normalColor, std::nullopt, "奖励:"));
  title->setBold(true);
  title->setText("奖励:");
  // The title ends 12 to the left of the strip, so with the strip at 130 its right edge is at 118.
  title->setPosition(kStrip.x - title->width() - 12, kStrip.y + (kStrip.height - title->height()) / 2);
  itemBG = addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("white.BG", TextureScale::One)));
  if (itemBG) {
    itemBG->setSize(kStrip.width, kStrip.height);
    itemBG->setPosition(kStrip.x, kStrip.y);
    itemBG->setTouchable(false);
  }
  awadLayer = addChild(make<gpu::Sprite>());
  awadLayer->setTouchable(false);

  double rowWidth = 0;
  for (int n = 1; n <= kCards; ++n) {
    auto card = addChild(make<SeaLuckCard>());
    card->cardID = n;
    card->setName("card" + std::to_string(n));
    cards[n] = card;
    // Overwritten on each pass, so the last card leaves the width of the whole row. Cards 100 wide
    // would give 5 * 100 + 4 * 22 = 588, and the row would start at 30 + (700 - 588) / 2 = 86.
    rowWidth = n * card->textureWidth + (n - 1) * kCardGap;
  }
  const double left = kCardStrip.x + (kCardStrip.width - rowWidth) / 2;
  for (const auto& [n, card] : cards) {
    card->setPosition(left + (n - 1) * (card->textureWidth + kCardGap),
                      kCardStrip.y + (kCardStrip.height - card->textureHeight) / 2);
  }
  addEventListener(TouchEvent::TOUCH, this, &SeaScoreView::onTouch);
}

// Centred again on each call, since the width of the text changes with the number of digits.
void SeaScoreView::setScore(uint32_t value) {
  scoreTF->setText(std::to_string(value));
  sea::centerAt(*scoreTF, {maxWidth / 2, kLight.y + kLight.height / 2 + 22});
}

void SeaScoreView::setHighScore(uint32_t value) {
  highScoreTF->setText("历史最高分: " + std::to_string(value));
  sea::centerAt(*highScoreTF, {maxWidth / 2, kLight.y + 32});
}

// Null leaves the rewards on show as they are, while an empty list clears them.
void SeaScoreView::setItem(const std::vector<SeaAward>* awads) {
  if (!awads) return;
  awadLayer->removeChildren(true);
  for (const SeaAward& award : *awads) {
    auto cell = awadLayer->addChild(make<AwadItemElement>(kAwardWidth, kAwardHeight, award));
    // The new cell is already counted by numChildren, so the third one lands at 2 * 80 = 160.
    cell->setX(awadLayer->numChildren() == 1 ? 0 : (awadLayer->numChildren() - 1) * kAwardWidth);
  }
  // The layer is moved as a whole to centre the row: three rewards take 240, which puts it at 130
  // + (590 - 240) / 2 = 305.
  const double row = std::ssize(*awads) * kAwardWidth;
  awadLayer->setPosition(kStrip.x + (kStrip.width - row) / 2, kStrip.y + (kStrip.height - kAwardHeight) / 2);
}

// Stops every touch here, also those that have not ended, and acts only on the end of one. The
// cards are tested before the button, and the first hit ends the search.
void SeaScoreView::onTouch(TouchEvent& touch) {
  touch.stopPropagation();
  if (!touch.ended() || !_model) return;
  for (const auto& [n, card] : cards) {
    if (touch.isOn(card)) return _model->turnCard(n);
  }
  if (touch.isOn(getAllBtn)) {
    // Cash equal to the price is enough. With less, the player gets the alert and the model is not
    // called.
    if (StageInstance::app->hostPlayerCash() < SeaModel::kAllCardsPrice) {
      StageInstance::app->showAlert("您的星钻不足,快去商店充值吧!");
      return;
    }
    // Card 0 with a second argument of 1 asks for all cards, as the numbers of real cards start at
    // 1.
    _model->turnCard(0, 1);
  }
}

// The number of items decides the case: one item belongs to the card fanPaiID, several are dealt
// to the cards that have none yet.
void SeaScoreView::onFanPai() {
  FarmAssetsManager::playSeaSoundEff("turnCard");
  const std::vector<Farm_DataIFC::RspItem>& items = _model->paiItems;
  if (items.empty()) return;
  if (items.size() == 1) {
    if (const auto found = cards.find(_model->fanPaiID); found != cards.end()) {
      found->second->setData(itemValue(items[0]));
      found->second->open();
    }
    return;
  }
  StyleUtil::disable(getAllBtn);
  size_t next = 0;
  // The map runs in order of card number. If card 2 already has its item and four arrive, they go
  // to cards 1, 3, 4 and 5. Should the items run out, the remaining cards are still turned, but
  // without an item.
  for (const auto& [n, card] : cards) {
    if (card->hasData) continue;
    if (next < items.size()) card->setData(itemValue(items[next++]));
    card->open();
  }
}

void SeaScoreView::dispose() {
  // Done before the base class is disposed, so that a later FAN_PAI does not reach a window that
  // is gone.
  if (_model) _model->removeEventListeners(this);
  SeaDialog::dispose();
}

}  // namespace tillora
