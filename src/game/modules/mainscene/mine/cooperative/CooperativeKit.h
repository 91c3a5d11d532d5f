// What the co-op team's windows share: showing a window over the others and taking it away on "closePanel", paging a
// list of rows, reading a row number out of a control's name, and shortening long names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

namespace tillora {

class JuBaoPanel;
class MovieClip;
class TeamSummary;

namespace coop {

struct Page {
  int page = 0;
  int total = 0;
};
// The page shown of `count` entries, `size` a page: lowered to the total, at least 1 while there are entries. The
// text "page/total" goes into `pageText`, and the two buttons are greyed at the ends.
Page drawPager(MovieClip& skin, int count, int size, int page, std::string_view pageText, std::string_view less,
               std::string_view next);
// Whether `name` is one of the two buttons; `next` turns `page` on, `less` back to no lower than 1. drawPager() then
// lowers it to the total.
bool turnPage(std::string_view name, std::string_view less, std::string_view next, int& page);

// The number right after `prefix` inside `name`, or 0.
int numberAfter(std::string_view name, std::string_view prefix);

// A name longer than 7 characters, unless it holds "****", shows its first 6 and "...".
std::string shortName(const std::string& name);

// Sorts a ranking in place: the higher level first, then the lower team number.
void sortRanking(const Value& list);

// The card of one team: number, name, president, level, members and notice.
void showTeamCard(MovieClip& card, const TeamSummary& team);
// Reports a team through the report dialog, made on the first report and kept in `dialog`.
void report(Ref<JuBaoPanel>& dialog, const TeamSummary& team);

// "hh:mm:ss", the hours with two digits at least.
std::string clockText(int64_t seconds);

}  // namespace coop
}  // namespace tillora
