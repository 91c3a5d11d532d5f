// A configuration document, taken as each of the files in turn, and then every look-up in the tables made of it.
#include "game/configs/Addon.h"
#include "game/configs/CashConfig.h"
#include "game/configs/DataZH.h"
#include "game/configs/GameVIPConfig.h"
#include "game/configs/HiveConfig.h"
#include "game/configs/LandAddedValueConfig.h"
#include "game/configs/ScriptConfig.h"
#include "game/configs/SeaConfig.h"
#include "runtime/storage/File.h"
#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

// Without an application the server's clock reads 0.
constexpr double kPlantTimes[] = {0, -100, -1e6};

// Part of every seed, so that a section under test has a crop, a fish and an asset beside it. The
// crop's "c1s" names an asset that is there, while "c1m0" and the fish's "f1s" name none. The last
// growth time is close to the top of a 32-bit int.
constexpr char kSmallDocument[] = R"(<data>
<crops>{"crops": [{"id": 1, "name": "a", "harvestNum": 2, "isRed": 0, "cropGrow": "27,54,90,135,1800,2000000000",
  "nextText": "a,b,c,d,e,f", "asset_id": {"s": "c1s", "m0": "c1m0"}}]}</crops>
<waterPool>{"fish_info": [{"id": 1, "pool_lv": 10, "cycle": "300,600,900", "asset_id": {"s": "f1s"}}]}</waterPool>
<assets><asset id="c1s" src="a.qvf"/></assets></data>)";

// Six combinations for each crop: three planting times on two kinds of land. With the clock at 0,
// a planting time of -100 means an age of 100, which lies between the 90 and 135 of the small
// document's cropGrow.
void useCrop(const CropConfig& crop) {
  crop.getSeedURL();
  for (const double plantTime : kPlantTimes) {
    for (const int land : {LandTypeEnum::NORMAL, LandTypeEnum::PURPLE}) {
      crop.getCropURL(crop.plantTimeToStep(plantTime, 1, land, 1));
      CropConfig::getFarmStatusInfo({.cId = crop.id(), .plantTime = plantTime, .bitmap = land});
    }
  }
}

void useFish(const FishConfig& fish) {
  fish.getFishURL();
  for (const double plantTime : kPlantTimes) FishConfig::getFishStatusInfo({fish.id(), plantTime});
}

void useMainData(const Xml& document) {
  // A document that is refused here leaves no tables of its own to look into, so the look-ups are
  // skipped.
  if (!DataZH::setXml(document, true)) return;
  for (const auto& [id, crop] : DataZH::getCropConfig()) useCrop(*crop);
  for (const auto& [id, fish] : DataZH::getFishConfig()) useFish(*fish);
  // The numbers 0 to 3 are asked for whether or not the document has such levels, so that missing
  // entries are tried too.
  for (int number = 0; number < 4; ++number) {
    HiveConfig::getHiveCfgByLevel(number);
    SeaConfig::getSeaPoolCfg(number);
  }
}

void useAddon(const Xml& document) {
  Addon::setXml(document);
  ScriptConfig::parse(document.child("scripts").text(), document);
  CashConfig::initCashIsOpen();
  CashConfig::getCashConfig();
  CashConfig::getCashTimes("crop");
  CashConfig::getCashValues("fish");
  for (int number = 0; number < 4; ++number) {
    Addon::getPoolLevel(number);
    CashConfig::isInRechargeValue(number);
    GameVIPConfig::getVipCfgVO(number);
    LandAddedValueConfig::getPurpleZuanPrice(number, LandTypeEnum::PURPLE);
  }
}

class Configuration final : public FreshRunTarget {
  bool takesText() const override { return true; }

  // Each section of the local service's files, beside the few that the others need.
  std::vector<Bytes> makeSeeds() override {
    std::vector<Bytes> made{kSmallDocument};
    for (const char* name : {"data_zh_CN_m_v_0.xml", "addon_m_v_0.xml", "activity_info_m_v_0.xml"}) {
      for (const Xml& section : Xml::parse(File(name).read().value()).children()) {
        // Parsed anew for each section, so that a seed holds the small document and one section
        // rather than all those before it.
        Xml document = Xml::parse(kSmallDocument);
        document.appendCopy(section);
        made.push_back(document.toXmlString());
      }
    }
    return made;
  }

  void read(std::string_view input) override {
    const Xml document = Xml::parse(input);
    // Input that yields no document counts as refused, which is no finding.
    if (!document) return;
    useAddon(document);
    useMainData(document);
  }
};

const Registration<Configuration> kRegistration("config");

}  // namespace
}  // namespace tillora::fuzz
