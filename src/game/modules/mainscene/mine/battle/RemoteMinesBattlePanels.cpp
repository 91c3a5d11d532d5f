#include "game/modules/mainscene/mine/battle/RemoteMinesBattlePanels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/remote/RemoteWorkingPanels.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/services/resource/NatImage.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.1;
constexpr double kRuleEnlarge = 1.2;
constexpr std::string_view kIdle = "角色待机";
constexpr std::string_view kAttack = "角色攻击";
constexpr std::string_view kWin = "角色胜利";
constexpr std::string_view kFall = "角色死亡";
constexpr int kIntroEnd = 62;
constexpr int kCritical = 10;
constexpr int kDodge = 11;
constexpr int kShield = 14;
constexpr int kHeal = 102;
constexpr int kTreasureCoin = 10;
constexpr int kMirrored[] = {3, 5, 12, 16, 17, 18, 20, 32, 39, 48};
constexpr char kTipsGroup[] = "Mine.BattleSucc";

bool uses(const Value& round, int skill) {
  for (const Value& used : round["useSkill"].values()) {
    if (used["id"].toInt() == skill) return true;
  }
  return false;
}

// Puts a picture of the asset host into a holder, in place of what it held.
void putPicture(IFarmApplication& app, Container& holder, const std::string& url, int width, int height,
                std::string_view name = {}) {
  if (name.empty()) {
    holder.removeChildren(true);
  } else if (const Ref<DisplayObject> old = holder.getChildByName(name)) {
    holder.removeChild(old);
  }
  if (url.empty()) return;
  auto picture = make<NatImage>(&app);
  picture->setLink(url, width, height);
  picture->setTouchable(false);
  if (!name.empty()) picture->setName(std::string(name));
  holder.addChild(picture);
}

}  // namespace

RemoteMinesBattlePanel::RemoteMinesBattlePanel(Weak<DisplayObject> opener, IFarmApplication& app,
                                               Ref<MineModel> mineModel, Value report)
    : opener_(std::move(opener)), app_(app), mineModel_(std::move(mineModel)), report_(std::move(report)) {}

int RemoteMinesBattlePanel::bloodFrame(double blood, double maxBlood) {
  if (!(maxBlood > 0)) return blood > 0 ? 1 : 101;
  return std::clamp(101 - static_cast<int>(std::ceil(blood / maxBlood * 100)), 1, 101);
}

MovieClip& RemoteMinesBattlePanel::fighter(int side) const { return *sides_[side == 1 ? 0 : 1].clip; }

Value RemoteMinesBattlePanel::round(const Side& side, int i) const {
  const Value found = side.rounds[i];
  return found.isMap() ? found : Value::map();
}

Value RemoteMinesBattlePanel::starting(const Side& side, int i) const {
  const auto found = side.byType->find(round(side, i)["selfid"].toInt());
  return found == side.byType->end() ? Value::map() : found->second;
}

bool RemoteMinesBattlePanel::at(const Side& side, int frame, std::string_view label) const {
  return side.clip->currentFrame() == frame && side.clip->currentLabel() == label;
}

void RemoteMinesBattlePanel::init() {
  MineViewBase::init();
  _scale *= kEnlarge;
  setScale(_scale);
  loop().setFrameRate(REPLAY_FRAME_RATE);
  view_ = addChild(art::clip("remoteMinesBattle"));
  sides_[0].icon = "iconA";
  sides_[0].item = "itemA";
  sides_[0].shieldFlag = &shield1Flag;
  sides_[0].origin = report_["myOriginData"];
  sides_[0].rounds = report_["myCombatData"];
  sides_[0].clip = &view_->clip("MinerAnimation1");
  sides_[0].byType = &dataA;
  sides_[1].icon = "iconB";
  sides_[1].item = "itemB";
  sides_[1].shieldFlag = &shield2Flag;
  sides_[1].origin = report_["enemyOriginData"];
  sides_[1].rounds = report_["enemyCombatData"];
  sides_[1].clip = &view_->clip("MinerAnimation2");
  sides_[1].byType = &dataB;
  last_ = std::max(0, static_cast<int>(sides_[0].rounds.size()) - 1);
  for (Side& side : sides_) {
    std::vector<int> types;
    int out = 0;
    for (const Value& record : side.origin.values()) {
      const int type = record["selfid"].toInt();
      side.byType->emplace(type, record);
      types.push_back(type);
      if (record.has("blood") && record["blood"].toNumber() <= 0) ++out;
    }
    for (int k = 1; k <= 4; ++k) {
      auto& slot = view_->child<Container>(side.icon + toText(k));
      const Value record = side.origin[k - 1];
      slot.setVisible(record.isMap());
      if (!record.isMap()) continue;
      const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(record["selfid"].toInt());
      putPicture(app_, slot, type ? type->headURL : std::string(), 65, 65, "head");
      if (const Ref<DisplayObject> head = slot.getChildByName("head")) head->setPosition(4, 4);
    }
    view_->child(&side == &sides_[0] ? "fetterIcon1" : "fetterIcon2")
        .setVisible(DreamyArenaModel::getInstance().getJibanIDByMinerArray(types) != 0);
    (&side == &sides_[0] ? dataMinerA_ : dataMinerB_) = out;
    if (side.rounds.size() == 0) Debugger::log("battle: a side without rounds", LogType::SYSTEM);
  }
  view_->text("Title").setText("第1回合");
  for (Side& side : sides_) {
    side.clip->gotoAndStop(kIdle);
    side.playing = true;
    drawFighter(side, 0);
  }
  for (Side& side : sides_) setBar(side, starting(side, 0)["blood"].toNumber(), 0);
  intro_ = Ref<MovieClip>(&view_->clip("AnimationEffects"));
  intro_->gotoAndStop(1);
  initBtn(&view_->child("infoBtn"));
  view_->child("closeBtn").addEventListener(MouseEvent::MOUSE_DOWN, this, &RemoteMinesBattlePanel::touchBeginHandler);
  running_ = true;
  addEventListener(Event::ENTER_FRAME, this, &RemoteMinesBattlePanel::onFrame);
  addEventListener(CLOSE_PANEL, this, [this] {
    removeEventListeners(CLOSE_PANEL, this);
    app_.removePopUpWin(Ref<DisplayObject>(this));
  });
}

void RemoteMinesBattlePanel::touchBeginHandler(MouseEvent& press) {
  if (press.currentTarget().as<DisplayObject>()->name() == "closeBtn") {
    if (running_) finish();
    return;
  }
  MineViewBase::touchBeginHandler(press);
}

void RemoteMinesBattlePanel::onTouchEnd(const Ref<DisplayObject>& button) {
  if (button->name() != "infoBtn") return;
  showMinePopup(app_, make<RemoteMinesBattleRulePanel>(5, app_));
}

void RemoteMinesBattlePanel::onFrame() {
  if (running_) step();
}

void RemoteMinesBattlePanel::advance(Side& side) {
  if (side.playing && !(side.clip->currentLabel() == kIdle && side.clip->currentFrame() == 1)) {
    const int next = side.clip->currentFrame() % side.clip->totalFrames() + 1;
    side.clip->gotoAndStop(next);
  }
  if (side.damage) side.damage->nextFrame();
  if (side.heal) side.heal->nextFrame();
  if (side.shield && *side.shieldFlag == 1) side.shield->nextFrame();
}

void RemoteMinesBattlePanel::step() {
  if (intro_) intro_->nextFrame();
  for (Side& side : sides_) advance(side);
  Side& a = sides_[0];
  Side& b = sides_[1];
  // 1. The intro ends.
  if (intro_ && intro_->currentFrame() == kIntroEnd && index_ == -1) {
    index_ = 0;
    startRound(0);
    intro_ = nullptr;
  }
  // 2 and 3. A fallen fighter is replaced by the next of its team.
  if (at(b, 200, kFall) && index_ < last_) {
    b.clip->gotoAndStop(kIdle);
    DjFlag = 2;
    ++dataMinerB_;
    drawFighter(b, index_ + 1);
  }
  if (at(a, 200, kFall) && index_ < last_) {
    a.clip->gotoAndStop(kIdle);
    DjFlag = 1;
    ++dataMinerA_;
    drawFighter(a, index_ + 1);
  }
  // 4. The newcomer's bar shows its starting HP until the next hit.
  if (DjFlag == 1) setBar(a, starting(a, index_)["blood"].toNumber(), index_);
  if (DjFlag == 2) setBar(b, starting(b, index_)["blood"].toNumber(), index_);
  // 5. The last round's fall ends the replay.
  if ((at(a, 200, kFall) || at(b, 200, kFall)) && index_ == last_) return finish();
  // 6. Both fall at once.
  if (at(a, 140, kFall) && at(b, 140, kFall)) {
    hitEffects(a, b);
    hitEffects(b, a);
  }
  // 7. The round ends.
  if ((at(b, 40, kAttack) || at(a, 120, kWin) || at(b, 120, kWin)) && index_ < last_) {
    healMarks(a);
    healMarks(b);
    ++index_;
    startRound(index_);
    for (Side& side : sides_) setBar(side, round(side, index_ - 1)["blood"].toNumber(), index_ - 1);
  }
  // 8. After both fell, the next round starts at once.
  if ((at(a, 1, kIdle) || at(b, 1, kIdle)) && index_ >= 0 && index_ < last_ && !intro_) {
    ++index_;
    startRound(index_);
  }
  // 9. The hit.
  if (at(a, 21, kAttack) || at(a, 60, kWin) || at(b, 60, kWin)) {
    DjFlag = -1;
    for (Side& side : sides_) setBar(side, round(side, index_)["blood"].toNumber(), index_);
    hitEffects(a, b);
    hitEffects(b, a);
  }
  // 10 and 11. Damage and heal marks come and go; a breaking shield goes at its end.
  for (Side& side : sides_) {
    if (side.damage) {
      const int frame = side.damage->currentFrame();
      if (frame == 18 || frame == 30) {
        side.damage->text("attact/num").setText("-" + toText(round(&side == &a ? b : a, index_)["attact"].toNumber()));
      }
      if (frame >= 30) {
        side.damage->removeFromParent();
        side.damage = nullptr;
      }
    }
    if (side.heal && side.heal->currentFrame() >= 30) {
      side.heal->removeFromParent();
      side.heal = nullptr;
    }
    if (side.shield && *side.shieldFlag == 1 && side.shield->currentFrame() >= 31) {
      *side.shieldFlag = 2;
      side.shield->removeFromParent();
      side.shield = nullptr;
    }
  }
}

void RemoteMinesBattlePanel::startRound(int i) {
  for (Side& side : sides_) {
    const int out = &side == &sides_[0] ? dataMinerA_ : dataMinerB_;
    for (int k = 1; k <= 4; ++k) {
      const Ref<DisplayObject> slot(&view_->child(side.icon + toText(k)));
      if (k <= out) {
        StyleUtil::disable(slot);
      } else {
        StyleUtil::enabled(slot);
      }
    }
  }
  view_->text("Title").setText("第" + toText(i + 1) + "回合");
  const bool bothStand = round(sides_[0], i)["blood"].toNumber() > 0 && round(sides_[1], i)["blood"].toNumber() > 0;
  for (Side& side : sides_) {
    const std::string_view label = bothStand ? kAttack : round(side, i)["blood"].toNumber() > 0 ? kWin : kFall;
    side.clip->gotoAndStop(label);
    side.playing = true;
    if (auto* icon = dynamic_cast<MovieClip*>(&side.clip->child("icon"))) icon->gotoAndStop(1);
  }
  for (Side& side : sides_) setBar(side, starting(side, i)["blood"].toNumber(), i);
  for (Side& side : sides_) drawFighter(side, i);
}

void RemoteMinesBattlePanel::drawFighter(Side& side, int i) {
  const Value record = round(side, i);
  const int typeId = record["selfid"].toInt();
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(typeId);
  auto& miner = side.clip->child<Container>("icon/miner");
  putPicture(app_, miner, type ? type->imgURL : std::string(), 166, 273, "img");
  if (const Ref<DisplayObject> img = miner.getChildByName("img")) {
    const bool mirrored = std::ranges::find(kMirrored, typeId) != std::end(kMirrored);
    img->setScaleX(mirrored ? -1 : 1);
    img->setPosition(mirrored ? 83 : -83, 0);
  }
  if (!type) Debugger::log("battle: no miner type " + toText(double(typeId)), LogType::SYSTEM);
  const Value skills = starting(side, i)["skill_List"];
  for (int k = 1; k <= 4; ++k) {
    auto& row = view_->child<Container>(side.item + toText(k));
    const Value skill = skills[k - 1];
    row.setVisible(skill.isMap());
    if (!skill.isMap()) continue;
    const int skillId = skill["skill_Id"].toInt();
    const Xml cfg = MineCfg::getSkillNameXml(skillId);
    row.text("Name").setText((cfg ? cfg.attribute("skillName") : std::string()) + toText(skill["skill_Lv"].toNumber()) +
                             "级");
    putPicture(app_, row.child<Container>("icon"), FarmAssetsManager::getNatImageUrl2("minerSkill", skillId), 33, 33);
  }
  const int r = std::max(index_, 0);
  for (Side& each : sides_) {
    if (!uses(round(each, r), kShield)) continue;
    auto& holder = each.clip->child<Container>("icon/miner");
    if (each.shield) each.shield->removeFromParent();
    each.shield = art::clip("Shield");
    each.shield->setName("Shield");
    each.shield->gotoAndStop(1);
    each.shield->setScaleX(-1);
    each.shield->setTouchable(false);
    holder.addChild(each.shield);
    *each.shieldFlag = 0;
  }
}

void RemoteMinesBattlePanel::setBar(Side& side, double blood, int i) {
  auto* bar = dynamic_cast<MovieClip*>(side.clip->child<Container>("icon").getChildByName("BloodStick").get());
  if (!bar) return;
  const Value start = starting(side, i);
  bar->gotoAndStop(start["blood"].toNumber() <= 0 ? 1 : bloodFrame(blood, start["max_blood"].toNumber()));
}

Ref<MovieClip> RemoteMinesBattlePanel::addMark(std::string_view symbol, Side& over) {
  Ref<MovieClip> mark = art::clip(symbol);
  mark->setName(std::string(symbol));
  mark->setPosition(over.clip->x(), over.clip->y() + 40);
  mark->setTouchable(false);
  view_->addChild(mark);
  return mark;
}

void RemoteMinesBattlePanel::hitEffects(Side& own, Side& other) {
  const Value mine = round(own, index_);
  if (uses(mine, kCritical)) addMark("criticalStrike", other);
  if (uses(mine, kDodge)) {
    addMark("dodge", own);
  } else {
    if (!own.damage) own.damage = addMark("attactNum", own);
    own.damage->gotoAndStop(1);
    own.damage->text("attact/num").setText("-" + toText(round(other, index_)["attact"].toNumber()));
  }
  if (uses(mine, kShield) && mine.has("hudun") && mine["hudun"].toNumber() == 0 && *own.shieldFlag == 0) {
    *own.shieldFlag = 1;
  }
}

void RemoteMinesBattlePanel::healMarks(Side& side) {
  const Value mine = round(side, index_);
  if (!uses(mine, kHeal)) return;
  if (!side.heal) side.heal = addMark("Rebleeding", side);
  side.heal->gotoAndStop(1);
  side.heal->text("attact/num").setText("+" + toText(mine["zhiliao"].toNumber()));
}

void RemoteMinesBattlePanel::finish() {
  running_ = false;
  removeEventListener(Event::ENTER_FRAME, this, &RemoteMinesBattlePanel::onFrame);
  Ref<DisplayObject> result;
  if (report_["isMyWin"].toInt() != 1) {
    result = make<RemoteMinesBattleFailPanel>(opener_, app_, mineModel_);
  } else {
    result = make<RemoteMinesBattleSuccPanel>(opener_, app_, mineModel_, report_);
  }
  // The result outlives this screen, and takes itself away when it is closed.
  showMinePopup(app_, result);
  closePanel();
}

void RemoteMinesBattlePanel::destory() {
  removeEventListener(Event::ENTER_FRAME, this, &RemoteMinesBattlePanel::onFrame);
  if (running_) loop().setFrameRate(Consts::FRAME_RATE);
  running_ = false;
}

RemoteMinesBattleSuccPanel::RemoteMinesBattleSuccPanel(Weak<DisplayObject> opener, IFarmApplication& app,
                                                       Ref<MineModel> mineModel, Value report)
    : opener_(std::move(opener)), app_(app), mineModel_(std::move(mineModel)), report_(std::move(report)) {}

Value RemoteMinesBattleSuccPanel::mergeLoot(const Value& entries) {
  return RemoteWorkingEndPanel::mergeLoot(entries, "value");
}

void RemoteMinesBattleSuccPanel::init() {
  MineViewBase::init();
  _scale *= kEnlarge;
  setScale(_scale);
  loop().setFrameRate(RemoteMinesBattlePanel::REPLAY_FRAME_RATE);
  view_ = addChild(art::clip("BattleSucc"));
  initBtn(&view_->child("main/closeBtn"));
  view_->child("text").setVisible(false);
  for (int k = 1; k <= 3; ++k) view_->child("item" + toText(k)).setVisible(false);
  addEventListener(Event::ENTER_FRAME, this, &RemoteMinesBattleSuccPanel::onFirstFrame);
}

void RemoteMinesBattleSuccPanel::onFirstFrame() {
  removeEventListener(Event::ENTER_FRAME, this, &RemoteMinesBattleSuccPanel::onFirstFrame);
  if (!report_.has("rob_List")) return;
  const Value loot = mergeLoot(report_["rob_List"]);
  view_->child("text").setVisible(loot.size() > 0);
  for (int k = 1; k <= 3 && k <= static_cast<int>(loot.size()); ++k) {
    const Value entry = loot[k - 1];
    auto& slot = view_->child<Container>("item" + toText(k));
    slot.setVisible(true);
    auto& icon = slot.child<Container>("icon");
    icon.removeChildren(true);
    const int id = entry["id"].toInt();
    if (id == kTreasureCoin) {
      Ref<MovieClip> coin = art::clip("cbIcon");
      coin->setScale(std::min(35 / std::max(1.0, coin->width()), 40 / std::max(1.0, coin->height())));
      icon.addChild(coin);
      app_.registerToolTips(Ref<DisplayObject>(&slot), "财宝币", kTipsGroup);
    } else if (const Xml item = MineCfg::getItemCfg(id)) {
      putPicture(app_, icon, item.attribute("itemurl"), 40, 40);
      app_.registerToolTips(Ref<DisplayObject>(&slot), item.attribute("name"), kTipsGroup);
    }
    slot.text("Num").setText("x" + toText(entry["value"].toNumber()));
  }
}

void RemoteMinesBattleSuccPanel::onTouchEnd(const Ref<DisplayObject>&) {}

void RemoteMinesBattleSuccPanel::destory() {
  app_.clearGroupToolTips(kTipsGroup);
  loop().setFrameRate(Consts::FRAME_RATE);
}

RemoteMinesBattleFailPanel::RemoteMinesBattleFailPanel(Weak<DisplayObject> opener, IFarmApplication& app,
                                                       Ref<MineModel> mineModel)
    : opener_(std::move(opener)), app_(app), mineModel_(std::move(mineModel)) {}

void RemoteMinesBattleFailPanel::init() {
  MineViewBase::init();
  _scale *= kEnlarge;
  setScale(_scale);
  loop().setFrameRate(RemoteMinesBattlePanel::REPLAY_FRAME_RATE);
  auto view = addChild(art::clip("Battlefail"));
  initBtn(&view->child("main/closeBtn"));
}

void RemoteMinesBattleFailPanel::onTouchEnd(const Ref<DisplayObject>&) {}

void RemoteMinesBattleFailPanel::destory() { loop().setFrameRate(Consts::FRAME_RATE); }

RemoteMinesBattleRulePanel::RemoteMinesBattleRulePanel(int page, IFarmApplication& app) : page_(page), app_(app) {}

void RemoteMinesBattleRulePanel::init() {
  MineViewBase::init();
  _scale *= kRuleEnlarge;
  setScale(_scale);
  auto view = addChild(art::clip("remoteMinesBattleRule"));
  view->gotoAndStop(page_);
  initBtn(&view->child("closeBtn"));
}

}  // namespace tillora
