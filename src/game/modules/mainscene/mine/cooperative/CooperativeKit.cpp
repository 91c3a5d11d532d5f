/*
 * Helpers for paging, ranking and naming in the co-op windows that keep no state of their own; the
 * page number and the report dialog live with the caller. A tap goes through turnPage(), which
 * moves the caller's page without knowing how many rows there are, and drawPager() then bounds it
 * and returns the page really shown, which the caller has to store itself.
 */
#include "game/modules/mainscene/mine/cooperative/CooperativeKit.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/model/PlayerData.h"
#include "game/modules/common/JuBaoPanel.h"
#include "game/modules/mainscene/mine/model/CooperativeRecords.h"
#include "game/utils/StringUtil.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora::coop {

Page drawPager(MovieClip& skin, int count, int size, int page, std::string_view pageText, std::string_view less,
               std::string_view next) {
  Page result;
  // Rounds up: 13 entries at 6 a page give 18 / 6 = 3. `size` must not be 0.
  result.total = (count + size - 1) / size;
  result.page = std::min(page, result.total);
  // Skipped for an empty list, so page 1 of nothing becomes "0/0" with both buttons grey.
  if (count > 0) result.page = std::max(result.page, 1);
  skin.text(pageText).setText(toText(result.page) + "/" + toText(result.total));
  StyleUtil::setEnabled(&skin.child(less), result.page > 1);
  StyleUtil::setEnabled(&skin.child(next), result.page < result.total);
  return result;
}

bool turnPage(std::string_view name, std::string_view less, std::string_view next, int& page) {
  if (name == next) {
    ++page;
  } else if (name == less) {
    if (page > 1) --page;
  } else {
    return false;
  }
  return true;
}

int numberAfter(std::string_view name, std::string_view prefix) {
  const size_t at = name.find(prefix);
  if (at == std::string_view::npos) return 0;
  const std::string_view rest = name.substr(at + prefix.size());
  // Only digits directly behind the prefix count: "btntzset12" gives 12, "btntzset" gives 0.
  size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  return digits == 0 ? 0 : toInt(parseInt(rest.substr(0, digits)));
}

std::string shortName(const std::string& name) {
  // Lengths are UTF-16 units: 7 stay whole, 8 are cut to 6 and the dots.
  if (utf16Length(name) <= 7 || name.find("****") != std::string::npos) return name;
  return utf16Substr(name, 0, 6) + "...";
}

void sortRanking(const Value& list) {
  std::stable_sort(list.items().begin(), list.items().end(), [](const Value& a, const Value& b) {
    // Compared as numbers, since as texts level 9 would rank above level 10.
    if (a["teamLv"].toNumber() != b["teamLv"].toNumber()) return a["teamLv"].toNumber() > b["teamLv"].toNumber();
    return a["serialId"].toNumber() < b["serialId"].toNumber();
  });
}

void report(Ref<JuBaoPanel>& dialog, const TeamSummary& team) {
  if (!dialog) dialog = make<JuBaoPanel>(JuBaoPanel::Type::Team);
  dialog->show();
  dialog->setData(Value::map({{"name", StringUtil::htmlUnescape(team.teamName())}, {"patriarch", team.leaderUin()}}));
}

std::string clockText(int64_t seconds) {
  seconds = std::max<int64_t>(0, seconds);
  // 3661 gives 01:01:01; hours are not wrapped into days, so 360000 gives 100:00:00.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace tillora::coop
