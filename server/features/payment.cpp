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

// A guest's save is the game's JSON of a small farm in Base64: a full warehouse of every crop and the most plots make
// some 11 KB. A save many times larger is none that the game wrote, and the guests that one machine may keep are
// bounded too, so that what guests can store all told stays within some 64 MB.
constexpr size_t kLargestGuestSave = 128 * 1024;
constexpr int64_t kMostGuests = 500;

std::string guestDevice(Call& call) {
  const std::string device = call.text("deviceId");
  if (device.empty() || device.size() > kLongestDeviceId) throw Refusal("参数错误：deviceId", ecode::kMalformed);
  return device;
}

// Opens the guest's row when it is new, while there is room for another guest.
std::string openGuest(Call& call) {
  const std::string device = guestDevice(call);
  Database& database = call.world.database;
  if (database.number("SELECT COUNT(*) FROM guests WHERE device = ?", {device}) > 0) return device;
  if (database.number("SELECT COUNT(*) FROM guests") >= kMostGuests) {
    throw Refusal("这台机器上的游客太多了，没有保存。", ecode::kRefused);
  }
  database.run("INSERT INTO guests VALUES (?, '', 0)", {device});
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
  call.world.database.run("UPDATE guests SET diamonds = diamonds + ? WHERE device = ?", {count, openGuest(call)});
  return ok({{"count", count}});
}

// A save too large for the game to have written is refused, and the one stored before is kept.
Value uploadGuestSave(Call& call) {
  const std::string save = call.text("data");
  if (save.size() > kLargestGuestSave) throw Refusal("存档太大了，没有保存。", ecode::kMalformed);
  call.world.database.run("UPDATE guests SET save = ? WHERE device = ?", {save, openGuest(call)});
  return ok();
}

Value loadGuestSave(Call& call) {
  const std::optional<Row> guest =
      call.world.database.row("SELECT save FROM guests WHERE device = ?", {guestDevice(call)});
  if (!guest || (*guest)["save"].text().empty()) throw Refusal("没有存档。");
  return ok({{"data", (*guest)["save"].text()}});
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
