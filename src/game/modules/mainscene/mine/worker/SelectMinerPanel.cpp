/*
 * Shows the idle miners of the home data three to a page, keeps one chosen slot and a safe card
 * flag, and sends the chosen miner off. Each drawPage() rebuilds idle_, and sendWorker() later
 * finds its miner there through page_ and selected_, so the list must stay as it was drawn. A duel
 * opens its own popup and closes this panel at once. A plain dispatch asks the model and leaves
 * the panel open until onSent() reloads the mine, closes the panel and takes the heart off the
 * local count.
 */
#include "game/modules/mainscene/mine/worker/SelectMinerPanel.h"

#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/pk/PkPanel.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/modules/mainscene/mine/worker/MinerCard.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.1;
// Compared with the miner's id both before sending and in onSent(), so that the miner let through
// without a heart is also the one that costs none.
constexpr int kFreeMiner = 40;
constexpr char kSafeCardTip[] = "勾选安全卡，可以确保本次派出的工人不会被赶走";

}  // namespace

SelectMinerPanel::SelectMinerPanel(Weak<MineView> mineView, int index, IFarmApplication& app, Ref<MineModel> mineModel,
                                   bool isPk)
    : mineView_(std::move(mineView)), index_(index), app_(app), mineModel_(std::move(mineModel)), isPk_(isPk) {}

void SelectMinerPanel::init() {
  MineViewBase::init();
  // Enlarges whatever scale the base class has set by a tenth, hence after its init().
  _scale *= kEnlarge;
  setScale(_scale);
  // The window is drawn inside "ui", whose buttons keep a scale of 1 for the press.
  skin_ = Ref<MovieClip>(&addChild(art::clip("selectMinerPanel"))->clip("ui"));
  // The names wired here, but for closeBtn, are those onTouchEnd() tells apart; a new button needs
  // an entry in both places.
  for (const char* name :
       {"closeBtn", "leftBtn", "rightBtn", "confirmBtn", "panel1", "panel2", "panel3", "card", "box"}) {
    initBtn(&skin_->child(name));
  }
  // Hidden at first to match safe_, which starts false.
  skin_->child("check").setVisible(false);
  if (index_ == 1) {
    for (const char* name : {"card", "box", "check", "cardNum", "cardName"}) skin_->child(name).setVisible(false);
  }
  drawPage();
}

void SelectMinerPanel::destory() { app_.clearGroupToolTips(TIP_GROUP); }

int SelectMinerPanel::lastPage() const {
  // The cast keeps the fraction for ceil: 7 miners give 2.33 and so 3 pages, where integer
  // division would give 2. With no idle miner there is still page 1.
  return std::max(1, toInt(std::ceil(static_cast<double>(idle_.size()) / CARDS)));
}

void SelectMinerPanel::drawPage() {
  const MineHomeData& home = mineModel_->_homeData;
  // Must be filled before lastPage() is asked below, since that counts idle_.
  idle_.clear();
  for (const MinerRecord& miner : home.miners()) {
    if (miner.isIdle()) idle_.push_back(miner);
  }
  StyleUtil::setEnabled(&skin_->child("leftBtn"), page_ > 1);
  StyleUtil::setEnabled(&skin_->child("rightBtn"), page_ < lastPage());
  for (int slot = 1; slot <= CARDS; ++slot) {
    auto& card = skin_->clip("panel" + toText(slot));
    // Slots count from 1 and entries from 0: slot 2 of page 3 is (3 - 1) * 3 + 2 - 1 = 7, the
    // eighth idle miner.
    const size_t entry = static_cast<size_t>((page_ - 1) * CARDS + slot - 1);
    if (entry >= idle_.size()) {
      card.setVisible(false);
      continue;
    }
    card.setVisible(true);
    card.child("check").setVisible(slot == selected_);
    const MinerRecord& miner = idle_[entry];
    const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(miner.id());
    // The type is null for an id without configuration; the header and work times are drawn even
    // then, while skill and attributes need it.
    minercard::drawHeader(app_, card, miner, type.get());
    minercard::drawWorkTimes(app_, card, miner, home, TIP_GROUP);
    if (type) {
      minercard::drawSkillButton(app_, card, *type, TIP_GROUP);
      minercard::drawAttributes(card, *mineModel_, miner, *type);
    }
  }
  skin_->text("cardNum").setText("x" + toText(home.safe_card()));
}

void SelectMinerPanel::selectWorkerIndex(int slot) {
  // The old tick goes first in either case. With slot 2 chosen, a tap on 2 ends at 0 with no tick,
  // and a tap on 3 moves the tick there.
  if (selected_ > 0) skin_->child("panel" + toText(selected_) + "/check").setVisible(false);
  if (slot == selected_) {
    selected_ = 0;
    return;
  }
  selected_ = slot;
  if (selected_ > 0) skin_->child("panel" + toText(selected_) + "/check").setVisible(true);
}

void SelectMinerPanel::toggleSafeCard() {
  if (mineModel_->_homeData.safe_card() == 0) {
    app_.showAlert("安全卡不足");
    return;
  }
  // Only the flag changes here; it goes out with the dispatch as 1 or 0.
  safe_ = !safe_;
  skin_->child("check").setVisible(safe_);
}

void SelectMinerPanel::onTouchEnd(const Ref<DisplayObject>& touched) {
  // Its buttons hold named parts; each acts as a whole.
  const Ref<DisplayObject> button = wiredButton(touched);
  const std::string name = button->name();
  if (name == "leftBtn") {
    if (page_ > 1) {
      --page_;
      drawPage();
    }
  } else if (name == "rightBtn") {
    if (page_ < lastPage()) {
      ++page_;
      drawPage();
    }
  } else if (name == "confirmBtn") {
    sendWorker();
  } else if (name.starts_with("panel")) {
    // The digit after "panel" is the slot: "panel2" gives 2.
    selectWorkerIndex(Value(name.substr(5)).toInt());
  } else if (name == "card") {
    app_.showAlert(kSafeCardTip);
  } else if (name == "box") {
    toggleSafeCard();
  }
}

void SelectMinerPanel::sendWorker() {
  if (selected_ == 0) {
    app_.showAlert("请选择工人");
    return;
  }
  // The same sum as in drawPage(). A slot past the end of the list has no miner to send, so the
  // panel just closes.
  const size_t entry = static_cast<size_t>((page_ - 1) * CARDS + selected_ - 1);
  if (entry >= idle_.size()) {
    closePanel();
    return;
  }
  const MinerRecord miner = idle_[entry];
  if (mineModel_->_homeData.love() == 0 && miner.id() != kFreeMiner) {
    app_.showAlert("爱心不足，无法派出");
    return;
  }
  const int safe = safe_ ? 1 : 0;
  const Ref<MineView> view = mineView_.lock();
  if (isPk_) {
    // The duel gets its own map of the pit's values, built before this panel closes.
    const PitRecord pit = mineModel_->getOthersPitInfo(index_);
    const Value opponent = Value::map({{"pk", pit.pk()},
                                       {"power", pit.power()},
                                       {"v", pit.v()},
                                       {"rate", pit.rate()},
                                       {"max_load", pit.max_load()},
                                       {"id", pit.m_id()},
                                       {"uin", pit["uin"]}});
    // The duel outlives this panel, which closes now: it removes itself.
    showMinePopup(app_, make<PkPanel>(mineView_, app_, mineModel_, opponent, miner, index_, safe));
    closePanel();
    return;
  }
  const int id = miner.id();
  if (view && view->isInOthersHome()) {
    mineModel_->work(mineModel_->_othersUserData["uin"].toUint(), index_, id, safe,
                     strong(this, [this, id] { onSent(id); }));
  } else {
    // Without a host player the own mine is addressed as 0.
    const uint32_t host = app_.hostPlayer() ? Value(app_.hostPlayer()->uin).toUint() : 0;
    mineModel_->work(host, index_, id, safe, strong(this, [this, id] { onSent(id); }));
  }
}

void SelectMinerPanel::onSent(int minerId) {
  app_.showAlert("派出成功");
  if (const Ref<MineView> view = mineView_.lock()) {
    if (view->isInOthersHome()) {
      view->reloadOthersHome();
    } else {
      view->reloadHome();
      view->playHeartCostAnimation();
    }
  }
  // Members are still used after this call, so the panel object has to outlive its own closing.
  closePanel();
  if (minerId != kFreeMiner) {
    // The reload has not answered yet: it brings the same count.
    mineModel_->_homeData.set("love", std::max(0, mineModel_->_homeData.love() - 1));
    app_.dispatch(MineView::REFRESH_HEART);
  }
}

}  // namespace tillora
