// The records of players and farms for scripts.
#include "game/model/Dog.h"
#include "game/model/GameData.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

const Binding kPlayerData(type<PlayerData>("game.model.PlayerData"), {
                                                                         constructs<PlayerData, Value>(),
                                                                         BIND_METHOD(PlayerData, importObject),
                                                                         BIND_GETTER(PlayerData, lv),
                                                                         BIND_FIELD(PlayerData, uin),
                                                                         BIND_FIELD(PlayerData, uId),
                                                                         BIND_FIELD(PlayerData, userName),
                                                                         BIND_FIELD(PlayerData, me),
                                                                         BIND_FIELD(PlayerData, headFrame),
                                                                         BIND_FIELD(PlayerData, exp),
                                                                         BIND_FIELD(PlayerData, newexp),
                                                                         BIND_FIELD(PlayerData, money),
                                                                         BIND_FIELD(PlayerData, coupon),
                                                                         BIND_FIELD(PlayerData, lumocash),
                                                                         BIND_FIELD(PlayerData, canbad),
                                                                         BIND_FIELD(PlayerData, sortId),
                                                                         BIND_FIELD(PlayerData, status),
                                                                         BIND_FIELD(PlayerData, seaLevel),
                                                                         BIND_FIELD(PlayerData, poolLevel),
                                                                         BIND_FIELD(PlayerData, poolStar),
                                                                         BIND_FIELD(PlayerData, mine_lv),
                                                                         BIND_FIELD(PlayerData, plumelevel),
                                                                         BIND_FIELD(PlayerData, plumestatus),
                                                                         BIND_FIELD(PlayerData, m_vip_s),
                                                                         BIND_FIELD(PlayerData, m_vip_b),
                                                                         BIND_FIELD(PlayerData, m_vip_e),
                                                                         BIND_FIELD(PlayerData, m_vip_f),
                                                                         BIND_FIELD(PlayerData, gamevipLv),
                                                                         BIND_FIELD(PlayerData, gamevip_s),
                                                                         BIND_FIELD(PlayerData, gamevip_y),
                                                                         BIND_FIELD(PlayerData, gamevip_score),
                                                                         BIND_FIELD(PlayerData, gamevip_endts),
                                                                         BIND_FIELD(PlayerData, fb),
                                                                         BIND_FIELD(PlayerData, pf),
                                                                         BIND_FIELD(PlayerData, pf2),
                                                                         BIND_FIELD(PlayerData, sort),
                                                                         BIND_FIELD(PlayerData, missionTime),
                                                                         BIND_FIELD(PlayerData, open_app),
                                                                         BIND_FIELD(PlayerData, moralExp),
                                                                         BIND_FIELD(PlayerData, uinLogin),
                                                                         BIND_FIELD(PlayerData, userId),
                                                                         BIND_FIELD(PlayerData, headPic),
                                                                         BIND_FIELD(PlayerData, xystr),
                                                                         BIND_FIELD(PlayerData, levelup),
                                                                         BIND_FIELD(PlayerData, rawData),
                                                                     });

const Binding kStartupData(type<StartupData>("game.model.StartupData"), {
                                                                            BIND_FIELD(StartupData, user),
                                                                            BIND_FIELD(StartupData, exp),
                                                                            BIND_FIELD(StartupData, frame),
                                                                            BIND_FIELD(StartupData, farmlandStatus),
                                                                            BIND_FIELD(StartupData, dog),
                                                                            BIND_FIELD(StartupData, serverTime),
                                                                            BIND_FIELD(StartupData, d),
                                                                            BIND_FIELD(StartupData, mine_lv),
                                                                            BIND_FIELD(StartupData, friendsNick),
                                                                            BIND_FIELD(StartupData, hive_level),
                                                                            BIND_FIELD(StartupData, hiveHelperVaild),
                                                                            BIND_FIELD(StartupData, hive_worktime),
                                                                            BIND_FIELD(StartupData, hive_status),
                                                                            BIND_FIELD(StartupData, hive_stamp),
                                                                            BIND_FIELD(StartupData, a),
                                                                            BIND_FIELD(StartupData, b),
                                                                            BIND_FIELD(StartupData, c),
                                                                            BIND_FIELD(StartupData, e),
                                                                            BIND_FIELD(StartupData, imc),
                                                                            BIND_FIELD(StartupData, allowBison),
                                                                            BIND_FIELD(StartupData, isBison),
                                                                            BIND_FIELD(StartupData, isBisonInHome),
                                                                            BIND_FIELD(StartupData, bison),
                                                                            BIND_FIELD(StartupData, actInfo),
                                                                            BIND_FIELD(StartupData, beast),
                                                                            BIND_FIELD(StartupData, task),
                                                                            BIND_FIELD(StartupData, weather),
                                                                            BIND_FIELD(StartupData, items),
                                                                            BIND_FIELD(StartupData, calloutAppFlag),
                                                                        });

const Binding kDog(type<Dog>("game.model.Dog"), {
                                                    BIND_FIELD(Dog, hostPlayerName),
                                                    BIND_FIELD(Dog, dogId),
                                                    BIND_FIELD(Dog, isHungry),
                                                    BIND_FIELD(Dog, validTime),
                                                    BIND_FIELD(Dog, hours),
                                                });

const Binding kGameData(statics("game.model.GameData"), {BIND_VARIABLE(GameData, friends)});

}  // namespace
}  // namespace tillora::reflect
