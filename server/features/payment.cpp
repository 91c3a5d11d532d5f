// Star diamonds, bought with play money, and the farms of guests, which are kept by device.
#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr int kLargestPurchase = 100'000;
constexpr size_t kLongestDeviceId = 64;

Value balance(Call& call) { return ok({{"balance", call.player().balance(Currency::Diamonds)}}); }

Value purchase(Call& call) {
  const int count = call.integer("count", 1, kLargestPurchase);
  call.player().earn(Currency::Diamonds, count);
  return ok({{"count", count}});
}

// Opens the guest's row when it is new.
std::string guestDevice(Call& call) {
  const std::string device = call.text("deviceId");
  if (device.empty() || device.size() > kLongestDeviceId) throw Refusal("参数错误：deviceId", ecode::kMalformed);
  call.world.database.run("INSERT OR IGNORE INTO guests VALUES (?, '', 0)", {device});
  return device;
}

// All that was ever bought: the game itself keeps count of what a guest has spent.
Value guestBalance(Call& call) {
  if (call.has("act")) return {};
  return ok(
      {{"balance", call.world.database.number("SELECT diamonds FROM guests WHERE device = ?", {guestDevice(call)})}});
}

Value guestPurchase(Call& call) {
  const int count = call.integer("count", 1, kLargestPurchase);
  call.world.database.run("UPDATE guests SET diamonds = diamonds + ? WHERE device = ?", {count, guestDevice(call)});
  return ok({{"count", count}});
}

Value uploadGuestSave(Call& call) {
  call.world.database.run("UPDATE guests SET save = ? WHERE device = ?", {call.text("data"), guestDevice(call)});
  return ok();
}

Value loadGuestSave(Call& call) {
  const Row guest = call.world.database.row("SELECT save FROM guests WHERE device = ?", {guestDevice(call)}).value();
  if (guest["save"].text().empty()) throw Refusal("没有存档。");
  return ok({{"data", guest["save"].text()}});
}

const Feature kFeature({
    .name = "payment",
    .tables = "CREATE TABLE IF NOT EXISTS guests (device TEXT PRIMARY KEY, save TEXT, diamonds INTEGER)",
    .routes =
        {
            {"/cgi-bin/cgi_farm_dorvu_query", balance},
            {"/cgi-bin/cgi_ios_pay_report", acknowledge},
            {"/cgi-bin/act_ios_pay?act=record", acknowledge},
            {"/desktop/purchase", purchase, Access::Cookie},
            {"/desktop/guest-purchase", guestPurchase, Access::Open},
            {"/cgi-bin/cgi_ios_guest_zuan", guestBalance, Access::Open},
            {"/cgi-bin/cgi_ios_guest_zuan?act=upload", uploadGuestSave, Access::Open},
            {"/cgi-bin/cgi_ios_guest_zuan?act=load", loadGuestSave, Access::Open},
        },
});

}  // namespace
}  // namespace tillora::server
