/*
 * Builds a card for one won prize and, on sharing, renders it into a small image file.
 * setShareInfo finds the prize in the handbook, starts loading its picture and adds the caption;
 * onPicture adds the picture whenever it arrives. The buttons work in two stages: the first choice
 * reveals two share targets, and both of those run shareToParlo. A successful save raises the
 * shared tally that later decides whether a prize is offered for sharing.
 */
#include "game/modules/superskywheel/panels/SkywheelSharePanel.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/debug/Debugger.h"
#include "game/gpu/BitmapTextField.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"
#include "game/services/resource/Resource.h"
#include "game/utils/BmpSaveToFileUtils.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Xml.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/storage/File.h"

namespace tillora {
namespace {

constexpr double kPictureScale = 0.8;
constexpr Point kPicturePlace{220, 200};
constexpr double kCaptionY = 150;
constexpr double kBandLeft = 191;
constexpr double kBandWidth = 360;
constexpr double kCardScale = 0.2;
constexpr Point kCardCorner{13, 7};

// The card's parts and when each pops in, in milliseconds.
constexpr std::pair<const char*, double> kCardPops[] = {{"rc7", 0},   {"rc6", 200}, {"rc1", 200}, {"rc2", 400},
                                                        {"rc3", 500}, {"rc4", 600}, {"rc5", 700}};
constexpr const char* kFirstButtons[] = {"swCancelshareBtn", "swGoshareBtn", "swCloseshareBtn"};
constexpr double kButtonDelay = 2.5;

}  // namespace

void SkywheelSharePanel::init() {
  m_skinUI = addChild(art::clip("SharePanel"));
  SkyWheelBasePanel::init();
  Container& card = m_skinUI->child<Container>("shareRc");
  // These buttons, the frame and rc8 belong to the second stage and appear once swGoshareBtn is
  // tapped.
  for (const char* hidden : {"swShareToFriendsBtn", "swShareToLineBtn"}) m_skinUI->child(hidden).setVisible(false);
  card.child("frameRc").setVisible(false);
  card.child("rc8").setVisible(false);
  if (MobileSystemUtil::isIOS()) {
    // On iOS the configuration decides whether sharing is offered. Without it only the close
    // button is left of the first three.
    const bool offered = Addon::xml().child("skywheelGifts").value("share").toInt() == 1;
    m_skinUI->child("swCancelshareBtn").setVisible(offered);
    m_skinUI->child("swGoshareBtn").setVisible(offered);
  }
  for (const auto& [part, delay] : kCardPops) tweenDisplayObject(card.find(part), delay);
  for (const char* button : kFirstButtons) tweenDisplayObject(m_skinUI->find(button), kButtonDelay);
}

void SkywheelSharePanel::setShareInfo(int id, int from) {
  if (!m_model) return;
  for (const auto& gift : m_model->getHandBookList()) {
    // Both id and ring must match, as the caption names the team of that ring.
    if (gift->id == id && gift->from == from) {
      prize_ = gift;
      break;
    }
  }
  // The panel stays open without picture or caption, and shareToParlo then saves nothing because
  // prize_ is empty.
  if (!prize_) return Debugger::log("The wheel's handbook has no prize " + std::to_string(id));
  Container& card = m_skinUI->child<Container>("shareRc");
  // The caption below does not wait for the picture, and a prize without a picture path simply
  // goes without one.
  if (!prize_->sharePic.empty()) app().loadResource(prize_->sharePic, weak(this, &SkywheelSharePanel::onPicture));
  caption_ = make<BitmapTextField>(EmbedFont::fontName, 1, 20, EmbedFont::normalColor);
  caption_->setName("shareCaption");
  caption_->setMultiline(false);
  caption_->setHtmlText("获得" + (from == 1 ? m_model->inTeamName() : m_model->outTeamName()) + "的 " + prize_->text);
  if (caption_->bitmap()) caption_->bitmap()->setSmoothing(true);
  // Centres the caption in its band, so the text has to be set before the width is read. A caption
  // 200 wide starts at 191 + (360 - 200) / 2 = 271.
  caption_->setPosition(kBandLeft + (kBandWidth - caption_->width()) / 2, kCaptionY);
  card.addChild(caption_);
}

void SkywheelSharePanel::onPicture(const Ref<Resource>& resource) {
  // Loading can finish after the panel has closed, when there is no card left to add to.
  if (tornDown() || !m_skinUI || !resource) return;
  Ref<Bitmap> bitmap = resource->bitmap();
  if (!bitmap || !bitmap->bitmapData()) return;
  // Kept so that destory can dispose of the bitmap data.
  picture_ = bitmap;
  picture_->setName("sharePicture");
  picture_->setSmoothing(true);
  picture_->setScale(kPictureScale);
  picture_->setPosition(kPicturePlace);
  m_skinUI->child<Container>("shareRc").addChild(picture_);
}

void SkywheelSharePanel::onClickTarget(const std::string& name) {
  auto panels = m_fatherPanels.lock();
  if (!panels) return;
  if (name == "swCloseshareBtn" || name == "swCancelshareBtn") {
    click();
    panels->showOneAgainPanel();
  } else if (name == "swGoshareBtn") {
    click();
    m_skinUI->child("swCancelshareBtn").setVisible(false);
    m_skinUI->child("swGoshareBtn").setVisible(false);
    m_skinUI->child("swShareToFriendsBtn").setVisible(true);
    m_skinUI->child("swShareToLineBtn").setVisible(true);
    Container& card = m_skinUI->child<Container>("shareRc");
    card.child("frameRc").setVisible(true);
    card.child("rc8").setVisible(true);
  } else if (name == "swShareToFriendsBtn" || name == "swShareToLineBtn") {
    click();
    shareToParlo();
  }
}

void SkywheelSharePanel::shareToParlo() {
  auto panels = m_fatherPanels.lock();
  if (prize_ && m_skinUI) {
    auto& card = m_skinUI->child<Container>("shareRc");
    const Rect bounds = card.localBounds();
    // Both dimensions are cut to whole pixels: a card 503 wide gives an image 100 wide.
    const int width = int(int(bounds.width) * kCardScale), height = int(int(bounds.height) * kCardScale);
    // A card without extent, or one too small to fill a single pixel after scaling, is not saved.
    if (width > 0 && height > 0) {
      auto picture = make<BitmapData>(width, height, 0x00000000);
      // The shift comes before the scaling, so the corner is measured in card units. Card point
      // (13, 7) lands at (0, 0) and (113, 57) at (20, 10).
      const Matrix placing =
          Matrix::translation(-kCardCorner.x, -kCardCorner.y).then(Matrix::scaling(kCardScale, kCardScale));
      card.drawInto(*picture, placing);
      // The folder has to exist before the file can be written.
      File(kCardFile).parent().createDirectory();
      if (BmpSaveToFileUtils::saveToFile(*picture, kCardFile)) {
        // Counted only once the file is written. The amounts match the bits that
        // SkyWheelRewardPanel::shareChoice tests: from 100, an inner share gives 101, and an outer
        // one after it 103.
        SuperSkywheelModel::SW_Share_Time += prize_->from == 1 ? 1 : 2;
      }
      picture->dispose();
    }
  }
  // Runs whether or not a card was saved, so the player is not held here by a failed save.
  if (panels) panels->showOneAgainPanel();
}

void SkywheelSharePanel::destory() {
  if (picture_ && picture_->bitmapData()) picture_->bitmapData()->dispose();
  picture_ = nullptr;
  caption_ = nullptr;
  prize_ = nullptr;
  SkyWheelBasePanel::destory();
}

}  // namespace tillora
