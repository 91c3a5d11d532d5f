// The event names of the mine, the co-operative teams and payment. Two of them do begin with a blank.
#pragma once

#include <string_view>

namespace tillora {

struct ConstsEvent {
  static constexpr std::string_view EVENT_ENTER_MY_MINE = "enter.my.mine";
  static constexpr std::string_view EVENT_EXIT_MY_MINE = "exit.my.mine";
  static constexpr std::string_view EVENT_BACK_TO_MY_MINE = "back.to.my.mine";
  static constexpr std::string_view EVENT_ENTER_OTHER_MINE = "enter.other.mine";  // The owner's user number.
  static constexpr std::string_view EVENT_UPDATE_OTHERS_MINE_SEARCH_CONDITION = "update.others.search.conditon";
  static constexpr std::string_view EVENT_FRASH_TEAM = " cooperative.frash.team";
  static constexpr std::string_view EVENT_OPEN_YANJIUSUO = " cooperative.open.yanjiusuo";
  static constexpr std::string_view EVENT_RECHARGE_SUCCESS = "recharge.success";  // Star diamonds added.
};

}  // namespace tillora
