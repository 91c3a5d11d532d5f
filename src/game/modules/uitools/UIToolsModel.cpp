/*
 * Keeps the state that the HUD's views are drawn from and raises an event when it changes. The
 * fold-out names are chosen once, in the constructor, while the left column is kept sorted as
 * icons come and go.
 */
#include "game/modules/uitools/UIToolsModel.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/PlayerData.h"
#include "game/modules/uitools/HudButtons.h"

namespace tillora {
namespace {

std::vector<std::string> foldOutNames(const Ref<PlayerData>& host) {
  using namespace hud_button;
  // Guests get the settings button alone.
  if (GuestModeManager::gi().guestMode()) return {kSettings};
  std::vector<std::string> names = {kSettings, kMail, kNotice, kUpgradeLand, kSkyWheel};
  if (Addon::xml().child("openYiJiTestEntry").value("open").toInt() == 1) names.push_back(kRelicTest);
  if (host && host->plumestatus > 0) names.push_back(kVipGift);
  return names;
}

}  // namespace

// A later change of guest mode or plumestatus shows only once a new model is built.
UIToolsModel::UIToolsModel(IFarmApplication& app) : app_(app), downButtonNames_(foldOutNames(app.hostPlayer())) {}

void UIToolsModel::reload() {
  // Moving from one friend's farm to another leaves the flag false and raises nothing.
  if (isHost_ == app_.isHostPlayer()) return;
  isHost_ = !isHost_;
  dispatch(Event::CHANGE);
}

void UIToolsModel::addButtonToLeft(Ref<DisplayObject> icon, Callback<> callBackFunction, double weight) {
  // The strict comparison keeps equal weights in order: with 5, 3, 3 in the column, a new 3 goes
  // last and a 4 goes after the 5.
  const auto lighter = std::ranges::find_if(leftButtons_, [&](const auto& entry) { return entry.weight < weight; });
  leftButtons_.insert(lighter, {std::move(icon), weight, std::move(callBackFunction)});
  dispatch(LEFT_MENU_UPDATED);
}

void UIToolsModel::removeButtonFromLeft(const Ref<DisplayObject>& icon) {
  const auto entry = std::ranges::find(leftButtons_, icon, &EntityUIToolsLeftButton::icon);
  if (entry == leftButtons_.end()) return;
  leftButtons_.erase(entry);
  dispatch(LEFT_MENU_UPDATED);
}

// The pointer leads into the vector, so do not keep it across an adding or a removal.
const EntityUIToolsLeftButton* UIToolsModel::getLeftButtonEntityByIcon(const Ref<DisplayObject>& icon) const {
  const auto entry = std::ranges::find(leftButtons_, icon, &EntityUIToolsLeftButton::icon);
  return entry == leftButtons_.end() ? nullptr : &*entry;
}

}  // namespace tillora
