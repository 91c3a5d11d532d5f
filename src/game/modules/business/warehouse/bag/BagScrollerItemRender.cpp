/*
 * Draws one card of the bag's row and keeps it in step with the item it holds. The layout is built
 * once in init, from the scaled label plate and the frame picture, and setData refills it whenever
 * the list gives the card another item. Whatever depends on the item must therefore be set again
 * in setData. Later changes of the amount come through a listener on the item, and the picture is
 * placed by fitIcon once it is ready.
 */
#include "game/modules/business/warehouse/bag/BagScrollerItemRender.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/model/warehouse/WareHouseItem.h"
#include "game/modules/business/BusinessLayout.h"
#include "game/modules/common/DynamicIcon.h"
#include "game/modules/common/Widgets.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StringUtil.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {
namespace {

constexpr Point kLabelScale(0.95, 0.7);
constexpr double kSpacing = 2;
constexpr double kHeight = 100;
constexpr double kIconPlaceholder = 52;
constexpr double kIconSize = 48;
constexpr double kIconMiddle = 73;
constexpr double kLineHeight = 24;
constexpr double kTextInset = 8;
constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kNameOutline = 0x24500c;
constexpr uint32_t kLimitGlow = 0xd9690a;  // As on the shop's veil.
constexpr double kLimitTextSize = 18;
constexpr double kLimitLineHeight = 26;

// The "1.5" of "缩短1.5小时": digits, perhaps with one other character among them. Empty when no hours are named.
std::string hoursIn(const std::string& description) {
  const std::u16string text = toUtf16(description);
  const auto endOfDigits = [&text](size_t from) {
    return std::min(text.find_first_not_of(u"0123456789", from), text.size());
  };
  // Tries each position as the start of a number. In "缩短1.5小时" the digits begin at 2, wholeEnd is
  // 3, the character at 3 is skipped and fractionEnd is 5, where the hour word follows, so "1.5"
  // is returned.
  for (size_t start = 0; start < text.size(); ++start) {
    const size_t wholeEnd = endOfDigits(start);
    if (wholeEnd == start) continue;
    const size_t fractionEnd = endOfDigits(wholeEnd + 1);
    // The skipped character counts only if digits follow it. In "2小时" nothing after index 2 is a
    // digit, so the end falls back to wholeEnd and the result is "2".
    const size_t end = fractionEnd > wholeEnd + 1 ? fractionEnd : wholeEnd;
    if (text.compare(end, 2, u"小时") == 0) return toUtf8(text.substr(start, end - start));
  }
  return {};
}

}  // namespace

std::string BagScrollerItemRender::levelText(const WareHouseItem& item) {
  if (item.isSeed) return business::levelText(item.level);
  if (item.type != Consts::ITEM_TYPE_TOOL && item.type != Consts::ITEM_TYPE_FISHFEED) return {};
  const std::string hours = hoursIn(item.depict);
  // "1.5" becomes "-1.5" and the hour unit. Without hours the corner stays empty instead of
  // showing a lone minus sign.
  return hours.empty() ? hours : "-" + hours + std::string(business::hourUnit());
}

void BagScrollerItemRender::init() {
  ui::ItemRenderer::init();
  const auto frame = addChild(widgets::image("bag.ItemFrame"));
  const auto label = addChild(widgets::image(TextureConsts::ITEMRENDERERLABEL));
  // Multiplies the scale that the picture already has, because setting kLabelScale outright would
  // discard it.
  label->setScale(label->scaleX() * kLabelScale.x, label->scaleY() * kLabelScale.y);
  label->setX(kSpacing / 2);
  setSize(label->width() + kSpacing, kHeight);
  frame->setPosition((area().width - frame->width()) / 2, label->height() / 2);
  // Kept so that showReach can lay the veil exactly over the frame when it is first needed.
  frame_ = frame->bounds();

  icon_ = addChild(make<DynamicIcon>(nullptr, kIconPlaceholder));
  nameText_ = addText({0, 0, area().width, label->height() - kSpacing}, "物品名称", 16, kWhite, kNameOutline);
  const Rect inside = frame->bounds().inflated(-kTextInset / 2, -kTextInset / 2);
  levelText_ = addText({inside.x, label->height() - kSpacing, inside.width, kLineHeight}, "", 14,
                       EmbedFont::normalColor, kWhite);
  levelText_->setAlign(TextAlign::Left);
  amountText_ = addText({inside.x, inside.bottom() - kLineHeight, inside.width, kLineHeight}, "0", 16,
                        EmbedFont::normalColor, kWhite);
  amountText_->setAlign(TextAlign::Right);
  amountText_->setName("amount");

  // A selected card is in use: further taps wait until the selection has been cleared.
  const auto ignoreWhileSelected = [this](Event& tap) {
    if (selected()) tap.stopImmediatePropagation();
  };
  // Stopping the tap holds back only the listeners that run after this one, so its priority must
  // stay ahead of those that act on the tap.
  addEventListener(TRIGGERED, this, ignoreWhileSelected, 1);
}

Ref<gpu::TextBox> BagScrollerItemRender::addText(const Rect& box, std::string_view text, double size, uint32_t color,
                                                 uint32_t outline) {
  auto field = addChild(make<gpu::TextBox>(box.width, box.height, text, size, color, true));
  field->setPosition(box.topLeft());
  field->setOutline(1.5, outline);
  return field;
}

void BagScrollerItemRender::setData(const Value& item) {
  ui::ItemRenderer::setData(item);
  // Must come before the early return: other data also ends the link to the previous item, while
  // its name and amount stay on the card.
  follow(item.as<WareHouseItem>());
  if (!item_) return;
  setName(item_->name);
  nameText_->setText(StringUtil::formatName(item_->name));
  levelText_->setText(levelText(*item_));
  showAmount();
  showReach();
  // A reused card must not show its last item while the picture is on its way.
  icon_->setVisible(false);
  // fitIcon makes the icon visible again, so the hiding has to come before this call; otherwise a
  // picture that is ready at once would stay hidden.
  icon_->update({item_->id, item_->type}, !item_->isSeed, weak(this, &BagScrollerItemRender::fitIcon));
}

// Moves the amount listener from the old item to the new one. Removing it first means that a
// reused card no longer reacts to its former item, and that setting the same item twice leaves one
// listener. Null only detaches.
void BagScrollerItemRender::follow(Ref<WareHouseItem> item) {
  if (item_) item_->removeEventListeners(this);
  item_ = std::move(item);
  if (item_) item_->addEventListener(Event::CHANGE, this, &BagScrollerItemRender::showAmount);
}

void BagScrollerItemRender::showAmount() {
  if (item_) amountText_->setText(toText(item_->amount));
}

void BagScrollerItemRender::showReach() {
  const auto* app = StageInstance::app;
  // A level equal to the seed's is enough: with a level 12 seed, a host at 11 sees the veil and a
  // host at 12 does not. Without an app or a host player nothing is veiled. The check is made only
  // from setData.
  const bool outOfReach = item_->isSeed && app && app->hostPlayer() && app->hostPlayer()->lv() < item_->level;
  // The veil is built for the first seed that needs it and afterwards only shown or hidden, since
  // the same card may next hold an item within reach.
  if (outOfReach && !limit_) {
    // Over the picture, under the name and the amount; taps go through to the card.
    limit_ = addChildAt(make<gpu::Sprite>(), getChildIndex(icon_) + 1);
    limit_->setName("levelVeil");
    limit_->setTouchable(false);
    limit_->addChild(widgets::nineSlice(TextureConsts::LIMITMASK, frame_.width, frame_.height))
        ->setPosition(frame_.topLeft());
    limitText_ = limit_->addChild(make<gpu::TextBox>(frame_.width, kLimitLineHeight, "", kLimitTextSize, kWhite, true));
    limitText_->setOutline(2, kLimitGlow);
    limitText_->setPosition(frame_.x, frame_.center().y - kLimitLineHeight / 2);
  }
  if (outOfReach) limitText_->setText(business::levelText(item_->level));
  if (limit_) limit_->setVisible(outOfReach);
  // The veil already states the level, so the corner text gives way to it.
  levelText_->setVisible(!outOfReach);
}

void BagScrollerItemRender::fitIcon() {
  // The icon may still carry the scale of its last picture, so it returns to 1 before being fitted
  // to kIconSize.
  icon_->setScale(1);
  Utils::uniformScaleDisplay(icon_, kIconSize);
  business::centerAt(*icon_, {area().width / 2, kIconMiddle});
  icon_->setVisible(true);
}

void BagScrollerItemRender::dispose() {
  // The item can outlive the card, so the listener has to go before the card is torn down.
  follow(nullptr);
  ui::ItemRenderer::dispose();
}

}  // namespace tillora
