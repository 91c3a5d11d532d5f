// What the friend windows and the player dialogs share: their requests, and how they show a player record of an
// answer, which is a map of "uin", "userName", "exp" and "vip". Every request shows the spinner, and says that the
// system is busy when no answer comes.
#pragma once

#include <string>
#include <string_view>

#include "game/control/http/RequestEvent.h"

namespace tillora {

class Container;
class DisplayObject;
class IFarmApplication;

namespace friends {

inline constexpr char kServicePath[] = "/cgi-bin/cgi_farm_friend";
inline constexpr char kBusy[] = "系统繁忙，请稍后重试！";

using AnswerCallback = Callback<const Value&>;
using RecordsCallback = Callback<const Value::List&>;

// The application, for the views that are made without one.
IFarmApplication& scriptApp();

void request(IFarmApplication& app, std::string_view path, const RequestParams& query, const RequestParams& form,
             AnswerCallback onAnswer);
// To the friend service, in the host's name. `onSuccess` hears only of `ecode` 0; a refusal is shown to the player.
void ask(IFarmApplication& app, const RequestParams& query, const RequestParams& form, AnswerCallback onSuccess);
// The form with the host's number added.
RequestParams asHost(IFarmApplication& app, const RequestParams& form);
// `form` names the players in "uinlist". An answer that is no list counts as an empty one.
void lookUp(IFarmApplication& app, const RequestParams& form, RecordsCallback onFound);
// Calls back only when there is such a player.
void lookUpOne(IFarmApplication& app, const std::string& uin, AnswerCallback onFound);

bool succeeded(const Value& answer);
// The answer to "/cgi-bin/cgi_farm_ip_real_addr" as a panel shows it: "归属地:" and the three places, or "未知".
std::string regionLine(const Value& answer);
// Shows the answer's "direction", if it has one.
void showRefusal(IFarmApplication& app, const Value& answer);

int levelOf(const Value& record);
// The player's picture, fitted into a square.
Ref<DisplayObject> avatar(IFarmApplication& app, const std::string& uin, int side);
// Puts a small one in the middle of a card's or a row's holder.
void addSmallAvatar(Container& holder, const std::string& uin);

}  // namespace friends
}  // namespace tillora
