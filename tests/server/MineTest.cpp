#include <cmath>

#include "server/Refusal.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The farmer's mine is repaired: miners 1, 2, 5, 40 and 8 (away with ore), a neighbour in pit 2, ten hearts.
class MineRules : public ServiceTest {
 protected:
  Value mine(const std::string& act, const std::string& query = "") {
    return post("/cgi-bin/cgi_ios_mine?act=" + act + (query.empty() ? "" : "&" + query));
  }
  Value index(const std::string& query = "") { return mine("index", query); }
  static Value byId(const Value& list, int id) {
    for (const Value& entry : list.values()) {
      if (entry["id"].toInt() == id) return entry;
    }
    return {};
  }
  Value miner(int id) { return byId(index()["miner"], id); }
  static int stock(const Value& home, int id) { return byId(home["rep"], id)["num"].toInt(); }
};

TEST_F(MineRules, RepairingOpensTheMineForCoupons) {
  signIn("veteran");
  withPlayer([](const Player& player) { player.spend(Currency::Coupons, player.balance(Currency::Coupons) - 2999); });
  EXPECT_EQ(mine("reg")["ecode"], Value(ecode::kCannotAfford));
  withPlayer([](const Player& player) { player.earn(Currency::Coupons, 10000); });
  EXPECT_EQ(home()["mine_lv"], Value(0));
  EXPECT_EQ(index()["ecode"], Value(-101));
  const int64_t coupons = balance(Currency::Coupons);
  ASSERT_EQ(mine("reg")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Coupons), coupons - 3000);
  EXPECT_NE(mine("reg")["ecode"], Value(0));

  const Value repaired = index();
  EXPECT_EQ(repaired["lv"], Value(1));
  EXPECT_EQ(home()["mine_lv"], Value(1));
  ASSERT_EQ(repaired["pitlist"].size(), 3u);
  EXPECT_EQ(repaired["miner"].size(), 1u);
  EXPECT_EQ(repaired["miner"][0]["b_t"], Value(0));
  EXPECT_GT(repaired["love"].toInt(), 0);
  EXPECT_GT(repaired["baoshi"].toInt(), 0);
  ASSERT_EQ(repaired["card"].size(), 25u);
  for (int id = 1; id <= 25; ++id) EXPECT_EQ(repaired["card"][id - 1]["id"], Value(id));
}

TEST_F(MineRules, ANewPlayerCanRepairItsMine) {
  signIn("newcomer");
  ASSERT_EQ(post("/cgi-bin/cgi_farm_register"), "ret:0");
  ASSERT_EQ(mine("reg")["ecode"], Value(0));
  EXPECT_EQ(index()["lv"], Value(1));
}

TEST_F(MineRules, AStintIsSettledWhenItsTimeIsUp) {
  ASSERT_EQ(mine("work", "fuin=10001&index=1&id=1&safe=0")["ecode"], Value(0));
  Value home = index();
  EXPECT_EQ(home["love"], Value(9));
  EXPECT_EQ(byId(home["pitlist"], 1)["uin"], Value(10001));
  EXPECT_EQ(byId(home["miner"], 1)["f_uin"], Value(10001));
  EXPECT_EQ(mine("work", "fuin=10001&index=1&id=2&safe=0")["ecode"], Value(-102));  // The pit is taken.
  EXPECT_EQ(mine("harvest", "id=1")["ecode"], Value(-1));

  const int minutes = byId(home["miner"], 1)["power"].toInt();
  now_ += minutes * kMinute - 10;
  EXPECT_EQ(miner(1)["output"], Value(0));
  now_ += 10;
  home = index();
  const Value done = byId(home["miner"], 1);
  EXPECT_GE(done["output"].toInt(), 1);
  EXPECT_EQ(done["b_t"], Value(0));
  EXPECT_EQ(byId(home["pitlist"], 1)["uin"], Value(0));

  const int ore = done["out_id"].toInt();
  const int before = stock(home, ore);
  ASSERT_EQ(mine("harvest", "id=1")["ecode"], Value(0));
  home = index();
  EXPECT_EQ(stock(home, ore), before + done["output"].toInt());
  EXPECT_GT(home["ljs"].toInt(), 20);  // Pit 1 of the own mine yields alchemist stones.
  EXPECT_TRUE(byId(home["miner"], 1)["output"].looseEquals(0));
  EXPECT_NE(mine("harvest", "id=1")["ecode"], Value(0));
}

TEST_F(MineRules, HeartsAndTheDailyLimitBoundWork) {
  // The free miner costs no heart; the others one each, three times a day.
  withPlayer([](const Player& player) {
    player.setRecord("mine", player.record("mine").set("max_rep", 300).set("jia_su", 3));
  });
  ASSERT_EQ(mine("work", "fuin=20002&index=4&id=40&safe=0")["ecode"], Value(0));
  EXPECT_EQ(index()["love"], Value(10));
  for (int stint = 0; stint < 3; ++stint) {
    ASSERT_EQ(mine("work", "fuin=10001&index=1&id=1&safe=0")["ecode"], Value(0)) << stint;
    ASSERT_EQ(mine("js", "id=1")["ecode"], Value(0));
    ASSERT_EQ(mine("harvest", "id=1")["ecode"], Value(0));
  }
  EXPECT_EQ(mine("js", "id=1")["ecode"], Value(-102));
  EXPECT_EQ(mine("work", "fuin=10001&index=1&id=1&safe=0")["ecode"], Value(-102));
  EXPECT_EQ(index()["love"], Value(7));
  now_ += kDay;
  EXPECT_EQ(mine("work", "fuin=10001&index=1&id=1&safe=0")["ecode"], Value(0));
}

TEST_F(MineRules, ASpeedUpCardWorksOnlyInTheOwnPit) {
  ASSERT_EQ(mine("work", "fuin=20002&index=4&id=40&safe=0")["ecode"], Value(0));
  const int cards = index()["jia_su"].toInt();
  ASSERT_GE(cards, 1);
  const Value refused = mine("js", "id=40");
  EXPECT_EQ(refused["ecode"], Value(-102));
  EXPECT_EQ(refused["direction"].toText(), "加速卡仅可用于在自己家开采哦。");
  EXPECT_EQ(index()["jia_su"], Value(cards));
  EXPECT_NE(miner(40)["b_t"], Value(0)) << "still at work there";
}

// Two players in each other's mines: settling the veteran's mine, as the farmer's work or duel there does, frees the
// farmer's pit that the veteran's miner held, and the farmer's own mine must not write it back.
class MinePitRules : public MineRules {
 protected:
  // The veteran's miner works in a free pit of the farmer's mine, and has finished; the farmer is signed in.
  int veteranHasWorkedAtTheFarmers() {
    int visited = 0;
    for (const Value& pit : index()["pitlist"].values()) {
      if (pit["id"].toInt() != 1 && pit["uin"].toInt() == 0) visited = pit["id"].toInt();
    }
    EXPECT_NE(visited, 0) << "a free pit in the farmer's mine";
    signIn("veteran");
    EXPECT_EQ(mine("reg")["ecode"], Value(0));
    EXPECT_EQ(mine("work", "fuin=10001&index=" + std::to_string(visited) + "&id=1&safe=0")["ecode"], Value(0));
    now_ += miner(1)["power"].toInt() * kMinute + 10;
    signIn("farmer");
    return visited;
  }
};

TEST_F(MinePitRules, WorkingInTheHostsMine) {
  const int visited = veteranHasWorkedAtTheFarmers();
  ASSERT_EQ(mine("work", "fuin=10003&index=2&id=2&safe=0")["ecode"], Value(0));
  EXPECT_EQ(byId(index()["pitlist"], visited)["uin"], Value(0));
}

TEST_F(MinePitRules, DuellingInTheHostsMine) {
  const int visited = veteranHasWorkedAtTheFarmers();
  signIn("veteran");
  const int64_t now = now_;
  withPlayer([now](const Player& player) {
    const Value mine = player.record("mine");
    const Value pit = byId(mine["pitlist"], 3);
    pit.set("uin", 20001).set("userName", "").set("m_id", 1).set("b_t", now - 50 * kMinute).set("power", 60);
    pit.set("pk", 1).set("safe", 0).set("pk_rate", 60);
    player.setRecord("mine", mine);
  });
  signIn("farmer");
  ASSERT_EQ(mine("pk", "fuin=10003&index=3&id=5&tid=0&safe=0")["ecode"], Value(0));
  EXPECT_EQ(byId(index()["pitlist"], visited)["uin"], Value(0));
}

TEST_F(MineRules, AFullWarehouseRefusesTheHarvest) {
  mine("work", "fuin=10001&index=1&id=1&safe=0");
  mine("js", "id=1");
  // Twenty items are held: make the warehouse too small for the ore and the mine car's fees.
  withPlayer([](const Player& player) { player.setRecord("mine", player.record("mine").set("max_rep", 20)); });
  EXPECT_EQ(mine("harvest", "id=1")["ecode"], Value(-111));
  EXPECT_EQ(mine("collect")["ecode"], Value(-111));
}

TEST_F(MineRules, OwnersSetWhoMayMineThere) {
  signIn("veteran");
  mine("reg");
  ASSERT_EQ(post("/cgi-bin/cgi_ios_mine?act=starlimit&star=3")["ecode"], Value(0));
  signIn("farmer");
  EXPECT_EQ(mine("work", "fuin=10003&index=2&id=1&safe=0")["ecode"], Value(-114));
  EXPECT_EQ(mine("work", "fuin=10003&index=1&id=8&safe=0")["ecode"], Value(-102));  // Pit 1 is the owner's.
  EXPECT_EQ(mine("work", "fuin=10001&index=2&id=1&safe=0")["ecode"], Value(-102));  // At home only pit 1.

  signIn("veteran");
  post("/cgi-bin/cgi_ios_mine?act=starlimit&star=1");
  ASSERT_EQ(post("/cgi-bin/cgi_ios_mine?act=friendLimit&id=1")["ecode"], Value(0));
  EXPECT_EQ(index()["friend_limit"], Value(1));
  signIn("farmer");
  EXPECT_EQ(mine("work", "fuin=10003&index=2&id=1&safe=0")["ecode"], Value(0));  // Friends may.
}

TEST_F(MineRules, NeighboursChaseAMinerAwayUnlessACardProtectsIt) {
  // Neighbour 20001 chases; its pits count any share below 0 as 60 per cent.
  const Value visited = index("fuin=20001");
  ASSERT_EQ(visited["ecode"], Value(0));
  EXPECT_EQ(byId(visited["pitlist"], 4)["pk_rate"], Value(-1));
  EXPECT_EQ(byId(visited["pitlist"], 2)["uin"], Value(20002));  // A neighbour visits.
  EXPECT_EQ(byId(visited["pitlist"], 3)["uin"], Value(20001));  // The chaser of the farmer's miner 8.
  ASSERT_EQ(mine("work", "fuin=20001&index=4&id=1&safe=0")["ecode"], Value(0));
  ASSERT_EQ(mine("work", "fuin=20001&index=6&id=2&safe=1")["ecode"], Value(0));
  const int power = miner(1)["power"].toInt();
  now_ += power * kMinute * 60 / 100 + 5;
  const Value chased = miner(1);
  EXPECT_EQ(chased["pk_enemy_uin"], Value(20001));
  EXPECT_EQ(chased["pk_enemy_nick"], Value("桃花阿婆"));
  EXPECT_EQ(chased["pk_mine_index"], Value(4));
  EXPECT_GT(chased["pk_work_sec"].toInt(), 0);
  EXPECT_GE(chased["output"].toInt(), 1);
  EXPECT_EQ(miner(2)["pk_enemy_uin"], Value(0));
  EXPECT_NE(byId(index("fuin=20001")["pitlist"], 4)["uin"], Value(10001));

  // Neighbour 20002 never chases.
  mine("harvest", "id=1");
  ASSERT_EQ(mine("work", "fuin=20002&index=4&id=1&safe=0")["ecode"], Value(0));
  now_ += power * kMinute;
  EXPECT_EQ(miner(1)["pk_enemy_uin"], Value(0));
  EXPECT_GE(miner(1)["output"].toInt(), 1);
}

TEST_F(MineRules, TheNeighboursMinersWorkOnInEachOthersMines) {
  const Value visitor = byId(index("fuin=20001")["pitlist"], 2);
  EXPECT_EQ(visitor["b_t"].toInt64(), now_ - 10 * kMinute);
  const int64_t stint = visitor["power"].toInt64() * kMinute;
  now_ += stint;
  const Value later = byId(index("fuin=20001")["pitlist"], 2);
  EXPECT_EQ(later["uin"], Value(20002));
  EXPECT_EQ(later["b_t"].toInt64(), now_ - 10 * kMinute);  // A new stint, begun where the last one ended.
}

TEST_F(MineRules, NeighboursVisitAndLeaveFees) {
  const Value before = index();
  EXPECT_EQ(before["bag"].size(), 2u);
  EXPECT_EQ(byId(before["pitlist"], 2)["uin"], Value(20002));
  now_ += 3 * kHour;
  const Value after = index();
  EXPECT_EQ(after["bag"].size(), 3u);
  EXPECT_NE(byId(after["pitlist"], 2)["uin"], Value(0));  // The first visitor left; another came.

  const int fees = [&] {
    int total = 0;
    for (const Value& fee : after["bag"].values()) total += fee["num"].toInt();
    return total;
  }();
  int held = 0;
  for (const Value& row : after["rep"].values()) held += row["num"].toInt();
  ASSERT_EQ(mine("collect")["ecode"], Value(0));
  const Value collected = index();
  EXPECT_EQ(collected["bag"].size(), 0u);
  int now = 0;
  for (const Value& row : collected["rep"].values()) now += row["num"].toInt();
  EXPECT_EQ(now, held + fees);
}

// The neighbours that the service sends keep the owner's rules as a player's miners do: a mine that takes five-star
// visitors only lets none of their one- to four-star miners into its pits, nor gets a fee from them.
TEST_F(MineRules, TheServicesNeighboursKeepTheOwnersLowestStar) {
  signIn("veteran");
  ASSERT_EQ(mine("reg")["ecode"], Value(0));
  const auto visitors = [&] {
    int taken = 0;
    for (const Value& pit : index()["pitlist"].values()) taken += pit["uin"].toInt() != 0 ? 1 : 0;
    return taken;
  };
  ASSERT_EQ(post("/cgi-bin/cgi_ios_mine?act=starlimit&star=5")["ecode"], Value(0));
  for (int visit = 0; visit < 6; ++visit) {
    now_ += 3 * kHour;
    const Value home = index();
    EXPECT_EQ(visitors(), 0) << "visit " << visit;
    EXPECT_EQ(home["bag"].size(), 0u) << "visit " << visit;
  }
  ASSERT_EQ(post("/cgi-bin/cgi_ios_mine?act=starlimit&star=1")["ecode"], Value(0));
  now_ += 3 * kHour;
  EXPECT_EQ(visitors(), 1) << "with the lowest star at one, the next neighbour comes";
  EXPECT_EQ(index()["bag"].size(), 1u);
}

TEST_F(MineRules, ADuelNeedsTimeAndRank) {
  signIn("veteran");
  mine("reg");
  // The neighbour in the farmer's pit 2 began 30 of its 60 minutes ago and may be chased after 36.
  EXPECT_EQ(mine("pk", "fuin=10001&index=2&id=1&tid=0&safe=0")["ecode"], Value(-103));
  now_ += 7 * kMinute;
  // A rank of 1 against 34 has no chance at all.
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    mine["miner"][0].set("pk", 1);
    player.setRecord("mine", mine);
  });
  const Value lost = mine("pk", "fuin=10001&index=2&id=1&tid=0&safe=0");
  ASSERT_EQ(lost["ecode"], Value(0));
  EXPECT_EQ(lost["pk"], Value(0));
  EXPECT_EQ(index()["pk_num"], Value(4));
  EXPECT_EQ(mine("pk", "fuin=10001&index=1&id=1&tid=0&safe=0")["ecode"], Value(ecode::kMalformed));
}

// Duel counts do not come back by themselves, so the refusal says that they are spent, not that today's are: the next
// day refuses alike until some are bought.
TEST_F(MineRules, SpentDuelCountsStaySpent) {
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    mine.set("pk_num", 0);
    player.setRecord("mine", mine);
  });
  for (const int day : {0, 1}) {
    now_ += day * kDay;
    const Value duel = mine("pk", "fuin=20002&index=5&id=1&tid=0&safe=0");
    EXPECT_EQ(duel["ecode"], Value(ecode::kCannotAfford)) << "day " << day;
    EXPECT_EQ(duel["direction"].textOr(), "赶走次数已经用完了") << "day " << day;
    EXPECT_EQ(index()["pk_num"], Value(0)) << "day " << day;
  }
}

// A visitor need not wait: the neighbour's miner in pit 5 of a friend's mine may be chased away from the start, and
// a new player's first miner (the farmer's miner 1 is one, at its starting rank) wins more often than not, by the
// odds that the duel window shows.
TEST_F(MineRules, AFriendsMineHasAPitToFightForAtOnce) {
  const double rank = miner(1)["pk"].toNumber();
  ASSERT_EQ(miner(1)["pk"], Value(22));
  for (int fuin = 20001; fuin <= 20012; ++fuin) {
    const Value pit = byId(index("fuin=" + std::to_string(fuin))["pitlist"], 5);
    EXPECT_NE(pit["uin"].toInt(), 0) << fuin;
    EXPECT_NE(pit["uin"].toInt(), fuin) << fuin;
    EXPECT_GT((now_ - pit["b_t"].toInt64()) * 100, pit["power"].toInt64() * kMinute * 60) << fuin;
    EXPECT_LT(now_ - pit["b_t"].toInt64(), pit["power"].toInt64() * kMinute) << fuin;
    ASSERT_GT(pit["pk"].toInt(), 0) << fuin;
    const int chance = static_cast<int>(std::trunc((0.3 * (rank / pit["pk"].toNumber() - 1) + 0.15) * 100));
    EXPECT_GT(chance, 50) << fuin;
    EXPECT_LT(chance, 100) << fuin << ": still a duel";
  }
  EXPECT_EQ(mine("pk", "fuin=20002&index=5&id=1&tid=0&safe=0")["ecode"], Value(0));
}

// A duel is a way into a pit as much as sending a miner to a free one: the owner's two settings admit the miner or
// refuse it alike, in the same words, before a duel count, a bottle or a heart is spent. The owner's own miners are
// no visitors: a mine that takes five-star visitors only still takes its owner's one-star miner.
TEST_F(MineRules, ADuelKeepsToTheOwnersSettings) {
  const auto setOwners = [&](int64_t uin, int friendsOnly, int star) {
    service_->transact([&](World& world) {
      const Player owner = *Player::byUin(world, uin);
      const Value mine = owner.record("mine");
      mine.set("friend_limit", friendsOnly).set("star_limit", star);
      owner.setRecord("mine", mine);
    });
  };
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    mine["rep"].push(Value::map({{"id", 106}, {"num", 1}}));
    player.setRecord("mine", mine);
  });
  ASSERT_EQ(miner(1)["star"], Value(1));
  const struct {
    int64_t owner;  // A friend, 20002, or a stranger, 30001.
    int friendsOnly;
    int star;
    const char* refusal;
  } cases[] = {
      {20002, 0, 5, "矿工星级低于矿山主人的要求"},
      {30001, 1, 1, "矿山主人只允许好友前来开采"},
      {30001, 0, 2, "矿工星级低于矿山主人的要求"},
  };
  for (const auto& [owner, friendsOnly, star, refusal] : cases) {
    const std::string fuin = "fuin=" + std::to_string(owner);
    ASSERT_NE(byId(index(fuin)["pitlist"], 5)["uin"].toInt(), 0) << owner;
    setOwners(owner, friendsOnly, star);
    const Value before = index();
    const Value duel = mine("pk", fuin + "&index=5&id=1&tid=106&safe=0");
    EXPECT_NE(duel["ecode"], Value(0)) << owner;
    EXPECT_EQ(duel["direction"].textOr(), refusal) << owner;
    const Value after = index();
    EXPECT_EQ(after["pk_num"], before["pk_num"]) << owner;
    EXPECT_EQ(after["love"], before["love"]) << owner;
    EXPECT_EQ(stock(after, 106), 1) << owner;
    EXPECT_EQ(mine("work", fuin + "&index=4&id=1&safe=0")["direction"].textOr(), refusal) << owner << ": as work";
  }
  // A friend's mine that takes friends only lets the duel go on.
  setOwners(20002, 1, 1);
  EXPECT_EQ(mine("pk", "fuin=20002&index=5&id=1&tid=106&safe=0")["ecode"], Value(0));
  EXPECT_EQ(stock(index(), 106), 0);

  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    mine.set("star_limit", 5);
    player.setRecord("mine", mine);
  });
  ASSERT_LT(miner(2)["star"].toInt(), 5);
  EXPECT_EQ(mine("work", "fuin=10001&index=1&id=2&safe=0")["ecode"], Value(0)) << "the owner's own miner";
}

TEST_F(MineRules, AGridCellIsUnlockedOnceForOneOfItsPrices) {
  const auto unlock = [&](const std::string& form) { return post("/cgi-bin/cgi_dreamy_arena?act=unLock", form); };
  EXPECT_NE(unlock("minerid=1&id=1&toolType=2")["ecode"], Value(0));  // A one-star miner has no grid.
  EXPECT_EQ(unlock("minerid=8&id=1&toolType=3")["ecode"], Value(ecode::kMalformed));
  ASSERT_EQ(unlock("minerid=8&id=1&toolType=2")["ecode"], Value(0));
  const Value home = index();
  EXPECT_EQ(home["baoshi"], Value(800 - 150));
  EXPECT_EQ(byId(home["miner"], 8)["attrData"][0]["gridId"], Value(1));
  EXPECT_NE(unlock("minerid=8&id=1&toolType=2")["ecode"], Value(0));
  EXPECT_EQ(unlock("minerid=8&id=2&toolType=0")["ecode"], Value(ecode::kCannotAfford));  // No fragments.
}

TEST_F(MineRules, FriendsMinesAreListedAndRanked) {
  const Value list = mine("flist");
  ASSERT_EQ(list["ecode"], Value(0));
  ASSERT_GE(list["userlist"].size(), 12u);
  EXPECT_GT(list["userlist"][0]["lv"].toInt(), 0);
  ASSERT_EQ(post("/cgi-bin/cgi_ios_mine?act=set&id=11")["ecode"], Value(0));
  for (const Value& entry : mine("flist")["userlist"].values()) EXPECT_GE(entry["lv"].toInt(), 11);
  EXPECT_EQ(index()["lv_limit"], Value(11));

  const Value rank = mine("rank")["rank"];
  ASSERT_GE(rank.size(), 2u);
  for (size_t i = 1; i < rank.size(); ++i) EXPECT_GE(rank[i - 1]["score"].toInt(), rank[i]["score"].toInt());
}

TEST_F(MineRules, TheConfigurationKeepsTheLimitsThatTheGameReliesOn) {
  withPlayer([](const Player& player) {
    const Catalog& catalog = player.world().catalog;
    const Xml cfg = catalog.addon().child("mineCfg");
    int furnace = 0;
    for (const Xml& row : cfg.child("mine_ronglian").children("rl"))
      furnace = std::max(furnace, row.value("level").toInt());
    EXPECT_GE(furnace, 1);
    EXPECT_LE(furnace, 12);
    EXPECT_GE(catalog.addon().child("equipSystemMaxLingQi").value("num").toInt(), 200);
    for (const auto& [building, step] : {std::pair{"warehouse", 30}, {"woodenbox", 5}}) {
      const std::vector<Xml> rows = cfg.child(building).children("upgrade");
      ASSERT_FALSE(rows.empty()) << building;
      for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].value("capacity").toInt(), step * int(i + 1)) << building << " " << i;
      }
    }
    // Every miner type has its pictures, and every level its chances.
    for (const Xml& type : cfg.child("minerlist").children()) {
      EXPECT_TRUE(cfg.child("minerImgs").childWhere("img", "id", type.attribute("id"))) << type.attribute("id");
    }
    for (const Xml& level : cfg.child("mineUpgrade").children()) {
      int chances = 0;
      for (int ore = 1; ore <= 5; ++ore) chances += level.value("ks" + std::to_string(ore)).toInt();
      EXPECT_EQ(chances, 100) << level.attribute("level");
    }

    const Xml grids = catalog.cooperative().child("miner_attribute_configlist").child("miner_attribute_config");
    for (const char* star : {"threeStar", "fourStar", "fiveStar"}) {
      const std::vector<Xml> cells = grids.children(star);
      EXPECT_GE(cells.size(), 14u) << star;
      EXPECT_EQ(cells.size() % 7, 0u) << star;
      for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].value("gridIdx").toInt(), int(i + 1));
        EXPECT_EQ(cells[i].value("attributeType").toInt() == 3, i % 7 == 6) << star << " " << i;
      }
    }
  });
}

// The game lists only the warehouse's items that have their rows, while the room counts them all.
TEST_F(MineRules, EveryItemOfTheSeededWarehouseHasItsRow) {
  const Value rep = index()["rep"];
  ASSERT_GT(rep.size(), 0u);
  withPlayer([&](const Player& player) {
    const Xml items = player.world().catalog.addon().child("mineCfg").child("items");
    for (const Value& entry : rep.values()) {
      const Xml row = items.childWhere("item", "id", entry["id"].textOr());
      ASSERT_TRUE(row) << entry["id"].textOr();
      EXPECT_FALSE(row.attribute("name").empty()) << entry["id"].textOr();
      EXPECT_FALSE(row.attribute("itemurl").empty()) << entry["id"].textOr();
    }
  });
}

TEST_F(MineRules, ACourseNeedsItsCardGemsAndAnEndedCooldown) {
  EXPECT_EQ(mine("study", "id=1&sid=6")["ecode"], Value(-1));  // The farmer owns the cards of courses 1 to 5.
  EXPECT_EQ(mine("study", "id=99&sid=1")["ecode"], Value(-1));
  const Value before = index();
  const Value answer = mine("study", "id=1&sid=1");
  ASSERT_EQ(answer["ecode"], Value(0));
  const Value after = index();
  EXPECT_EQ(after["baoshi"].toInt(), before["baoshi"].toInt() - 20);
  EXPECT_EQ(byId(after["miner"], 1)["study_t"].toInt64(), now_ + 2 * kHour);
  EXPECT_EQ(byId(after["miner"], 1)["rate"].toInt(), byId(before["miner"], 1)["rate"].toInt() + answer["rate"].toInt());
  EXPECT_EQ(answer["rate"].toInt(), answer["succ"].truthy() ? 3 : 0);
  EXPECT_EQ(mine("study", "id=1&sid=2")["direction"], Value("培训冷却中"));
  now_ += 2 * kHour;
  EXPECT_EQ(mine("study", "id=1&sid=2")["ecode"], Value(0));
  withPlayer([](const Player& player) {
    Value record = player.record("mine");
    record.set("baoshi", 19);
    player.setRecord("mine", record);
  });
  EXPECT_EQ(mine("study", "id=2&sid=1")["ecode"], Value(ecode::kCannotAfford));
}

TEST_F(MineRules, AHandbookRowPaysOnceWhenAllItsItemsWereSold) {
  EXPECT_EQ(mine("bget", "id=2")["ecode"], Value(-1));  // Item 5 was never sold.
  const int gems = index()["baoshi"].toInt();
  const Value claimed = mine("bget", "id=1");
  ASSERT_EQ(claimed["ecode"], Value(0));
  EXPECT_EQ(claimed["pkg"][0]["type"], Value(110));
  EXPECT_EQ(claimed["pkg"][0]["id"], Value(1));
  EXPECT_EQ(claimed["pkg"][0]["num"], Value(100));
  EXPECT_EQ(index()["baoshi"].toInt(), gems + 100);
  EXPECT_EQ(mine("bget", "id=1")["direction"], Value("已经领取过了"));
  EXPECT_EQ(index()["baoshi"].toInt(), gems + 100);
}

TEST_F(MineRules, ConstructionItemsOpenAPitAndRaiseTheCapacities) {
  EXPECT_EQ(mine("pitup", "index=4")["ecode"], Value(ecode::kCannotAfford));  // 4 of item 101, none of 102 or 104.
  withPlayer([](const Player& player) { player.earn(Currency::Diamonds, 2000); });
  const int64_t diamonds = balance(Currency::Diamonds);
  ASSERT_EQ(mine("buytool", "id=101&num=3")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 45);
  ASSERT_EQ(mine("buytool", "id=102&num=7")["ecode"], Value(0));
  ASSERT_EQ(mine("buytool", "id=104&num=9")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 45 - 105 - 270);
  EXPECT_NE(mine("buytool", "id=201&num=1")["ecode"], Value(0));
  ASSERT_EQ(mine("pitup", "index=4")["ecode"], Value(0));
  Value home = index();
  EXPECT_TRUE(byId(home["pitlist"], 4).isMap());
  EXPECT_EQ(stock(home, 101), 0);
  EXPECT_EQ(stock(home, 104), 1);
  EXPECT_NE(mine("pitup", "index=4")["ecode"], Value(0));

  // A warehouse of 60 is level 2 of its table; level 3 takes 15, 9 and 12 pieces.
  withPlayer([](const Player& player) { player.setRecord("mine", player.record("mine").set("max_rep", 60)); });
  EXPECT_EQ(mine("repup")["ecode"], Value(ecode::kCannotAfford));
  mine("buytool", "id=101&num=15");
  mine("buytool", "id=102&num=9");
  mine("buytool", "id=103&num=12");
  ASSERT_EQ(mine("repup")["ecode"], Value(0));
  EXPECT_EQ(index()["max_rep"], Value(90));
}

TEST_F(MineRules, TheMineLevelAndTheQuotaCostWhatTheGameShows) {
  const int64_t gold = balance(Currency::Gold);
  const int64_t coupons = balance(Currency::Coupons);
  ASSERT_EQ(mine("lvup")["ecode"], Value(0));  // Level 4: 80 stones, 4000 gold, 40 coupons, 200 gems.
  Value home = index();
  EXPECT_EQ(home["lv"], Value(4));
  EXPECT_EQ(home["ljs"], Value(10));
  EXPECT_EQ(home["baoshi"], Value(600));
  EXPECT_EQ(balance(Currency::Gold), gold - 4000);
  EXPECT_EQ(balance(Currency::Coupons), coupons - 40);
  EXPECT_EQ(mine("lvup")["ecode"], Value(ecode::kCannotAfford));  // 100 stones for level 5.

  withPlayer([](const Player& player) { player.earn(Currency::Diamonds, 100); });
  const int64_t diamonds = balance(Currency::Diamonds);
  ASSERT_EQ(mine("unlock")["ecode"], Value(0));  // 10 places, nine of them free: the second paid one.
  EXPECT_EQ(index()["max_miner"], Value(11));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 5);
}

}  // namespace
}  // namespace tillora::server
