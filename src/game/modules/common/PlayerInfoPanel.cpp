/*
 * Draws a player's record, whether handed over or looked up, and then requests the region
 * separately. uin_ names the player now wanted, and answers that carry another number are dropped.
 * Nothing is drawn without a view, so show() has to come first.
 */
#include "game/modules/common/PlayerInfoPanel.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/FriendService.h"
#include "game/modules/common/JuBaoPanel.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr int kAvatarSide = 265;

}  // namespace

void PlayerInfoPanel::show() {
  initPanel(art::clip("ui.PlayerInfo.InfoPanel"));
  playerData_ = Value();
  // Without this entry in the configuration, the region field keeps the visibility it has in the
  // art.
  if (const Xml regions = Addon::xml().child("openPlayerIP")) {
    view->child("ipTf").setVisible(regions.value("open").toInt() == 1);
  }
  DreamyArenaViewBase::show();
}

void PlayerInfoPanel::closeView() {
  removeAvatar();
  // A lookup is never made for an empty number, so clearing this makes any late one fail its
  // comparison.
  uin_.clear();
  if (report_) report_->closeView();
  DreamyArenaViewBase::closeView();
}

void PlayerInfoPanel::setData(const Value& record) {
  // Set before drawing, because draw() ends in loadRegion(), which sends uin_.
  uin_ = record["uin"].textOr();
  draw(record);
}

void PlayerInfoPanel::setData(const PlayerData& player) {
  setData(Value::map({{"uin", player.uin}, {"userName", player.userName}, {"exp", player.exp}}));
}

void PlayerInfoPanel::getPlayerDataByUin(const std::string& uin) {
  if (uin.empty()) return;
  uin_ = uin;
  friends::lookUpOne(_app, uin, strong(this, [this, uin](const Value& record) {
                       if (uin == uin_) draw(record);
                     }));
}

void PlayerInfoPanel::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "closeBt") {
    closeView();
  } else if (name == "reportBt" && !playerData_.isNone()) {
    if (!report_) report_ = make<JuBaoPanel>(JuBaoPanel::Type::Player);
    // The report panel is kept for reuse. Its show() wipes the last record, so setData() has to
    // follow.
    report_->show();
    report_->setData(playerData_);
  }
}

void PlayerInfoPanel::draw(const Value& record) {
  if (!view) return;
  playerData_ = record;
  // Without experience there is no level to work out either, and both fields show "-".
  const bool hasExp = !record["exp"].isNone();
  view->text("nameTf").setText(record["userName"].textOr());
  view->text("lvTf").setText(hasExp ? toText(friends::levelOf(record)) : "-");
  view->text("expTf").setText(record["exp"].textOr("-"));
  // A redraw would otherwise stack a second picture on the first.
  removeAvatar();
  avatar_ = view->clip("headMc/container").addChild(friends::avatar(_app, record["uin"].textOr(), kAvatarSide));
  view->clip("headMc/kuangMc").gotoAndStop(1);
  loadRegion();
}

void PlayerInfoPanel::removeAvatar() {
  if (const auto avatar = std::exchange(avatar_, nullptr)) avatar->removeFromParent(true);
}

void PlayerInfoPanel::loadRegion() {
  friends::request(_app, "/cgi-bin/cgi_farm_ip_real_addr", {}, {{"act", "index"}, {"uin", uin_}},
                   strong(this, [this, uin = uin_](const Value& answer) {
                     if (view && uin == uin_) showRegion(answer);
                   }));
}

void PlayerInfoPanel::showRegion(const Value& answer) {
  // The line is written for a refusal too, before the refusal is reported.
  view->text("ipTf").setText(friends::regionLine(answer));
  if (!friends::succeeded(answer)) friends::showRefusal(_app, answer);
}

}  // namespace tillora
