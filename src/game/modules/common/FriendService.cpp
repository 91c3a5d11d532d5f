/*
 * Sends the friend requests and reads their answers. The calls build on each other: ask() and
 * lookUp() go through request(), and lookUpOne() through lookUp(). A request that fails ends in
 * the busy alert without calling back, while an answer that came but was refused shows its own
 * text. The callbacks hold the application by reference, so it must outlive the requests.
 */
#include "game/modules/common/FriendService.h"

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/model/PlayerData.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/parser/Script.h"
#include "game/services/resource/NatImage.h"
#include "game/utils/GameMathUtil.h"
#include "game/utils/HeadPicLoader.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"

namespace tillora::friends {
namespace {

constexpr int kSmallAvatar = 66;

}  // namespace

IFarmApplication& scriptApp() { return *Script::getAPI("app").as<IFarmApplication>(); }

void request(IFarmApplication& app, std::string_view path, const RequestParams& query, const RequestParams& form,
             AnswerCallback onAnswer) {
  ScriptUtil::requestByURL(
      "https://" + setting("hosts.main") + std::string(path), query, form,
      [onAnswer = std::move(onAnswer)](const RequestResultEvent& answer) { onAnswer(answer.data); },
      [&app](const RequestErrorEvent&) { app.showAlert(kBusy); }, /*showLoading=*/true);
}

void ask(IFarmApplication& app, const RequestParams& query, const RequestParams& form, AnswerCallback onSuccess) {
  request(app, kServicePath, query, asHost(app, form), [&app, onSuccess = std::move(onSuccess)](const Value& answer) {
    succeeded(answer) ? onSuccess(answer) : showRefusal(app, answer);
  });
}

RequestParams asHost(IFarmApplication& app, const RequestParams& form) {
  // Works on a clone, so the caller's form stays as it was. A form that is no map is replaced by
  // an empty one.
  const Value fields = form.isMap() ? form.clone() : Value::map();
  // Without a host player the form goes out with no "uinY" added.
  if (app.hostPlayer()) fields.set("uinY", app.hostPlayer()->uin);
  return fields;
}

void lookUp(IFarmApplication& app, const RequestParams& form, RecordsCallback onFound) {
  request(app, "/cgi-bin/cgi_farm_getFriendList", {}, form, [&app, onFound = std::move(onFound)](const Value& answer) {
    if (!answer.isList()) {
      Debugger::log("The player lookup was not answered with a list");
      showRefusal(app, answer);
      // Still calls back, with no records, so that a waiting window can go on.
      return onFound({});
    }
    Value::List records = answer.values();
    // A record without a number names no player and is dropped, so callers may rely on "uin" being
    // there.
    std::erase_if(records, [](const Value& record) { return !record.has("uin"); });
    onFound(records);
  });
}

void lookUpOne(IFarmApplication& app, const std::string& uin, AnswerCallback onFound) {
  lookUp(app, {{"uinlist", uin}}, [uin, onFound = std::move(onFound)](const Value::List& records) {
    // Should several records come back, the first is taken.
    records.empty() ? Debugger::log("No player has the number " + uin) : onFound(records.front());
  });
}

bool succeeded(const Value& answer) { return answer["ecode"].looseEquals(0); }

std::string regionLine(const Value& answer) {
  std::vector<std::string> places;
  for (const char* field : {"country", "province", "city"}) {
    places.push_back(answer[field].textOr());
    // One missing place makes the whole line unknown, even if the others are filled. The answer's
    // success is checked here too.
    if (!succeeded(answer) || places.back().empty()) return "归属地:未知";
  }
  return "归属地:" + join(places, ".");
}

void showRefusal(IFarmApplication& app, const Value& answer) {
  if (answer["direction"].truthy()) app.showAlert(answer["direction"].toText());
}

int levelOf(const Value& record) { return GameMathUtil::expToLevel(record["exp"].toInt()); }

Ref<DisplayObject> avatar(IFarmApplication& app, const std::string& uin, int side) {
  auto picture = make<NatImage>(&app, NatImage::HeadImageType);
  picture->setName("avatar");
  picture->setLink(HeadPicLoader::portraitUrl(uin), side, side);
  return picture;
}

void addSmallAvatar(Container& holder, const std::string& uin) {
  // Removed before the holder is measured, or the old picture would count in its bounds.
  holder.removeChild(holder.getChildByName("avatar"), true);
  // In a holder spanning 0 to 100 the middle is 50, and the corner lands at 50 - 33 = 17.
  const Point corner = holder.localBounds().center() - Point(kSmallAvatar, kSmallAvatar) * 0.5;
  holder.addChild(avatar(scriptApp(), uin, kSmallAvatar))->setPosition(corner);
}

}  // namespace tillora::friends
