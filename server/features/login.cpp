// The way in: the desktop's sign-in, the login check, launch variables, registration and the home data.
#include <fmt/core.h>

#include "server/Accounts.h"
#include "server/Feature.h"

namespace tillora::server {
namespace {

// What the launch request says in place of -20001.
constexpr int kLaunchWithoutFarm = -29996;

Value desktopSignIn(Call& call) {
  const std::optional<Player> player = Player::byAccount(call.world, call.text("account"));
  if (!player) throw Refusal("没有这个帐号，请使用 farmer、newcomer 或 veteran。");
  const Login login = signIn(*player);
  return ok({{"openid", login.openId}, {"token", login.token}, {"expiry", login.expiry}});
}

Value desktopUserInfo(Call& call) { return ok({{"nickname", call.player().name()}}); }

Value desktopSignOut(Call& call) {
  // The session to end is named by the cookie's token field, the same name under which
  // desktopSignIn hands the token out.
  signOut(call.world, parseFields(call.request.header("Cookie"), ';')["token"]);
  return ok();
}

Value checkLogin(Call& call) { return ok({{"uin", call.player().uin()}}); }

Value storeConsent(Call& call) {
  // Two routes share this handler and only `act` tells them apart: "setl" records the consent for
  // friends, "set" the one for the ranking. The flag is limited to 0 or 1.
  call.player().setRecord(call.text("act") == "setl" ? "consent.friends" : "consent.ranking",
                          call.integer("flag", 0, 1));
  return ok();
}

Value launchVariables(Call& call) {
  // A player without a farm gets this code until registerFarm has set has_farm; the variables
  // below are built for farm owners alone.
  if (!call.player().hasFarm()) throw Refusal("您尚未开通农场。", kLaunchWithoutFarm);
  const Value variables = Value::map({{"current_version", "1.0.0"},
                                      {"min_version", "1.0.0"},
                                      {"expired_version", "0.0.1"},
                                      {"force_update", 0},
                                      // A hundreds digit of 0 would forbid harvesting.
                                      {"useflag", 100},
                                      {"steal_tips_2", "收获功能暂时关闭。"}});
  for (const Document& document : call.world.catalog.documents()) {
    variables.set(document.launchVariable, fmt::format("https://{}/glenmire/config/{}", kAssetHost, document.fileName));
  }
  return ok({{"EMBER_VAR", variables}});
}

Value registerFarm(Call& call) {
  call.world.database.run("UPDATE players SET has_farm = 1 WHERE uin = ?", {call.player().uin()});
  seedFarm(call.player());
  // The answer is this bare text, not the map that ok() builds for the other handlers.
  return "ret:0";
}

// The owner may be someone other than the asking player, so anything private has to be guarded by
// comparing the two.
Value homeData(Call& call) {
  const Player owner = call.owner();
  const Value user = describePlayer(owner);
  // What the land has learnt is told to its owner alone.
  if (owner == call.player()) user.set("newexp", owner.balance(Currency::LandExperience));
  // The experience stands twice in the answer, inside `user` and at the top level, both from the
  // same description.
  const Value home = Value::map(
      {{"ecode", 0}, {"user", user}, {"exp", user["exp"]}, {"serverTime", Value::map({{"time", call.world.now}})}});
  // Hooks write their fields into this same map, as the mine's addMineLevel does with mine_lv, so
  // the base fields are set first. A feature may leave its hook unset, and an unset one must not
  // be called.
  for (const Feature::Parts& feature : Feature::all()) {
    if (feature.homeData) feature.homeData(call, owner, home);
  }
  return home;
}

const Feature kFeature({
    .name = "login",
    .routes =
        {
            {"/desktop/sign-in", desktopSignIn, Access::Open},
            {"/desktop/user-info", desktopUserInfo, Access::Cookie},
            {"/desktop/sign-out", desktopSignOut, Access::Cookie},
            {"/cgi-bin/cgi_ios_checklogin", checkLogin, Access::Account},
            {"/cgi-bin/cgi_multipkg?act=setl", storeConsent, Access::Account},
            {"/cgi-bin/cgi_multipkg?act=set", storeConsent, Access::Account},
            {"/cgi-bin/index/corbel_run_ios.cgi", launchVariables, Access::Account},
            {"/cgi-bin/cgi_farm_register", registerFarm, Access::Cookie},
            {"/cgi-bin/cgi_farm_index?act=run", homeData},
        },
});

}  // namespace
}  // namespace tillora::server
