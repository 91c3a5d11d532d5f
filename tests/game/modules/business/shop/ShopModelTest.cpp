/*
 * Checks how the shop model sorts one seed answer into categories, keeps loaded lists, searches
 * them and recovers from a failed request, and how the coupon shop picks its goods from the
 * configuration. Requests go through the fixture, which settles the loop so that each answer is in
 * before the next request. Load events are written to heard_ as the category followed by the names
 * in list order.
 */
#include "game/modules/business/shop/ShopModel.h"

#include "game/configs/DataZH.h"
#include "game/model/shop/ShopItem.h"
#include "game/modules/business/couponShop/CouponGoods.h"
#include "game/modules/business/couponShop/CouponShopModel.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

constexpr char kData[] = R"(<data><crops type="json">{"crops": [
    {"id": 40, "name": "金瓜"}, {"id": 12, "name": "西瓜"}, {"id": 1, "name": "萝卜"},
    {"id": 2, "name": "金枣", "isRed": 1}, {"id": 3, "name": "贵瓜", "isVIP": 1, "isYouji": 1},
    {"id": 4, "name": "节瓜", "isActivity": 1}, {"id": 5, "name": "磨瓜", "isMill": 1},
    {"id": 6, "name": "青瓜", "isYouji": 1, "isRed": 2}]}</crops>
  <cropsParames type="xml"><crop id="40" coupon_price="5" show="1"/><crop id="12" coupon_price="5" show="1"/>
    <crop id="1" coupon_price="9" show="1"/><crop id="2" coupon_price="1"/><crop id="3" show="1"/></cropsParames>
  <waterPool type="json">{"fish_info": [
    {"id": 1, "crop_name": "甲", "coupon_price": 5, "show": 1, "pool_lv": 32, "lock_level": 1},
    {"id": 2, "crop_name": "瓜鱼", "coupon_price": 5, "show": 1, "pool_lv": 10, "lock_level": 9},
    {"id": 3, "crop_name": "丙", "coupon_price": 5, "show": 1, "pool_lv": 10, "lock_level": 2}]}</waterPool></data>)";

class ShopLists : public ApplicationTest {
 protected:
  void SetUp() override {
    signIn();
    ASSERT_TRUE(DataZH::setXml(Xml::parse(kData)));
    std::string rows;
    // Pairs of id and level become rows with price 20 and that level. The first row opens both
    // brackets, as in [[40,"",1,0,1,0,0,0,0,20,5,0], and the outer one is closed when the answer
    // is set.
    for (const auto& [id, level] : {std::pair(40, 5), {12, 5}, {1, 9}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}) {
      rows += (rows.empty() ? "[[" : ",[") + std::to_string(id) + R"(,"",1,0,1,0,0,0,0,20,)" + std::to_string(level) +
              ",0]";
    }
    answer("getseedinfo", rows + "]");
    answer("cgi_fish_list",
           R"([{"fid":7,"name":"金鱼","type":23,"level":1,"lock":1,"price":1,"output":1,"sale":1,"exp":1}])");

    model_ = make<ShopModel>(app().serverService());
    model_->addEventListener(ShopModel::LOAD_DATA_COMPLETE, owner(), [this](Event& event) {
      heard_.push_back(event.data["content"].toText() + ":" + names(event.data["value"]));
    });
    model_->addEventListener(ShopModel::LOAD_DATA_ERROR, owner(),
                             [this](Event& event) { heard_.push_back("error " + event.data.textOr()); });
  }

  static std::string names(const Value& list) {
    std::string all;
    // The lists hold either shop items or coupon goods, so the name is read from whichever the
    // entry turns out to be.
    for (const Value& goods : list.values()) {
      all += " " + (goods.as<ShopItem>() ? goods.as<ShopItem>()->name : CouponGoods::of(goods)->name);
    }
    return all;
  }
  void request(const std::string& content, bool noRefresh = false, Callback<> then = {}) {
    model_->requestContent(content, false, noRefresh, then);
    loop().settle();
  }

  Ref<ShopModel> model_;
  std::vector<std::string> heard_;
};

TEST_F(ShopLists, OneAnswerFillsEverySeedCategoryInOrder) {
  for (const char* content : {"red", "normal", "green", "black", "plume", "unknown"}) request(content);
  // Seeds go by level, then by id: 12 and 40 share level 5 and come before 1 at level 9. Crop 3 is
  // plume though it is also isYouji, and crop 6 is green though isRed is 2, which leaves black
  // empty. The unknown category raises no event.
  EXPECT_THAT(heard_, ElementsAre("red: 金枣", "normal: 西瓜 金瓜 萝卜", "green: 青瓜", "black:", "plume: 贵瓜"));
  ASSERT_EQ(received("getseedinfo").size(), 1u);
  EXPECT_EQ(received("getseedinfo")[0].form["noRefresh"], "false");
}

TEST_F(ShopLists, ASearchWalksTheShownCategories) {
  int ready = 0;
  // With noRefresh set, the callback runs each time, also for a list already loaded, but no load
  // event is raised.
  for (const char* content : {"normal", "fish", "fish"}) request(content, true, [&] { ++ready; });
  EXPECT_EQ(ready, 3);
  EXPECT_TRUE(heard_.empty());
  // Hits come in the order green, normal, red, fish. Crop 3 also has the character in its name,
  // but plume is not searched.
  EXPECT_EQ(names(model_->searchShopData("瓜")), " 青瓜 西瓜 金瓜");
  EXPECT_EQ(names(model_->searchShopData("金")), " 金瓜 金枣 金鱼");
  EXPECT_EQ(names(model_->searchShopData("")), "");
}

TEST_F(ShopLists, AFailedCategoryIsAskedForAgain) {
  answer("cgi_fish_list", R"({"ecode":-1})");
  request("fish", false, [] { FAIL(); });
  answer("cgi_fish_list", "[]");
  request("fish");
  request("fish");
  EXPECT_THAT(heard_, ElementsAre("error fish", "fish:", "fish:"));
  // The failure is not kept, so the second request goes out. Its empty list is kept, and the third
  // request is served from it.
  EXPECT_EQ(received("cgi_fish_list").size(), 2u);
}

TEST_F(ShopLists, CouponGoodsAreThoseShownWithAPriceCheapestFirst) {
  const auto coupons = make<CouponShopModel>(app());
  // Crop 2 has a price but is not shown, and crop 3 is shown but has no price, so both are left
  // out.
  EXPECT_EQ(names(coupons->getCouponSeedsBuy()), " 西瓜 金瓜 萝卜");
  // All three fish cost 5, so pool_lv decides first and lock_level second: 10/2, 10/9, 32/1.
  EXPECT_EQ(names(coupons->getCouponFishsBuy()), " 丙 瓜鱼 甲");
  EXPECT_EQ(names(coupons->searchShopData("瓜")), " 西瓜 金瓜 瓜鱼");
}

}  // namespace
}  // namespace tillora
