// The sea controller's windows: which tap or reply opens each, and the touch router over them and the top bar.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/SeaConfig.h"
#include "game/gpu/Button.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/gpu/GlintPopUpManager.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/SystemButton.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaController.h"
#include "game/modules/mainscene/sea/SeaInfoPanel.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/exchange/SeaExchangeView.h"
#include "game/modules/mainscene/sea/gem/GemDialogs.h"
#include "game/modules/mainscene/sea/gem/GemVO.h"
#include "game/modules/mainscene/sea/gem/GemView.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/gun/GunView.h"
#include "game/modules/mainscene/sea/gun/GunWidgets.h"
#include "game/modules/mainscene/sea/main/GameLevelView.h"
#include "game/modules/mainscene/sea/main/SeaMainView.h"
#include "game/modules/mainscene/sea/main/SeaScoreView.h"
#include "game/modules/mainscene/sea/shell/SeaShellShop.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/InputEvents.h"

namespace tillora {
namespace {

constexpr char kNoCash[] = "您的星钻不足,快去商店充值吧!";
constexpr char kNoShellsForGun[] = "您的贝壳数量不足,快去商店购买吧!";

// A view that still exists but measures zero in width or height counts as closed, so a leftover
// reference doesn't keep a new window from being made.
template <class View>
bool isOpen(const Weak<View>& view) {
  const View* shown = view.get();
  return shown && shown->width() != 0 && shown->height() != 0;
}

// Returns the window the field points to if it is open, with made set to false; otherwise makes
// one, notes it in the field and sets made to true. The field is weak, so the caller must hold the
// returned reference until openWin() has put the window up.
template <class View>
Ref<View> openOne(Weak<View>& field, const std::function<Ref<View>()>& makeIt, bool& made) {
  made = !isOpen(field);
  if (!made) return field.lock();
  Ref<View> view = makeIt();
  field = view;
  return view;
}

// An empty control counts as not tapped, so the routers can ask about buttons that a window may
// not have made.
bool tapped(const TouchEvent& event, const Ref<DisplayObject>& control) { return control && event.endedOn(control); }

// Goes through the value's text, so that a price held as text in the configuration is read as a
// number too.
int64_t integerOf(const Value& value) { return toInt64(parseNumber(value.toText())); }

}  // namespace

// Puts up the hub and the windows over it, and connects each to touchViewHandler(). The caller's
// callback runs through showInfoPanel(), after the top bar has been added to its layer again.
void SeaController::openWin(const Ref<DisplayObject>& dialog, Callback<> effCallback) {
  if (!dialog) return;
  // Half of the bar's bottom edge is the shift that takes a centred window to the middle of the
  // space below the bar. With the bar at 20 and 80 high, its bottom is at 100 and the shift is 50.
  // Without a bar there is no shift.
  const double offset = _infoPanel ? (_infoPanel->y() + _infoPanel->height()) / 2 : 0;
  dialog->setScale(_scale);
  dialog->addEventListener(TouchEvent::TOUCH, this, &SeaController::touchViewHandler);
  // The hub hears the window go, so that closing it, which drops the controller's listeners, still counts.
  if (const Ref<SeaMainView> hub = _mainView.lock(); hub && dialog != hub && hub->closeBtn) {
    // A count and not a flag, because windows stack: the composition dialog opens while the gem
    // window is still up.
    ++windowsOverHub_;
    hub->closeBtn->setVisible(false);
    // The listener belongs to the hub and holds the controller weakly, so it neither goes with
    // removeEventListeners(this) nor keeps the controller alive.
    dialog->addEventListener(Event::REMOVED_FROM_STAGE, hub.get(), [controller = Weak<SeaController>(this)] {
      if (SeaController* alive = controller.get()) alive->onWindowOverHubGone();
    });
  }
  _app.popUpWin(dialog, Utils::createGltModal,
                weak(this, [this, effCallback = std::move(effCallback)] { showInfoPanel(effCallback); }), {}, true, 0,
                offset);
}

// With two windows over the hub, the first to go leaves the count at 1 and the button hidden; the
// second brings it to 0 and shows the button. A removal that comes after openMainView() has reset
// the count would give -1, which is set back to 0.
void SeaController::onWindowOverHubGone() {
  if (--windowsOverHub_ > 0) return;
  windowsOverHub_ = 0;
  if (const Ref<SeaMainView> hub = _mainView.lock(); hub && hub->closeBtn) hub->closeBtn->setVisible(true);
}

// Takes the hub out at once, without removePopUpWin() and its callback, for a round that starts or
// a hub that is left. The listeners go first, so that the removal reaches no handler of this
// controller.
void SeaController::removeMainView() {
  if (const Ref<SeaMainView> hub = _mainView.lock()) {
    hub->removeEventListeners(this);
    hub->removeFromParent(true);
  }
  _mainView = nullptr;
}

void SeaController::openMainView() {
  if (GlintPopUpManager::layer) GlintPopUpManager::layer->removeChildren(true);
  if (isOpen(_mainView)) return;
  _app.showActivityEnter(false);
  _app.setPersonViewVisible(false);
  _app.freezeMainScene();
  auto hub = make<SeaMainView>(924, 527);
  hub->setName("SeaMainView");
  // Set before openWin(), which must recognise this window as the hub and not count it as one
  // lying over the hub.
  _mainView = hub;
  // A count left from an earlier hub would keep the new one's close button hidden: starting from
  // 1, a window that opens and closes again ends at 1, not at 0.
  windowsOverHub_ = 0;
  hub->addEventListener(SeaMainListItemRenderer::HARVEST_HP, this, &SeaController::sentGetHandler);
  hub->addEventListener(SeaMainListItemRenderer::SENT_HP, this, &SeaController::sentGetHandler);
  hub->addEventListener(SeaMainListItemRenderer::IGNORE, this, &SeaController::sentGetHandler);
  // The ranking question waits until the hub is up. Its answer leads either to the ranking or, on
  // refusal, out of the hub.
  openWin(hub, weak(this, &SeaController::askToJoin));
}

// Serves both the model's reply and the delayed cached ranking of showSort(). The loading
// indicator that showSort() put up is hidden even if the hub has gone meanwhile.
void SeaController::updateSortListHandler() {
  if (const Ref<SeaMainView> hub = _mainView.lock()) hub->createSortList();
  _app.hideLoading();
}

// The farm comes back only when the pop-up's removal reports back. Dropping the listeners first
// keeps a second tap on the closing hub from being routed.
void SeaController::closeMainView() {
  const Ref<SeaMainView> hub = _mainView.lock();
  if (!hub) return destory();
  hub->removeEventListeners(this);
  _app.removePopUpWin(hub, weak(this, &SeaController::destory));
}

// A tap on a window that is on its way out must not send a command twice, so its listeners go
// before the removal starts.
void SeaController::closeWindow(const Ref<DisplayObject>& window) {
  window->removeEventListeners(this);
  _app.removePopUpWin(window);
}

void SeaController::openShellShop() {
  bool made = false;
  const auto shop = openOne<SeaShellShop>(
      _shellShopView, [] { return make<SeaShellShop>(760, 520); }, made);
  // Only a window just made goes through openWin(): a second pass would count it twice over the
  // hub and leave the close button hidden.
  if (made) openWin(shop);
}

// The tap on the hub only asks for the index; the window opens here, once the reply has come. If
// it is already open, no second one is made.
void SeaController::exchangeIndexHandler() {
  bool made = false;
  const auto view = openOne<SeaExchangeView>(
      _exchangeView, [] { return make<SeaExchangeView>(860, 580); }, made);
  if (made) openWin(view);
}

// The event's object goes along to the dialog. When OK is tapped, routeFeatures() takes currency
// and price from the dialog's costType and costValue.
void SeaController::unlockGemSlotGunHandler(Event& event) {
  openWin(make<SeaCommonCostDialog>(SeaCommonCostDialog::OPEN_GEM, " 您确定要开启此宝石栏吗?", 0, event.data.object()));
}

// Opens the result of the round. A further report while the result is showing changes nothing.
void SeaController::reportGameHandler() {
  if (isOpen(_seaScoreView) || !_model) return;
  auto view = make<SeaScoreView>(760, 520);
  view->setName("SeaScoreView");
  _seaScoreView = view;
  // A positive value is the number of points still missing for a record. Otherwise this round set
  // or equalled it, and the model's high score is updated before the view reads it below.
  if (_model->highScoreCent() > 0) {
    view->hightScoreIcon->setVisible(false);
  } else {
    view->hightScoreIcon->setVisible(true);
    _model->highScore = static_cast<uint32_t>(std::max(0, _model->curScore));
  }
  // A negative score is raised to 0 before the cast; -1 would otherwise become 4294967295.
  view->setScore(static_cast<uint32_t>(std::max(0, _model->curScore)));
  view->setHighScore(_model->highScore);
  view->setItem(&_model->awads);
  openWin(view);
  FarmAssetsManager::playSeaSoundEff("result");
}

// Leaves the result for the farm. While no lucky card has been turned, which fanPaiID 0 stands
// for, the player must confirm first, and declining leaves the result open. Both ways out clear
// the field and then call reloadTexture().
void SeaController::closeScoreView() {
  const Ref<SeaScoreView> view = _seaScoreView.lock();
  if (!view) return;
  if (_model && _model->fanPaiID == 0) {
    _app.showDialog("您还没有翻开幸运牌哦,确定要退出吗?", weak(this, [this] {
                      // The view is looked up again when the answer comes, because it may have
                      // gone while the question was open.
                      if (const Ref<SeaScoreView> shown = _seaScoreView.lock()) {
                        shown->removeEventListeners(this);
                        shown->removeFromParent(true);
                      }
                      _seaScoreView = nullptr;
                      reloadTexture();
                    }));
    return;
  }
  view->removeEventListeners(this);
  _app.removePopUpWin(view, weak(this, [this] {
                        _seaScoreView = nullptr;
                        reloadTexture();
                      }));
}

// Handles the row buttons of the ranking. The player's own row is left out twice over, by object
// and by uin, since the same player may be held in a different object than hostSeaPlayer.
void SeaController::sentGetHandler(Event& event) {
  const Ref<SeaPlayer> player = event.data.as<SeaPlayer>();
  if (!_model || !player || player == _model->hostSeaPlayer) return;
  if (_app.hostPlayer() && player->uin == _app.hostPlayer()->uin) return;
  _model->curSeaPlayer = player;
  if (event.type == SeaMainListItemRenderer::HARVEST_HP) return _model->getHp({player->uin});
  if (event.type == SeaMainListItemRenderer::SENT_HP) return _model->sendHp({player->uin});
  // The answer comes later, when curSeaPlayer may be another player, so the uin is copied into the
  // callback.
  const std::string uin = player->uin;
  _app.showDialog("确定忽略该玩家排行吗?\n(下周该玩家会重新参与排行)", weak(this, [this, uin] {
                    if (_model) _model->ignoreSort(uin);
                  }));
}

// Acts only when a touch ends, so one tap gives one action. The top bar and the hub each claim a
// touch on themselves even if it hits no button; what is left goes by the window's type.
void SeaController::touchViewHandler(TouchEvent& event) {
  if (!_model || !event.ended()) return;
  if (routeTopBar(event) || routeHub(event)) return;
  routeFeatures(event);
}

bool SeaController::routeTopBar(TouchEvent& event) {
  if (!_infoPanel || event.currentTarget() != _infoPanel) return false;
  // Until the farm is back, the hub's atlas is not there for the shell shop or the stamina dialog.
  if (roundAlive_) return true;
  if (tapped(event, _infoPanel->shellBar)) {
    openShellShop();
  } else if (tapped(event, _infoPanel->hpBar)) {
    Value prices = SeaConfig::seaConfs["buyHealth"];
    if (!prices.isList() || prices.size() == 0) return true;
    // Sorted by times, the list can be indexed by the number of purchases made so far.
    std::ranges::stable_sort(prices.items(), {}, [](const Value& entry) { return entry["times"].toNumber(); });
    const int last = static_cast<int>(prices.size()) - 1;
    // Past the end of the list the last price stays in force: with three entries, 5 purchases give
    // index 2. The limited count is written back to the model.
    if (_model->buyHPTimes > last) _model->buyHPTimes = last;
    const int price = prices[std::max(0, _model->buyHPTimes)]["star"].toInt();
    if (_app.hostPlayerCash() < price) {
      _app.showAlert(kNoCash);
    } else {
      openWin(make<SeaCommonCostDialog>(SeaCommonCostDialog::BUY_HP, "补充60点体力", price));
    }
  }
  return true;
}

bool SeaController::routeHub(TouchEvent& event) {
  const Ref<SeaMainView> hub = _mainView.lock();
  if (hub && event.currentTarget() == hub) {
    if (tapped(event, hub->startBtn)) {
      startGame();
    } else if (tapped(event, hub->oneKeyGetBtn) || tapped(event, hub->oneKeySendBtn)) {
      const bool get = tapped(event, hub->oneKeyGetBtn);
      if (_model->sortList.empty()) return true;
      // With a single row the command concerns one player, who is noted as sentGetHandler() does
      // for a row's own button.
      if (_model->sortList.size() == 1) _model->curSeaPlayer = _model->sortList.front();
      // The comma lets the alert and the claimed touch share one return.
      if (get && !_model->oneKeyCanGet()) return _app.showAlert("您当前没有可收获的体力!"), true;
      if (!get && !_model->oneKeyCanSend()) return _app.showAlert("您当前没有可赠送的体力!"), true;
      get ? _model->getHp(_model->uins) : _model->sendHp(_model->uins);
    } else if (tapped(event, hub->closeBtn)) {
      closeMainView();
    } else if (tapped(event, hub->exBtn)) {
      _model->reqExchangeIndex();
    } else if (tapped(event, hub->gunBtn)) {
      bool made = false;
      const auto gun = openOne<GunView>(
          _gunView, [] { return make<GunView>(900, 580); }, made);
      if (made) openWin(gun);
    } else if (tapped(event, hub->gemBtn)) {
      bool made = false;
      const auto gem = openOne<GemView>(
          _gemView, [this] { return make<GemView>(_app, 850, 530); }, made);
      if (made) openWin(gem);
    } else if (tapped(event, hub->viewBtn)) {
      auto level = make<GameLevelView>(620, 400, static_cast<int>(_model->seaLevel));
      _gameLevelView = level;
      openWin(level);
    }
    return true;
  }
  // The result must be caught here: the general close at the end of routeFeatures() would neither
  // ask about the lucky card nor bring the farm back.
  const Ref<SeaScoreView> score = _seaScoreView.lock();
  if (score && event.currentTarget() == score) {
    if (tapped(event, score->closeBtn)) closeScoreView();
    return true;
  }
  return false;
}

// The window's type picks the branch. A touch that hits none of a branch's own controls falls
// through to the general close button at the end.
bool SeaController::routeFeatures(TouchEvent& event) {
  const Ref<DisplayObject> window = event.currentTarget().as<DisplayObject>();
  if (!window) return false;
  const double cash = _app.hostPlayerCash();
  const int64_t shells = _model->hostShell;

  if (const auto level = window.as<GameLevelView>()) {
    if (tapped(event, level->openBtn)) {
      closeWindow(level);
      bool made = false;
      const auto gun = openOne<GunView>(
          _gunView, [] { return make<GunView>(900, 580); }, made);
      if (made) openWin(gun);
      return true;
    }
  } else if (const auto gun = window.as<GunView>()) {
    if (tapped(event, gun->upBtn) && _model->curGun) {
      const GunVO& shown = *_model->curGun;
      if (shown.isBought) {
        // The bar's type says which currency the upgrade costs: 0 is shells, anything else
        // star-diamonds. The price is read from the label, whose text must therefore stay a plain
        // number.
        const bool inShells = gun->shellBar->type == 0;
        const int64_t price = toInt64(parseNumber(gun->shellBar->label->text()));
        if ((inShells ? shells : static_cast<int64_t>(cash)) < price) {
          if (inShells) {
            _app.showDialog(kNoShellsForGun, weak(this, &SeaController::openShellShop));
          } else {
            _app.showDialog("您的星钻数量不足,快去商店购买吧!", weak(this, [this] { _app.showShop("-1"); }));
          }
          return true;
        }
        _model->updateGun();
      } else {
        // The level is checked before the shells: a gun that needs level 5 gives the level alert
        // at level 4, however many shells there are.
        const uint32_t needs = shown.property("seaLevel").toUint();
        if (_model->seaLevel < needs) {
          _app.showAlert("你的鱼塘需要达" + std::to_string(needs) + "级才可以购买!");
        } else if (shells < integerOf(shown.property("buyBeike"))) {
          _app.showDialog(kNoShellsForGun, weak(this, &SeaController::openShellShop));
        } else {
          _model->buyGun();
        }
      }
      return true;
    }
    if (tapped(event, gun->closeBtn)) {
      // Closing this window is what settles the choice of gun, so it has its own branch ahead of
      // the general close. payGameHandler() later loads the art for curGun.
      if (_model->curGun) _model->swtichGun(_model->curGun->id());
      closeWindow(gun);
      return true;
    }
  } else if (const auto shop = window.as<SeaShellShop>()) {
    // Packs count from 1, the buttons and the configuration from 0: pack 3 is items[2] and entry
    // 2, and buyShell() gets 3.
    for (int n = 1; n <= SeaShellShop::kPacks; ++n) {
      if (!tapped(event, shop->items[n - 1])) continue;
      const Value pack = SeaConfig::seaConfs["buyBeike"][n - 1];
      if (integerOf(pack["star"]) > cash) {
        _app.showAlert(kNoCash);
      } else {
        _app.showDialog("确定购买吗?", weak(this, [this, n] {
                          if (_model) _model->buyShell(n);
                        }));
      }
      return true;
    }
  } else if (const auto exchange = window.as<SeaExchangeView>()) {
    if (tapped(event, exchange->refBtn)) {
      if (SeaExchangeView::refreshPrice(_model->refTimes) > cash) {
        _app.showAlert(kNoCash);
      } else {
        _model->refExchange();
      }
      return true;
    }
    for (size_t i = 0; i < exchange->itemRenders.size(); ++i) {
      if (!tapped(event, exchange->itemRenders[i]->buyBtn)) continue;
      const std::string& name = exchange->itemRenders[i]->name();
      // The number after the underscore is the item's place, counted from 1, so a name ending in
      // _3 gives exchageItems[2]. A name without an underscore is parsed whole, because npos + 1
      // wraps to 0.
      const int n = toInt(parseNumber(name.substr(name.find('_') + 1)));
      // An item the model no longer lists, such as 7 out of 6, claims the touch and does nothing.
      if (n < 1 || n > std::ssize(_model->exchageItems)) return true;
      const auto& item = _model->exchageItems[n - 1];
      if (item.extype == Consts::ITEM_TYPE_CASH && item.exnum > cash) {
        _app.showAlert(kNoCash);
      } else if (item.extype == Consts::ITEM_TYPE_SEA_ITEM && item.exnum > shells) {
        _app.showAlert("您的贝壳不足,快去贝壳商店购买吧!");
      } else {
        _model->exchangeItem(n);
      }
      return true;
    }
  } else if (const auto gem = window.as<GemView>()) {
    if (tapped(event, gem->compoundBtn)) {
      const Ref<GemVO> chosen = gem->curGemItem ? gem->curGemItem->data() : nullptr;
      // An empty place can hold a gem object with id 0, which counts as no choice.
      if (!chosen || chosen->id() == 0) {
        _app.showAlert("请先选择一个宝石");
      } else if (chosen->level >= 5) {
        _app.showAlert("您的宝石已到最高级啦!");
      } else {
        openWin(make<CompositionDialog>(gem->curGemItem));
      }
      return true;
    }
  } else if (const auto compose = window.as<CompositionDialog>()) {
    if (tapped(event, compose->okBtn)) {
      // The choice is read again from the gem window, so the mix uses what is selected at this
      // moment. If that window has gone, there is no choice and the shortage alert follows.
      const Ref<GemView> gems = _gemView.lock();
      const Ref<GemVO> chosen = gems && gems->curGemItem ? gems->curGemItem->data() : nullptr;
      // A mix needs five gems of the kind: 4 are refused, 5 go through.
      if (!chosen || chosen->num < 5) {
        _app.showAlert("您的宝石不足哦");
      } else if (chosen->level >= 5) {
        _app.showAlert("您的宝石已到最高级啦!");
      } else {
        closeWindow(compose);
        _model->mixGem(chosen);
      }
      return true;
    }
  } else if (const auto cost = window.as<SeaCommonCostDialog>()) {
    if (tapped(event, cost->okBtn)) {
      // Closed before the balance is checked, so an alert doesn't appear over it. The local
      // reference keeps the dialog readable below.
      closeWindow(cost);
      if (cost->dialogID == SeaCommonCostDialog::OPEN_GEM) {
        // Type 0 is paid in shells and type 1 in star-diamonds. A balance equal to the price is
        // enough: 100 pays for 100, 99 doesn't.
        if (cost->costType == 0 && shells < cost->costValue) {
          _app.showAlert("您的贝壳不足,快去购买吧!");
        } else if (cost->costType == 1 && cash < cost->costValue) {
          _app.showAlert("您的星钻不足,快去充值吧!");
        } else {
          _model->unlockGemSlot(cost->costType, cost->costValue);
        }
      } else {
        // The balance for stamina was checked in routeTopBar(), before this dialog opened.
        _model->buyHP();
      }
      return true;
    }
  }

  // Windows that need nothing special on leaving share this close.
  const auto dialog = window.as<SeaDialog>();
  if (dialog && tapped(event, dialog->closeBtn)) {
    closeWindow(window);
    return true;
  }
  return false;
}

}  // namespace tillora
