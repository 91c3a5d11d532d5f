/*
 * Fills a ready-made piece of art with the gift's items, matching them to the art's slots by
 * numbered names. The art is created on the first result and reused until destroy(), so each
 * result clears what the last one left. Pictures are loaded after a short delay and centred once
 * their content is there.
 */
#include "game/modules/uitools/windows/PlumeGiftView.h"

#include <fmt/core.h>

#include "game/app/IFarmApplication.h"
#include "game/mobile/ScreenAdaptiveUtil.h"
#include "game/model/PlayerData.h"
#include "game/services/resource/MaterialProxy.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr char kPictureName[] = "material";
constexpr double kPictureDelay = 50;

}  // namespace

void PlumeGiftView::showResult(const Value::List& items, const Value::List& vipItems) {
  if (!window_) {
    yearly_ = !vipItems.empty();
    window_ = addChild(art::clip(yearly_ ? "PlumeGiftVipUI" : "PlumeGiftNormalUI"));
  }
  const Point center = ScreenAdaptiveUtil::ACTUAL_SCREEN_RECT().center();
  window_->setPosition(std::floor(center.x), std::floor(center.y));
  // Attached at every result, because onClick() takes it off.
  window_->addEventListener(MouseEvent::CLICK, this, &PlumeGiftView::onClick);
  window_->text("titleTF").setText((yearly_ ? "您是年费金羽LV" : "您是金羽LV") + toText(app_.hostPlayer()->plumelevel) +
                                   "贵族");
  fillSlots("", items);
  fillSlots("vip_", vipItems);
}

// Every slot is emptied first, since an earlier gift may still be in it.
void PlumeGiftView::fillSlots(const std::string& prefix, const Value::List& items) {
  // The art sets the number of slots: the loop ends at the first missing name, so the numbering
  // must run from 0 without gaps. For the prefix "vip_" and index 2, the names are
  // "vip_container_2" and "vip_num_2".
  for (size_t i = 0;; ++i) {
    const auto slot = window_->getChildByName(fmt::format("{}container_{}", prefix, i)).as<Container>();
    if (!slot) return;
    const bool filled = i < items.size();
    slot->removeChild(slot->getChildByName(kPictureName), true);
    if (filled) showPicture(*slot, items[i]);
    // The count field is optional; a slot without one still gets its picture.
    if (const auto count = window_->getChildByName(fmt::format("{}num_{}", prefix, i)).as<TextField>()) {
      count->setText(filled ? "x" + items[i]["eNum"].toText() : "");
    }
  }
}

void PlumeGiftView::showPicture(Container& slot, const Value& item) {
  const Point middle = slot.localBounds().center();
  MaterialProxy* picture = slot.addChild(make<MaterialProxy>(&app_)).get();
  // fillSlots() finds the old picture by this name when it clears the slot.
  picture->setName(kPictureName);
  // Bounds need not start at the picture's origin, so their centre is subtracted: a slot centre of
  // (40, 40) and a picture centre of (25, 30) give the position (15, 10). The size is known only
  // once the content is set, so this runs as its callback.
  const auto centre = [picture, middle] { picture->setPosition(middle - picture->localBounds().center()); };
  setTimeout(picture, kPictureDelay, [picture, item, centre] {
    picture->setContent(item["eType"].toInt(), item["eParam"].toInt(), weak(picture, centre));
  });
}

void PlumeGiftView::destroy() {
  if (!window_) return;
  window_->removeEventListeners(this);
  // With window_ empty, the next showResult() chooses the art again.
  removeChild(std::exchange(window_, nullptr), true);
}

void PlumeGiftView::onClick() {
  // The listener goes before the event, so a second click cannot raise it again.
  window_->removeEventListeners(this);
  dispatch(Event::CLOSE, {}, true);
}

}  // namespace tillora
