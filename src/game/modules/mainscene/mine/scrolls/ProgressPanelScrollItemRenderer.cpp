/*
 * Shows one miner of the classic work list and handles taps on the row. A positive output marks a
 * finished stint: draw() then shows the finds with a harvest button, and a revenge button if the
 * miner was chased off; otherwise it shows the estimated return, with a speed-up button for the
 * own mine. A tap on the head opens the stint's record or a live estimate by the same test.
 * Harvest and speed-up are passed to the host panel, while revenge loads the pit owner's mine and,
 * once confirmed, goes there. Callbacks that outlast the row capture values and handles instead of
 * the row.
 */
#include "game/modules/mainscene/mine/scrolls/ProgressPanelScrollItemRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/app/Consts.h"
#include "game/app/ConstsEvent.h"
#include "game/app/IFarmApplication.h"
#include "game/control/http/RequestEvent.h"
#include "game/debug/Debugger.h"
#include "game/debug/LogType.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/services/resource/NatImage.h"
#include "game/services/resource/Resource.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr char kTooltipGroup[] = "Mine.ProgressPanel";
constexpr double kMQ = 0.8;

// The row, in nominal units from the list's centre line.
constexpr Point kBackgroundCentre{0, 49};
constexpr Point kBackgroundSize{470, 92};
constexpr Point kIndexPlace{-212, 26};
constexpr double kIndexWidth = 40;
constexpr double kIndexSize = 36;
constexpr Point kHeadPlace{-186, 24};
// A head picture has two of its pixels to each unit of the row, as the mine's finest art has.
constexpr double kHeadDensity = 2;
constexpr Point kDetailMark{-150, 14};
// The three slots start at -124, -52 and 20. Each is 64 wide, so 8 units lie between them and the
// last ends at 84.
constexpr double kSlotLeft = -124;
constexpr double kSlotStep = 72;
constexpr double kSlotTop = 17;
constexpr double kSlotZoom = 0.8;
constexpr double kSlot = 64;
constexpr double kFindZoom = 0.7;
constexpr double kButtonX = 170;
constexpr double kButtonZoom = 0.9;
constexpr double kOneButtonY = 49;
constexpr std::array<double, 2> kTwoButtonsY{27, 72};
constexpr Point kHomeComingPlace{-124, 34};
constexpr double kTextSize = 22;
constexpr double kCountSize = 18;
constexpr double kCardZoom = 0.7;
constexpr uint32_t kIndexColour = 0x8a4a08;
constexpr uint32_t kTextColour = EmbedFont::normalColor;

// The share of ore used in the estimate when the mine's level is 0 or has no configuration.
constexpr double kDefaultShare = 0.3;
constexpr int kEnemyNameLength = 5;
constexpr int kOwnerNameLength = 5;
constexpr Point kStintHeadPlace{85, 32};
constexpr int kStintHeadWidth = 56;
constexpr int kStintHeadHeight = 70;
constexpr std::array<const char*, 5> kStarNames{"(一星)", "(二星)", "(三星)", "(四星)", "(五星)"};

constexpr char kAchemistStone[] = "mine.mineView.achemistStone";
constexpr char kFossilEgg[] = "mine.mineView.item109";
constexpr char kSpeedUpCard[] = "mine.mineView.item8";

// The range test guards the array: 3 stars read element 2, while 0 or 6 give an empty suffix.
std::string starSuffix(int star) { return star >= 1 && star <= 5 ? kStarNames[star - 1] : ""; }

// The ore's item picture, or nothing.
Ref<gpu::Image> itemPicture(int id) {
  // An unknown id gives no picture; addFind() accepts that and still writes the count.
  const Xml item = MineCfg::getItemCfg(id);
  if (!item) return nullptr;
  return GlintFactory::newImage(FarmAssetsManager::getBatchTexture(item.attribute("resName")));
}

}  // namespace

ProgressPanelScrollItemRenderer::ProgressPanelScrollItemRenderer(Weak<DisplayObject> parentPanel,
                                                                 Weak<MineView> mineView, IFarmApplication& app,
                                                                 Ref<MineModel> mineModel)
    : MinePanelScrollItemRenderer(ROW_HEIGHT, std::move(parentPanel), std::move(mineView), app, std::move(mineModel)) {}

std::string ProgressPanelScrollItemRenderer::homeComingText(double serverTime, int64_t b_t, int power) {
  const int64_t passed = static_cast<int64_t>(serverTime) - b_t;
  // The stint is `power` minutes long, widened before the multiplication so that it cannot
  // overflow an int. A stint of 150 minutes begun at 1000 and read at 4600 has 9000 - 3600 = 5400
  // seconds left, shown as 1 hour 30 minutes. An overdue miner is held at 0.
  const int64_t left = std::max<int64_t>(0, int64_t{power} * 60 - passed);
  const int64_t hours = left / 3600;
  const int64_t minutes = (left - 3600 * hours) / 60;
  // Zero minutes are shown as 1, whatever the hours: 7200 seconds left read as 2 hours 1 minute,
  // and an overdue miner as 0 hours 1 minute.
  return "预计" + toText(double(hours)) + "小时" + toText(double(minutes == 0 ? 1 : minutes)) + "分钟回家";
}

// Wraps whatever entry the row holds at the moment. Handlers call it at the tap and keep what they
// need, because the row can be given another miner afterwards.
MinerRecord ProgressPanelScrollItemRenderer::miner() const { return MinerRecord(data()["miner"]); }

void ProgressPanelScrollItemRenderer::draw(const Value& item) {
  const MinerRecord record(item["miner"]);
  setName("progressRow" + toText(item["index"].toNumber()));
  addPanel("mine.mineView.workPorgressBg", kBackgroundCentre, kBackgroundSize);
  addText(toText(item["index"].toNumber()), kIndexPlace, kIndexSize, kIndexColour, true, kIndexWidth);
  drawHead(record);
  // The output is the only sign of a finished stint; onHeadTouch() uses the same test, and the two
  // must stay in step.
  if (record.output() > 0) {
    drawFinds(record);
  } else {
    drawWorking(record);
  }
}

void ProgressPanelScrollItemRenderer::drawHead(const MinerRecord& record) {
  // The head has a sprite of its own to take the touches, since addImage() makes its pictures
  // untouchable. The detail mark added below therefore does not block a tap on the head.
  auto head = layer_->addChild(make<gpu::Sprite>());
  head->setName("headFrame");
  head->setPosition(kHeadPlace.x * scale_, kHeadPlace.y * scale_);
  if (auto frame = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.headFrame"))) {
    head->addChild(frame);
  }
  head->addEventListener(TouchEvent::TOUCH, this, &ProgressPanelScrollItemRenderer::onHeadTouch);
  addImage("mine.mineView.detailIcon", kDetailMark);

  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(record.id());
  // A miner without a configuration or head address keeps the empty frame, which can still be
  // tapped.
  if (!type || type->headURL.empty()) return;
  const double quality = Consts::TEXTURE_LEVEL == "MQ" ? kMQ : 1;
  // The callback holds the frame weakly and copies the numbers, so a slow load neither keeps the
  // row alive nor reads from it.
  const Weak<gpu::Sprite> holder(head);
  const double scale = scale_;
  app_.loadResource(type->headURL, [holder, quality, scale](const Ref<Resource>& loaded) {
    const Ref<gpu::Sprite> frame = holder.lock();
    const Ref<Bitmap> bitmap = loaded ? loaded->bitmap() : nullptr;
    // A row that was given another miner meanwhile has dropped this frame.
    if (!frame || !frame->parent() || !bitmap || !bitmap->bitmapData()) return;
    // The bounds are taken in the frame's own coordinates because the picture becomes its child,
    // and before it is added, so that they measure the frame alone.
    const Rect box = frame->getBounds(frame.get());
    auto picture = GlintFactory::newDisplay(bitmap->bitmapData(), "minerHead", 1 / kHeadDensity);
    if (!picture) return;
    // At the screen scale, whatever the picture's size, in the middle of the frame.
    picture->setScale(scale * quality);
    picture->setPosition(box.x + (box.width - picture->width()) / 2, box.y + (box.height - picture->height()) / 2);
    picture->setTouchable(false);
    frame->addChild(picture);
  });
}

void ProgressPanelScrollItemRenderer::addFind(int slot, const Ref<DisplayObject>& picture, int count) {
  // The middle of the slot in nominal units: slot 1 gives -124 + 72 + 32 = -20.
  const double centre = kSlotLeft + slot * kSlotStep + kSlot / 2;
  if (picture) {
    picture->setScale(picture->scaleX() * kFindZoom, picture->scaleY() * kFindZoom);
    picture->setTouchable(false);
    layer_->addChild(picture);
    // Whatever the picture's own origin, its middle goes a little above the slot's.
    const Rect box = picture->bounds();
    // The bounds are measured after scaling and adding, in the layer's coordinates, and the
    // picture is moved by the distance from its present middle to the wanted one. The wanted
    // height is 17 + 64 * 0.42 = 43.88 units. If the middle lies at 20 and should be at -92, x
    // changes by -112.
    picture->setPosition(picture->x() + centre * scale_ - (box.x + box.width / 2),
                         picture->y() + (kSlotTop + kSlot * 0.42) * scale_ - (box.y + box.height / 2));
  }
  // The count is written even without a picture, centred across the slot's width.
  addText("x" + toText(double(count)), {centre, kSlotTop + kSlot - 22}, kCountSize, kTextColour, true, kSlot);
}

void ProgressPanelScrollItemRenderer::drawFinds(const MinerRecord& record) {
  // All three slot backgrounds are drawn whatever was found, and the finds fill them from the left
  // without gaps.
  for (int slot = 0; slot < 3; ++slot)
    addImage("mine.mineView.itembg", {kSlotLeft + slot * kSlotStep, kSlotTop}, kSlotZoom);
  int slot = 0;
  addFind(slot++, itemPicture(record.out_id()), record.output());
  // Here the record's value is an item id, and the count is fixed at 1. `s_output` below is a
  // count instead, and its picture depends on where the miner worked. Without this find, that one
  // moves up into slot 1.
  if (record.xiyou_output() > 0) addFind(slot++, itemPicture(record.xiyou_output()), 1);
  if (record.s_output() > 0) {
    const char* texture = record.f_index() == 1 ? kAchemistStone : kFossilEgg;
    addFind(slot, GlintFactory::newImage(FarmAssetsManager::getBatchTexture(texture)), record.s_output());
  }
  const auto harvest = weak(this, [this](const Ref<MineCommonButton>&) { onHarvest(); });
  // An enemy id means that the miner was chased off, so the harvest button moves up to make room
  // for revenge beneath it.
  if (record.pk_enemy_uin() > 0) {
    addButton("收取", {kButtonX, kTwoButtonsY[0]}, kButtonZoom, harvest)->setName("harvestBtn");
    addButton("复仇", {kButtonX, kTwoButtonsY[1]}, kButtonZoom,
              weak(this, [this](const Ref<MineCommonButton>&) { onRevenge(); }))
        ->setName("revengeBtn");
  } else {
    addButton("收取", {kButtonX, kOneButtonY}, kButtonZoom, harvest)->setName("harvestBtn");
  }
}

void ProgressPanelScrollItemRenderer::drawWorking(const MinerRecord& record) {
  addText(homeComingText(app_.serverTime(), record.b_t(), record.power()), kHomeComingPlace, kTextSize, kTextColour,
          true);
  // Only a stint in the own mine can be sped up.
  if (record.f_index() != 1) return;
  auto button = addButton("x1 加速", {kButtonX, kOneButtonY}, kButtonZoom,
                          weak(this, [this](const Ref<MineCommonButton>&) { onSpeedUp(); }));
  button->setName("speedUpBtn");
  // Without the card's picture the button keeps its label alone.
  if (auto card = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(kSpeedUpCard))) {
    card->setScale(card->scaleX() * kCardZoom, card->scaleY() * kCardZoom);
    button->showIcon(card);
  }
}

void ProgressPanelScrollItemRenderer::onHeadTouch(TouchEvent& touch) {
  // The finger must lift while still on the head, so a drag that began there and ended elsewhere
  // opens nothing.
  if (!touch.ended() || !touch.isOn(touch.currentTarget().as<DisplayObject>())) return;
  const MinerRecord shown = miner();
  if (!shown) return;
  if (shown.output() > 0) return showStintRecord(shown);
  // The estimate reads the miner as the home data has it now.
  if (const MinerRecord current = mineModel_->getMinerInfo(shown.id())) showEstimate(current);
}

void ProgressPanelScrollItemRenderer::showEstimate(const MinerRecord& current) {
  auto popup = PopupPanel::create(PopupPanel::POPUP_WORKING_PANEL);
  popup->setVisible("reportBt", false);
  popup->initText("title", "开采中");
  popup->initBtnEx("closeBtn");

  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(current.id());
  const double stint = current.power() * 60.0;
  // The upper bound is kept at 0 or more because std::clamp needs its limits in order. A stint of
  // 120 minutes begun at 1000 and read at 4600 gives 3600 seconds passed and 3600 left; a clock
  // before the start gives 0 passed.
  const double passed = std::clamp(app_.serverTime() - double(current.b_t()), 0.0, std::max(0.0, stint));
  const double left = stint - passed;
  const auto hours = [](double seconds) { return std::floor(seconds / 3600); };
  // Minutes are what remains after whole hours: 5400 seconds give 1 hour and 30 minutes.
  const auto minutes = [&](double seconds) { return std::floor((seconds - 3600 * hours(seconds)) / 60); };
  double share = kDefaultShare;
  if (current.f_lv() > 0) {
    if (const Xml level = MineCfg::getMineUpgradeCfg(current.f_lv())) {
      // The configuration holds a percentage, so 45 becomes 0.45. A level that is set but not
      // configured is logged and keeps the default share; level 0 keeps it without a log line.
      share = level.value("pencent").toNumber() / 100;
    } else {
      Debugger::log("矿山等级没有配置: " + toText(double(current.f_lv())), LogType::SYSTEM);
    }
  }
  const int ore = MineView::estimateOre(passed, current.v(), share, current.max_load());
  const Xml oreItem = MineCfg::getItemCfg(current.out_id());

  popup->initText("txt1", (type ? type->name : std::string()) + starSuffix(current.star()));
  popup->initText("txt2", toText(double(current.pk())));
  popup->initText("txt3", toText(double(current.rate())));
  popup->initText("txt4", toText(double(current.power())));
  popup->initText("txt5", toText(double(current.v())));
  popup->initText("txt6", toText(double(current.max_load())));
  popup->initText("txt7", toText(hours(passed)));
  popup->initText("txt8", toText(minutes(passed)));
  popup->initText("txt9", toText(hours(left)));
  popup->initText("txt10", toText(minutes(left)));
  popup->initText("txt11", oreItem ? oreItem.attribute("name") : std::string());
  popup->initText("txt12", "x" + toText(double(ore)));
  // The product is computed in 64 bits, since amount times price can exceed an int: 50000 times
  // 50000 is 2500000000. An ore without a configuration counts as worth 0.
  popup->initText("txt13", toText(double(int64_t{ore} * (oreItem ? oreItem.value("price").toInt() : 0))));
  showMinePopup(app_, popup);
}

void ProgressPanelScrollItemRenderer::showStintRecord(const MinerRecord& record) {
  auto popup = PopupPanel::create(PopupPanel::POPUP_WORKING_END_PANEL);
  popup->initBtnEx("closeBtn");
  int64_t hours = 0, minutes = 0;
  // Seconds worked are present when the miner was driven off, and they replace the planned length:
  // 5400 seconds read as 1 hour 30 minutes. Otherwise the full stint applies, counted in minutes,
  // so a `power` of 150 reads as 2 hours 30 minutes.
  if (record.pk_work_sec() > 0) {
    hours = record.pk_work_sec() / 3600;
    minutes = (record.pk_work_sec() - 3600 * hours) / 60;
    popup->initText("txt5", "本次采矿被【" + cutName(record.pk_enemy_nick(), kEnemyNameLength) + "】赶走");
  } else {
    hours = record.power() / 60;
    minutes = record.power() - 60 * hours;
  }
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(record.id());
  if (type) {
    auto head = make<NatImage>(&app_);
    head->setPosition(kStintHeadPlace.x, kStintHeadPlace.y);
    head->setLink(type->headURL, kStintHeadWidth, kStintHeadHeight);
    popup->panelAddChild(head);
  }
  // Pit index 1 stands for the player's own mine; otherwise the owner's name is shown, cut to fit
  // the line.
  const std::string where = record.f_index() == 1 ? "自己" : cutName(record.userName(), kOwnerNameLength);
  const Xml ore = MineCfg::getItemCfg(record.out_id());
  popup->initText("txt1", toText(double(hours)) + "小时" + toText(double(minutes)) + "分钟");
  popup->initText("txt2", (ore ? ore.attribute("name") : std::string()) + "x" + toText(double(record.output())));
  popup->initText("txt3", toText(double(int64_t{record.output()} * (ore ? ore.value("price").toInt() : 0))) + "宝石");
  popup->initText("txt4", "在" + where + "家开采结束");
  showMinePopup(app_, popup);
}

void ProgressPanelScrollItemRenderer::onHarvest() {
  const MinerRecord shown = miner();
  const Ref<DisplayObject> panel = parentPanel_.lock();
  // Without an entry or a living panel the tap does nothing. The row changes nothing itself; the
  // host harvests and refills the list.
  if (!shown || !panel) return;
  if (IProgressPanel* host = dynamic_cast<IProgressPanel*>(panel.get())) host->harvest(shown.id());
}

void ProgressPanelScrollItemRenderer::onSpeedUp() {
  const MinerRecord shown = miner();
  if (!shown) return;
  // The card count is checked before the question is asked, so a player without cards sees only
  // the notice. The count is not reduced here; the host's request takes care of the card.
  if (mineModel_->_homeData.jia_su() <= 0) return app_.showAlert("您的加速卡不足。");
  const int id = shown.id();
  // The dialog can stay open while the list is refilled. It keeps the miner's id and a weak panel,
  // so the confirmation applies to the miner that was tapped, or to nothing if the panel has gone.
  const Weak<DisplayObject> panel = parentPanel_;
  app_.showDialog("消耗1张加速卡，立即完成开采。\n是否使用？", [panel, id] {
    const Ref<DisplayObject> shownPanel = panel.lock();
    if (IProgressPanel* host = shownPanel ? dynamic_cast<IProgressPanel*>(shownPanel.get()) : nullptr) {
      host->reqWKComplete(id);
    }
  });
}

// Loads the mine of the one whose pit the miner worked in, and looks for the chaser there.
void ProgressPanelScrollItemRenderer::onRevenge() {
  const MinerRecord record = miner();
  if (!record) return;
  // Two players are involved: the mine loaded is that of the pit's owner, while the enemy is the
  // one who should still be sitting in it.
  const uint32_t target = record.f_uin();
  const Value visit = Value::map({{"lv", record.f_lv()}, {"uin", target}, {"userName", record.userName()}});
  const uint32_t enemy = record.pk_enemy_uin();
  const int pitIndex = record.pk_mine_index();
  app_.showLoading(0, 0, true);
  // The request and the alert can both outlast the row, so nothing below captures it. The
  // application is held as a plain pointer and has to outlive them; the panel and the scene are
  // locked again before use.
  IFarmApplication* const app = &app_;
  const Ref<MineModel> model = mineModel_;
  const Weak<DisplayObject> panel = parentPanel_;
  const Weak<MineView> scene = mineView_;
  app_.request(
      RequestRefs::CMD_MINE_HOME, Value::map({{"fuin", target}}), {},
      [app, model, panel, scene, visit, target, enemy, pitIndex](const RequestResultEvent& answer) {
        // The loading overlay is taken down before the answer is looked at, and in the error
        // handler too, so none of the early returns leaves it up.
        app->hideLoading();
        const Value& data = answer.data;
        if (!MineModel::isSuccess(data) || !data["pitlist"].isList()) return;
        const auto chaserThere = [&](const Value& pit) {
          const uint32_t uin = pit["uin"].toUint();
          // An empty pit has uin 0 and must not match an enemy id of 0. The pit must match as
          // well, so an enemy who has moved to another pit of the same mine counts as gone.
          return uin != 0 && uin == enemy && pit["id"].toInt() == pitIndex;
        };
        const Value::List& pits = data["pitlist"].items();
        if (std::ranges::none_of(pits, chaserThere)) return app->showAlert("对不起，您复仇的玩家已离开矿洞！");
        auto alert = make<MineAlert>();
        alert->setMsg("您的复仇对象在第" + toText(double(pitIndex)) + "个矿洞位置");
        alert->setOKCallback([app, model, panel, scene, visit, data, target] {
          // The model is switched to the other player only on confirmation; closing the alert
          // otherwise leaves it as it was. Both fields are set before the event and gotoOthers(),
          // so that whatever these start finds the new mine in place.
          model->_othersUserData = visit;
          model->_othersHomeData = MineHomeData(data);
          app->dispatch(ConstsEvent::EVENT_ENTER_OTHER_MINE, target);
          app->clearGroupToolTips(kTooltipGroup);
          // The work panel is closed before the scene moves on, and each step is skipped if its
          // object has gone.
          if (const Ref<DisplayObject> shownPanel = panel.lock()) shownPanel->dispatch(GlintMainViewBase::CLOSE_PANEL);
          if (const Ref<MineView> shownScene = scene.lock()) shownScene->gotoOthers();
        });
        FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
      },
      [app](const RequestErrorEvent&) { app->hideLoading(); });
}

}  // namespace tillora
