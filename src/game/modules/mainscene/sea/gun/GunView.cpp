/*
 * Builds the gun window once in init() and from then on redraws it from the model's current gun. A
 * selection in the list sets that gun and calls update(); the model's gun events go through
 * onGunChanged(), which adds the star and the running bars. The order inside update() matters: the
 * property row announced by the last tip is refilled first, and only then does updateTip() work
 * out the next one. Rows, stats and tip read the same configuration entry, so an upgrade written
 * there shows in all of them.
 */
#include "game/modules/mainscene/sea/gun/GunView.h"

#include <cmath>

#include "game/configs/SeaConfig.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/SeaText.h"
#include "game/modules/mainscene/sea/StarEffect.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/gun/GunWidgets.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/GameMathUtil.h"
#include "game/utils/StyleUtil.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"

namespace tillora {
namespace {

constexpr char kBrown[] = "#854711";
constexpr char kRed[] = "#FF0000";
constexpr char kGreen[] = "#339900";
constexpr double kStatsScale = 2;  // The stats are drawn at twice their size, for the finer atlases.

// In design units.
constexpr Rect kGunList(36, 66, 220, 380);
constexpr double kGunGap = 15;
constexpr Rect kPropertyList(280, 62, 340, 480);
constexpr double kRight = 636;
constexpr double kRightWidth = 240;
constexpr Point kPreview(kRight + kRightWidth / 2, 330);
constexpr double kPreviewSize = 100;

std::string font(const char* color, std::string_view text) {
  return fmt::format("<font color='{}'>{}</font>", color, text);
}

// The list holds the GunVO objects themselves in the model's order, so a row's index is also an
// index into model.guns.
Value gunList(const SeaModel& model) {
  Value list = Value::list();
  for (const Ref<GunVO>& gun : model.guns) list.push(gun);
  return list;
}

}  // namespace

GunView::GunView(double w, double h, double scale) : SeaDialog("捕鱼枪", w, h, scale) {}

void GunView::init() {
  SeaDialog::init();
  setName("GunView");
  _model->addEventListener(SeaModel::UPDATE_GUN, this, &GunView::onGunChanged);
  _model->addEventListener(SeaModel::BUY_GUN, this, &GunView::onGunChanged);

  for (const double x : {kPropertyList.x - 12, kRight - 12}) {
    auto line = addChild(make<gpu::Quad>(2, maxHeight - 110, 0xc8a878));
    line->setPosition(x, 62);
    line->setTouchable(false);
  }
  gunListScroller = addChild(make<GunItemListScroller>(_model, gunList(*_model), kGunList.width, kGunList.height));
  gunListScroller->listGap = kGunGap;
  gunListScroller->createList();
  gunListScroller->list()->setSnapToPages(false);
  gunListScroller->setPosition(kGunList.x, kGunList.y);
  gunListScroller->list()->addEventListener(Event::CHANGE, this, &GunView::onSelect);

  infoTF = addChild(sea::label(17, EmbedFont::normalColor));
  infoTF->setMultiline(true);
  infoTF->setWidth(kGunList.width + 4);
  infoTF->setText("说明:  开启下一把武器需要达到鱼塘等级以及前置武器满级");
  infoTF->setPosition(kGunList.x - 6, kGunList.bottom() + 18);

  levelBar = addChild(make<GunLevelBar>(kRightWidth));
  levelBar->setPosition(kRight, 70);
  auto pedestal =
      addChild(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("sea.gun.pedestal", TextureScale::One)));
  if (pedestal) {
    pedestal->setTouchable(false);
    sea::centerAt(*pedestal, kPreview + Point(0, 44));
  }
  // Without a current gun the picture starts as gun 1; updateButton() replaces it once a gun is
  // selected.
  gunPreviewItem = addChild(make<GunItem>(_model->curGun ? _model->curGun->id() : 1, kPreviewSize));
  sea::centerAt(*gunPreviewItem, kPreview);

  auto tipBox =
      addChild(GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture("sea.tip.bg", TextureScale::One)));
  if (tipBox) {
    tipBox->setSize(kRightWidth, 64);
    tipBox->setPosition(kRight, 388);
    tipBox->setTouchable(false);
  }
  tipTF = addChild(sea::label(18, EmbedFont::normalColor));
  tipTF->setMultiline(true);
  tipTF->setWidth(kRightWidth - 16);
  upBtn = addChild(make<SimpleSystemButton>("OrangeBtnBG", 170, 60, "升  级", 32));
  upBtn->setName("upBtn");
  upBtn->setPosition(kPreview.x, 486);
  shellBar = addChild(make<GunShellBar>(42, 140, 30));
  shellBar->setTouchable(false);
  shellBar->setPosition(kPreview.x - 60, 522);

  if (_model->curGun)
    levelBar->setProgress(_model->curGun->level(), _model->curGun->level(),
                          _model->curGun->property("maxLevel").toUint());
  bringFrameToFront();
  // Comes last: a change of selection runs onSelect() and with it update(), which uses the widgets
  // made above.
  gunListScroller->list()->setSelectedIndex(_model->selectGunIndex());
}

void GunView::onSelect() {
  const Ref<GunVO> gun = gunListScroller->list()->selectedItem().as<GunVO>();
  // An empty selection leaves the model's current gun as it was.
  if (!gun) return;
  // exchange() returns the old flag, so the first selection is silent and only the later ones play
  // the sound.
  if (std::exchange(_initSounded, true)) FarmAssetsManager::playSound("switchGun");
  _model->curGun = gun;
  // Back on the equipped gun, the combat values are its own again, whatever an upgrade of another left there.
  if (gun->id() == _model->weaponID) _model->updateAttack();
  // The old index points into the properties of the gun shown before.
  _nextUpdatePropertyIndex = -1;
  update();
}

// Serves purchase and upgrade alike. The property index is not reset here, so update() refills the
// one raised row instead of building a new list, and its bar can run from the old level.
void GunView::onGunChanged() {
  updateGunEff();
  update(true);
}

void GunView::refillRow(int index) {
  // Takes any index, such as -1 for no selection, and ignores those outside the list.
  if (index < 0 || index >= std::ssize(_model->guns)) return;
  gunListScroller->list()->dataProvider()->updateItemAt(index);
}

void GunView::update(bool showEff) {
  const Ref<GunVO> gun = _model->curGun;
  if (!gun) return;
  const uint32_t maxLevel = gun->property("maxLevel").toUint();
  // The gun's level is both the level shown and the progress: level 30 of 40 fills the bar to 75
  // percent.
  levelBar->setProgress(gun->level(), gun->level(), maxLevel, showEff);
  // Ids count from 1 and the guns stand in id order, so gun 3 has index 2, and guns[gun->id()]
  // below is the gun after it.
  const int index = gun->id() - 1;
  refillRow(index);
  // A full gun may open the next one. The mark follows showEff, so a purchase or upgrade lets that
  // row play its unlock, while a mere selection clears it. The last gun has no successor and is
  // left out by the size test.
  if (gun->level() == maxLevel && gun->id() < std::ssize(_model->guns)) {
    _model->guns[gun->id()]->justLock = showEff;
    refillRow(gun->id());
  }
  if (_nextUpdatePropertyIndex == -1) {
    rebuildProperties();
  } else {
    // This index was chosen by updateTip() in the previous update, so it names the property just
    // raised. After updateTip() below it would already name the following one.
    propertyScroller->list()->dataProvider()->updateItemAt(_nextUpdatePropertyIndex);
  }
  updateStats();
  updateTip();
  updateButton();
  refillRow(gunListScroller->list()->selectedIndex());
}

// The new scroller reads its properties from the model's current gun when it is constructed, so
// curGun has to be set before this runs.
void GunView::rebuildProperties() {
  if (propertyScroller) removeChild(std::exchange(propertyScroller, nullptr), true);
  // Goes in at a fixed depth; a plain addChild() would put each rebuilt list on top of the other
  // widgets.
  propertyScroller = addChildAt(make<GunProertyListScroller>(_model, kPropertyList.width, kPropertyList.height), 4);
  propertyScroller->createList();
  propertyScroller->list()->setSnapToPages(false);
  propertyScroller->setPosition(kPropertyList.x, kPropertyList.y);
}

// Writes the stats as one html text and draws it to a new image. Base values come straight from
// the gun's entry, while bonuses are worked out from the level of each upgradable property.
void GunView::updateStats() {
  const Ref<GunVO> gun = _model->curGun;
  const Value properties = gun->property("canLevelUpAttr");
  std::string bonuses;
  std::array<double, 3> skills{};  // Poison, slow, freeze.
  for (const Value& skill : gun->property("baseSkill").values()) {
    const int id = skill["attrId"].toInt();
    // Ids 6 to 8 go to slots 0 to 2. The configuration counts in tenths, so an attrNum of 25 is
    // 2.5 percent.
    if (id >= 6 && id <= 8) skills[id - 6] = skill["attrNum"].toNumber() / 10;
  }
  for (const Value& property : properties.values()) {
    const int type = property["type"].toInt();
    // Level 3 with a length of 15 gives 3 * 15 / 10 = 4.5.
    const double v =
        GameMathUtil::formatFloatLength(property["level"].toNumber() * property["length"].toNumber() / 10, 2);
    // Types 3 and 5 both stand beside the base attack, one as an amount and one as a percentage,
    // such as +4.5 +6%.
    if (type == 3) bonuses += "+" + toText(v) + " ";
    if (type == 5) bonuses += "+" + toText(v) + "%" + " ";
    // Added to the base skill without rounding, which is left to the output: a base of 2.5 and a
    // bonus of 4.5 show as 7 percent.
    if (type >= 6 && type <= 8) skills[type - 6] += property["level"].toNumber() * property["length"].toNumber() / 10;
  }
  std::vector<std::string> lines;
  lines.push_back(font(kBrown, "攻击力:  ") + font(kRed, gun->property("baseAttack").toText()) +
                  (bonuses.empty() ? "" : font(kGreen, " (" + bonuses + ")")));
  // The configuration holds milliseconds: 800 is shown as 0.8s.
  lines.push_back(font(kBrown, "攻击速度:  ") + font(kRed, toText(gun->property("baseSpeed").toNumber() / 1000) + "s"));
  lines.push_back(font(kBrown, "伤害范围:  ") + font(kRed, gun->property("baseRange").toText()));
  lines.push_back(font(kBrown, "暴击概率:  ") +
                  font(kRed, sea::twoDecimals(gun->property("baseBig").toNumber() / 10) + "%"));
  lines.push_back(font(kBrown, "秒杀概率:  ") +
                  font(kRed, sea::twoDecimals(gun->property("baseKill").toNumber() / 10) + "%"));
  std::string skillLine;
  constexpr std::array<const char*, 3> kSkillNames{"毒气 ", "减速 ", "冰冻 "};
  for (int i = 0; i < 3; ++i) {
    // Skills at 0 are left out; the break and tab after each one indent the next below it.
    if (skills[i] > 0)
      skillLine += font(kRed, kSkillNames[i]) + font(kGreen, "(+" + sea::twoDecimals(skills[i]) + "%)") + "\n\t  ";
  }
  lines.push_back(skillLine.empty() ? "" : font(kBrown, "技能:  ") + skillLine);
  std::string html;
  for (size_t i = 0; i < lines.size(); ++i) html += (i ? "\n" : "") + lines[i];
  if (proertyDesc) removeChild(std::exchange(proertyDesc, nullptr), true);
  proertyDesc = addChild(Utils::darwStrToImage(html, 20, 2, kStatsScale));
  proertyDesc->setScale(1 / kStatsScale);
  proertyDesc->setTouchable(false);
  proertyDesc->setPosition(kRight + 6, 112);
}

// Finds the property that the next upgrade raises. Upgrades go round the properties that are not
// full, in list order. With maxima 1, 5, 5 and levels 1, 1, 1 the gun has level 3; one level
// belongs to the full property, and the other 2 modulo 2 open ones pick the first open one, the
// second of the list.
void GunView::updateTip() {
  const Ref<GunVO> gun = _model->curGun;
  const Value properties = gun->property("canLevelUpAttr");
  // Without properties the tip, the price bar and the index stay as they are.
  if (!properties.isList() || properties.size() == 0) return;
  std::vector<Value> open;
  int64_t full = 0;
  for (const Value& property : properties.values()) {
    if (property["level"].toNumber() == property["maxLevel"].toNumber()) {
      full += property["maxLevel"].toInt64();
    } else {
      open.push_back(property);
    }
  }
  // Signed, so that a gun level below the sum of the full properties comes out negative and is
  // caught below, before it is used as an index.
  const int64_t past = static_cast<int64_t>(gun->level()) - full;
  if (open.empty() || past < 0) {
    tipTF->setText("已达最大等级!");
    shellBar->setVisible(false);
  } else {
    const Value& next = open[past % std::ssize(open)];
    const int type = next["type"].toInt();
    const Value::List all = properties.values();
    // The position in open is of no use to the list widget, which shows full properties too, so
    // the row is looked up by type. If a type occurs twice, the last one counts.
    for (int i = 0; i < std::ssize(all); ++i) {
      if (all[i]["type"].toInt() == type) _nextUpdatePropertyIndex = i;
    }
    const std::string_view key =
        type >= 1 && type <= std::ssize(SeaConfig::PROPERTY_TYPE_KEYS) ? SeaConfig::PROPERTY_TYPE_KEYS[type - 1] : "";
    // The tip tells the whole bonus after the upgrade, not the gain: a length of 15 at level 2
    // gives 1.5 * 3 = 4.5.
    const double v =
        GameMathUtil::formatFloatLength(next["length"].toNumber() / 10 * (next["level"].toNumber() + 1), 2);
    tipTF->setText("下一级\n" + GameMathUtil::getGunPropteryStrByType(key, v));
    shellBar->setVisible(true);
  }
  // The height follows the text, so this comes after setText(). The middle stays at 420, that of
  // the box: 388 + 64 / 2.
  tipTF->setPosition(kRight + 12, 420 - tipTF->height() / 2);
}

void GunView::updateButton() {
  const Ref<GunVO> gun = _model->curGun;
  gunPreviewItem->setIcon(GunItem::gunTexture(gun->id()), kPreviewSize);
  sea::centerAt(*gunPreviewItem, kPreview);
  Value price;
  // Only an upgrade can be disabled here: it needs an open gun below its maximum level.
  if (gun->isBought) {
    upBtn->label->setText("升 级");
    price = GameMathUtil::getGunLevelupData(gun->cfg(), gun->level());
    const int pre = GameMathUtil::getPreGunIndex(gun->cfg());
    const uint32_t preLevel = pre < std::ssize(_model->guns) ? _model->guns[pre]->level() : 0;
    StyleUtil::setEnabled(
        upBtn, !gun->isLock(_model->seaLevel, preLevel) && gun->level() != gun->property("maxLevel").toUint());
  } else {
    upBtn->label->setText("购 买");
    // Has the same keys as an upgrade's price, so the price bar reads both in one way.
    price = Value::map({{"ex", toInt(gun->property("buyBeike").toNumber())}, {"star", 0}});
    StyleUtil::enabled(upBtn);
  }
  upBtn->update();
  shellBar->setValue(price);
}

// The star needs its end callback before a reference to it exists, so the callback reads it from a
// holder filled just afterwards. The holder is weak: a strong one would make the star and its own
// callback keep each other alive.
void GunView::updateGunEff() {
  auto holder = std::make_shared<Weak<StarEffect>>();
  auto star = addChild(make<StarEffect>([holder] {
    if (const auto shown = holder->lock()) shown->removeFromParent(true);
  }));
  *holder = star;
  star->setScale(1 / 0.7);
  const Rect bounds = gunPreviewItem->bounds();
  star->setPosition(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

void GunView::dispose() {
  // Left on the model, the listeners would bring later gun events to a disposed window.
  if (_model) _model->removeEventListeners(this);
  if (gunListScroller && gunListScroller->list()) gunListScroller->list()->removeEventListeners(this);
  SeaDialog::dispose();
}

}  // namespace tillora
