#include "game/app/Consts.h"
#include "game/configs/Addon.h"
#include "game/configs/CashConfig.h"
#include "game/configs/DataZH.h"
#include "game/configs/GameVIPConfig.h"
#include "game/configs/HiveConfig.h"
#include "game/configs/MD5.h"
#include "game/configs/ScriptConfig.h"
#include "game/configs/SeaConfig.h"
#include "game/debug/Debugger.h"
#include "game/debug/LogBatch.h"
#include "runtime/core/Date.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class TablesTest : public RuntimeTest {
 protected:
  TablesTest() { Debugger::init(kStartTime); }

  // What has been logged since the last call.
  static std::vector<std::string> takeLog() {
    std::vector<std::string> lines;
    for (const LogEntity& entry : Debugger::getLogBatch()->getAllLogs()) lines.push_back(entry.msg);
    Debugger::clear();
    return lines;
  }
};

constexpr char kMainData[] = R"(<data>
  <assets><asset id="1" src="seed"/><asset id="2" src="fry"/><asset id="3" src="key"/></assets>
  <crops type="json"><![CDATA[{"crops": [{"id": "1", "coupon_price": 9, "asset_id": {"s": 1}}, {"id": 2}]}]]></crops>
  <cropsParames><crop id="1" price="125" exp="15"/><crop id="77" price="1"/></cropsParames>
  <waterPool>{"fish_info": [{"id": 5, "asset_id": {"s": 2}}]}</waterPool>
  <remoteRes><remoteAsset id="8" asset_url_res="ore"/></remoteRes>
  <pop>{"pop": [{"id": 1}]}</pop>
  <hive>{"hive": [{"level": 1, "resttime": "60", "coupon": 2.5}, {"level": 2}]}</hive>
  <seaPool>{"seaLevel": [{"level": 1, "showFish": [{"fishID": 4}, {"fishID": 2}]}, {"level": 2}],
    "seaGun": [{"id": 1}], "seaConf": [{"time": 90}],
    "seaFish": [{"id": 1, "asset_url": "a", "extension": [{"type": 0}]}, {"id": 2, "extension": [{"type": 0}]},
      {"id": 3, "asset_url": "a", "extension": [{"type": 3}]}, {"id": 4, "asset_url": "a", "extension": [{"type": 6}]}]}
  </seaPool>
  <virtual>{"virtual": [[{"id": 6, "asset_id": 3}]]}</virtual>
</data>)";

TEST_F(TablesTest, TheMainDataFileFillsEveryTableAfreshAtEachLogin) {
  ASSERT_TRUE(DataZH::setXml(Xml::parse(kMainData)));
  EXPECT_FALSE(DataZH::getCropConfigById(1)->params);
  ASSERT_TRUE(DataZH::setXml(Xml::parse(kMainData), /*guestMode=*/true));
  DataZH::releaseXml();
  EXPECT_THAT(takeLog(), IsEmpty());

  const auto crop = DataZH::getCropConfigById(1);
  EXPECT_EQ(crop->goldPrice(), 125);
  EXPECT_EQ(crop->couponPrice(), 0);
  EXPECT_EQ(crop->params.attribute("exp"), "15");
  EXPECT_FALSE(DataZH::getCropConfigById(2)->params);

  EXPECT_EQ(HiveConfig::maxLevel, 2);
  EXPECT_EQ(HiveConfig::getHiveCfgByLevel(1)->resttime, 60u);
  EXPECT_EQ(HiveConfig::getHiveCfgByLevel(2)->coupon, 0);
  EXPECT_FALSE(HiveConfig::getHiveCfgByLevel(3));

  EXPECT_EQ(SeaConfig::getSeaPoolCfg(9)["level"], 2);
  EXPECT_TRUE(SeaConfig::getSeaPoolCfg(0).isNone());
  EXPECT_THAT(SeaConfig::mustShowFish[1], ElementsAre(4, 2));
  EXPECT_THAT(SeaConfig::normalFishes, ElementsAre(SeaConfig::getFishCfg(1)));
  EXPECT_THAT(SeaConfig::evtFishs, ElementsAre(SeaConfig::getFishCfg(4)));
  EXPECT_EQ(SeaConfig::seaConfs["time"], 90);
  EXPECT_EQ(SeaConfig::getGunCfg(1)["id"], 1);
  EXPECT_TRUE(SeaConfig::getGunCfg(2).isNone() && SeaConfig::getGemCfg(1).isNone());

  // Sea tables without levels are still tables.
  Xml levelless = Xml::parse(kMainData);
  levelless.child("seaPool").setText(R"({"seaGun": [{"id": 7}]})");
  ASSERT_TRUE(DataZH::setXml(levelless));
  EXPECT_THAT(takeLog(), IsEmpty());
  EXPECT_EQ(SeaConfig::getGunCfg(7)["id"], 7);
  EXPECT_EQ(SeaConfig::maxSeaLevel, 0);
}

TEST_F(TablesTest, ABrokenSectionIsLoggedAndLeavesItsTableAlone) {
  DataZH::setXml(Xml::parse(kMainData));
  for (const std::string section : {"waterPool", "pop", "hive", "seaPool", "crops"}) {
    Xml document = Xml::parse(replaceAll(kMainData, "125", section == "crops" ? "1" : "200"));
    document.child(section).setText("{broken");
    EXPECT_EQ(DataZH::setXml(document), section != "crops");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr('"' + section + '"')));

    EXPECT_EQ(DataZH::getCropConfigById(1)->goldPrice(), 200);
    EXPECT_TRUE(DataZH::getFishConfigById(5));
    EXPECT_EQ(DataZH::getPopConfig().size(), 1u);
    EXPECT_EQ(HiveConfig::maxLevel + SeaConfig::maxSeaLevel, 4);
    EXPECT_TRUE(DataZH::getVirtualCfgById(6).isMap());
  }
}

TEST_F(TablesTest, EveryItemTypeHasItsPictureRule) {
  setSetting("hosts.asset", "a");
  setSetting("hosts.crop_art", "c");
  setSetting("hosts.card_art", "k");
  DataZH::setXml(Xml::parse(kMainData));
  const std::tuple<int, int, const char*> cases[] = {{1, 1, "seed"},
                                                     {9, 1, ""},
                                                     {5, 23, "fry"},
                                                     {2, 24, "Tool_24_2"},
                                                     {3, 10, "Tool_10_1"},
                                                     {2, 4, "Tool_909090_1"},
                                                     {8, 43, "ore"},
                                                     {7, 11, "https://k/glenmire/module/ui/allcards/Card_7.qvf"},
                                                     {6, 37, "key"},
                                                     {7, 44, "https://a/glenmire/module/sea/gems/gem_7.qvf"},
                                                     {9, 37, ""},
                                                     {7, 45, "https://a/glenmire/module/sea/fishes/seaFish_7.qvf"},
                                                     {5, 90, "Gem_5_1"},
                                                     {1000, 90, "Tool_90_1000"},
                                                     {12, 99, "Mine_99_12"},
                                                     {7, 2, ""}};
  for (const auto& [id, type, url] : cases) EXPECT_EQ(DataZH::getItemURL(id, type), url) << "type " << type;
}

TEST_F(TablesTest, CashSettingsFollowThePlatform) {
  CashConfig::initCashIsOpen();
  EXPECT_THAT(takeLog(), Contains(HasSubstr("cashConfigNew")));
  EXPECT_EQ(CashConfig::cash_ios_style, 1);
  EXPECT_THAT(CashConfig::getCashTimes("crop"), Optional(IsEmpty()));

  Addon::setXml(Xml::parse(R"(<a><cashConfigNew and_open="1" ios_open="true">
    <cropCost and_times="60,3600" and_values="1,5" ios_times="90"/>
    <price and_star="60" and_rmb="6" ios_star="42" ios_rmb="7"/>
    <and><cash id="1" rmb="6" count="60"/><cash id="2"/></and><ios><cash id="9"/></ios></cashConfigNew></a>)"));
  CashConfig::initCashIsOpen();
  EXPECT_TRUE(CashConfig::cash_and_open);
  EXPECT_FALSE(CashConfig::cash_ios_open);
  EXPECT_EQ(CashConfig::cash_ios_style, 0);
  EXPECT_THAT(CashConfig::getCashValues("crop"), Optional(ElementsAre("1", "5")));
  EXPECT_THAT(CashConfig::getCashTimes("fish"), Optional(ElementsAre("")));
  EXPECT_FALSE(CashConfig::getCashTimes("bee"));
  EXPECT_EQ(CashConfig::getCashConfig().at(0)->countValue, 60u);
  EXPECT_EQ(CashConfig::isInRechargeValue(60), 6);
  EXPECT_EQ(CashConfig::isInRechargeValue(42), 1);

  device().capabilities.platform = Platform::Ios;
  CashConfig::initCashIsOpen();
  EXPECT_THAT(CashConfig::getCashTimes("crop"), Optional(ElementsAre("90")));
  EXPECT_EQ(CashConfig::getCashConfig().at(0)->id, 9);
  EXPECT_EQ(CashConfig::isInRechargeValue(42), 7);
}

TEST_F(TablesTest, PondLevelsFollowTheAddonButVipLevelsAreReadOnce) {
  Addon::setXml(Xml::parse(R"(<a><gameVIPConfig><v level="2" beerest="600"/></gameVIPConfig>
    <poolLevelCfg><p level="2" name="小池" maxsize="9"/><p level="2" maxsize="1"/></poolLevelCfg></a>)"));
  EXPECT_EQ(Addon::getPoolLevel(2).maxsize, 9);
  EXPECT_FALSE(GameVIPConfig::getVipCfgVO(1));
  Addon::setXml({});
  EXPECT_EQ(Addon::getPoolLevel(2).level, 1);
  EXPECT_EQ(Addon::getPoolLevel(2).maxsize, 6);
  EXPECT_EQ(GameVIPConfig::getVipCfgVO(2)->beerest, 600);
}

TEST_F(TablesTest, ScriptsAreListedWhileTheyOrTheirActivityAreValid) {
  Consts::serviceTime = Date::parse("2019/03/15 12:00:00") / 1000;
  const Xml activities = Xml::parse(R"(<act_packagelist>
    <act_package cgi="vip" begintime="2019-02-28 17:12:04" endtime="2019-05-29 17:12:04"/>
    <act_package cgi="vip" begintime="2018-02-28 17:12:04" endtime="2018-05-29 17:12:04"/></act_packagelist>)");
  int done = 0;
  ScriptConfig::parse(R"({
    "scpt": [{"url": "https://h/ScptMain_v_12.apt", "preload": true}, {"url": "https://h/Vip.apt", "cgi": "vip"},
             {"url": "https://h/Orphan.apt", "cgi": "none"},
             {"url": "https://h/Later.apt", "preload": "true", "validTime": "2020/01/01 00:00:00"}],
    "asset": [{"url": "dir\\skin.qvf.bak", "preload": "true"}], "lua": [{"url": "https://h/rules.lua"}]})",
                      activities, [&] { ++done; });

  EXPECT_EQ(ScriptConfig::getScriptVO("Vip", "apt")->validTime, "2019/02/28 17:12:04-2019/05/29 17:12:04");
  EXPECT_TRUE(ScriptConfig::getScriptVO("rules", "lua"));
  EXPECT_FALSE(ScriptConfig::getScriptVO("ScptMain", "scpt"));
  EXPECT_FALSE(ScriptConfig::getScriptVO("Orphan", "apt"));
  EXPECT_THAT(ScriptConfig::preloads,
              ElementsAre(ScriptConfig::getScriptVO("skin", "qvf"), ScriptConfig::getScriptVO("ScptMain", "apt")));
  EXPECT_THAT(takeLog(), Contains(HasSubstr("Script [ Later ] 无效")));

  ScriptConfig::parse("{broken", activities, [&] { ++done; });
  EXPECT_THAT(ScriptConfig::scpts, IsEmpty());
  EXPECT_EQ(done, 2);
}

TEST(MD5, HashesTheLowByteOfEachUtf16Unit) {
  EXPECT_EQ(MD5::calculate("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5::calculate("中"), MD5::calculate("-"));
  EXPECT_EQ(MD5::calculate("\U0001F641"), MD5::calculate("=A"));
}

}  // namespace
}  // namespace tillora
