/*
 * Feeds short JSON answers to the shop, bag and warehouse parsers and checks the records they
 * build. The fixture first loads a small configuration, because names, flags and sale prices are
 * often taken from there and not from the answer. The shared parse helper wraps a parser's result
 * in a result event and reads it back as typed records. The last test covers answers whose shape
 * makes the whole result none.
 */
#include "game/configs/DataZH.h"
#include "game/model/shop/ShopItem.h"
#include "game/model/shop/ShopParsers.h"
#include "game/model/warehouse/WareHouseItem.h"
#include "game/model/warehouse/WareHouseParsers.h"
#include "runtime/core/Json.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

constexpr char kMainData[] = R"(<data>
  <crops>{"crops":[{"id":1,"name":"白萝卜"},{"id":2,"name":"玫瑰","isRed":2,"isVIP":"1","isYouji":1}]}</crops>
  <cropsParames><crop id="1" price="125" sale="17"/><crop id="2" price="500" coupon_price="9" sale="30"/></cropsParames>
  <waterPool>{"fish_info":[{"id":4,"crop_name":"锦鲤","sale":60,"coupon_price":3}]}</waterPool>
</data>)";

class ItemParsersTest : public RuntimeTest {
 protected:
  ItemParsersTest() { DataZH::setXml(Xml::parse(kMainData), true); }

  template <class Parser, class Record = WareHouseItem>
  static std::vector<Ref<Record>> parse(std::string_view json) {
    return RequestResultEvent(make<Parser>()->parser(json)).records<Record>();
  }
};

TEST_F(ItemParsersTest, ShopSeedsTakeNameAndFlagsFromTheConfiguration) {
  // Row one is named "x" but crop 2 is configured, so the configured name wins. Crop 77 is not
  // configured: it keeps the answer's name, and its short row leaves the price at 0.
  const auto seeds = parse<ShopCropParser, ShopCrop>(R"([[2,"x",1,3600,2,900,15,30,0,"500",8,21],[77,"新种"]])");
  ASSERT_EQ(seeds.size(), 2u);
  const ShopCrop& rose = *seeds[0];
  EXPECT_EQ(std::tie(rose.name, rose.cropType, rose.isVip, rose.isYouji, rose.isMill),
            std::tuple("玫瑰", 2, true, true, false));
  EXPECT_EQ(std::tie(rose.growthCyde, rose.expect, rose.output, rose.sale, rose.price, rose.level, rose.exp),
            std::tuple(2, 900, 15, 30, 500, 8, 21));
  EXPECT_EQ(std::tie(seeds[1]->name, seeds[1]->price), std::tuple("新种", 0));
}

TEST_F(ItemParsersTest, ShopFishAreListedAsFarAsTheyCanBeReadAndTheMermaidIsNot) {
  // The second fish has no price, and its sale stays 0 although the answer says 60, while output
  // keeps its 7. A lock of 1 reads as false here.
  const auto fish = parse<ShopFishParser, ShopFish>(R"([{"exp":1,"fid":9,"level":1,"lock":0,"name":"美人鱼"},
      {"exp":5,"fid":4,"level":2,"lock":1,"name":"锦鲤","output":7,"sale":60,"type":23}])");
  ASSERT_EQ(fish.size(), 1u);
  EXPECT_EQ(std::tie(fish[0]->id, fish[0]->lock, fish[0]->output, fish[0]->sale), std::tuple(4, false, 7, 0));
}

TEST_F(ItemParsersTest, TheBagSkipsWhatItCannotUseOrShow) {
  const auto bag =
      parse<BagDataParser>(R"([{"type":1,"cId":2,"amount":3,"lifecrycle":6},{"type":1,"cId":1},{"type":"1","cId":1},
      {"type":4},{"type":3,"tId":9999},{"type":23,"fId":4,"tName":"鱼苗"},{"type":3,"tId":1,"depict":"1小时"}])");
  // Three of the seven entries drop out: the type given as text, type 4, and the tool with id
  // 9999.
  ASSERT_EQ(bag.size(), 4u);
  // The sale is half the configured price, rounded down: coupon price 9 gives 4 for crop 2, and
  // price 125 gives 62 for crop 1.
  EXPECT_EQ(std::tie(bag[0]->sale, bag[0]->amount, bag[0]->lifecycle), std::tuple(4, 3, 6));
  EXPECT_EQ(bag[1]->sale, 62);
  EXPECT_EQ(std::tie(bag[2]->name, bag[2]->isSeed, bag[2]->isLock), std::tuple("鱼苗", true, -1));
  EXPECT_EQ(bag[3]->assetURL(), "Tool_3_1");
  EXPECT_EQ(bag[3]->depict, "1小时");
}

TEST_F(ItemParsersTest, WarehouseListsAndTheGuestsSavedRow) {
  const auto fish = parse<WareHouseFishProductsParser>(R"([{"fid":4,"type":23,"num":8,"lock":1}])").at(0);
  EXPECT_EQ(std::tie(fish->name, fish->amount, fish->sale, fish->isLock, fish->bCoupon),
            std::tuple("锦鲤", 8, 60, 1, true));

  // A seed sells at the price in the answer, 11, not at the configured 30.
  const auto seed =
      parse<WareHouseCropSeedsParser>(R"([{"cId":2,"cName":"种子","amount":5,"level":8,"price":11}])").at(0);
  EXPECT_EQ(std::tie(seed->sale, seed->isSeed), std::tuple(11, true));

  // Sends the seed through its saved form and back in as a crop. Amount 5 and level 8 survive,
  // while name and sale now come from the configuration.
  const Value saved = Value::map({{"crop", Value::list({WareHouseItem::converItemVO(*seed)})}});
  const auto crop = parse<WareHouseCropProductsParser>(toJson(saved)).at(0);
  EXPECT_EQ(std::tie(crop->name, crop->amount, crop->sale, crop->level, crop->isLock, crop->bCoupon),
            std::tuple("玫瑰", 5, 30, 8, 0, true));
}

TEST_F(ItemParsersTest, AnAnswerOfAnotherShapeIsUnreadable) {
  const Ref<IParser> parsers[] = {make<ShopCropParser>(),
                                  make<ShopFishParser>(),
                                  make<BagDataParser>(),
                                  make<WareHouseCropProductsParser>(),
                                  make<WareHouseFishProductsParser>(),
                                  make<WareHouseCropSeedsParser>()};
  for (const auto& parser : parsers) {
    for (const char* answer : {"", R"({"ecode":-1})", "[[1],null]", R"({"crop":[[1],{}]})"}) {
      EXPECT_TRUE(parser->parser(answer).isNone()) << answer;
    }
  }
  // A trailing comma is tolerated by the seed parser but makes the bag answer unreadable.
  EXPECT_TRUE(make<ShopCropParser>()->parser("[[1],]").isList());
  EXPECT_TRUE(make<BagDataParser>()->parser("[{},]").isNone());
}

}  // namespace

}  // namespace tillora
