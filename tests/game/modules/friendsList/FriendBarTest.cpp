// The friend bar: its list, its cards and their pictures.
#include <fmt/format.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/StageInstance.h"
#include "game/model/GameData.h"
#include "game/model/PlayerData.h"
#include "game/modules/friendsList/FriendListModel.h"
#include "game/modules/friendsList/view/FriendAvatars.h"
#include "game/modules/friendsList/view/FriendListRender.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ScrollBar.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

// uin and uId are set alike, so a test finds the card by the same number that it gave the record.
Ref<PlayerData> player(int uin, const std::string& name = "某人") {
  return make<PlayerData>(Value::map({{"uin", uin}, {"uId", uin}, {"userName", name}}));
}

// Counts the object itself and everything below it, so a leaf gives 1 and a container 1 plus the
// sums of its children.
int countObjects(const Ref<DisplayObject>& object) {
  int count = 1;
  if (const auto container = object.as<Container>()) {
    for (const auto& child : container->children()) count += countObjects(child);
  }
  return count;
}

// Starts each test on the player's own farm with the friend list closed. The helpers work on the
// running game: they change GameData::friends, send the game's events and let the journey's clock
// run on until the screen has followed.
class FriendBarTest : public GameTest {
 protected:
  using GameTest::GameTest;
  void SetUp() override { play("include common/farm.journey"); }

  // The same tap opens a closed list and closes an open one, so a test has to keep count of its
  // taps.
  void tapIcon() { play("tap friendListCalloutIcon \n wait 1000"); }
  // Looked up at each call and not kept, since tests close the list and reload the module in
  // between. The list must be open.
  ui::List& list() { return *find("friendCards").as<Container>()->getChildAt(0).as<ui::List>(); }
  // The glow is a filter on the card's background, so the card must exist when this is asked.
  bool glows(int uin) { return !find(fmt::format("friend{}/background", uin))->filters().empty(); }

  // Loading sends the module's first requests again and starts it with fresh state, while
  // GameData::friends keeps what a test has put there.
  void reloadModule() {
    app().unloadModule(Consts::MODULE_FRIENDSLIST);
    app().loadModule(Consts::MODULE_FRIENDSLIST);
    play("wait 100");
  }

  // A new friend's number is 40000 plus its place in the list: place 199 gets 40199. The list is
  // only ever lengthened, so a smaller size than the present one changes nothing.
  void growTo(size_t friends) {
    while (GameData::friends.size() < friends) GameData::friends.push_back(player(40000 + GameData::friends.size()));
  }

  // The index is a place in GameData::friends as it stands now, so earlier deletions shift it. The
  // friend is held before the event goes out, because the wait compares the current player with
  // that one.
  void visit(int index) {
    const auto chosen = GameData::friends.at(index);
    app().dispatch(Consts::EVENT_GOTO_FRIENDHOME, chosen);
    waitUntil([&] { return app().currentPlayer()->uin == chosen->uin; });
    play("wait 3000");
  }

  // A card outside the list lets a test call setData itself, as happens when a card is reused for
  // another player.
  Ref<FriendListRender> looseCard() { return StageInstance::UILayer->addChild(make<FriendListRender>(app())); }

  // The point is 127 from the left and 104 above the foot of the stage, so it moves with the
  // screen's height but not with its width.
  void expectTheTutorialToPointAtTheIcon() {
    const auto icon = find("friendListCalloutIcon");
    EXPECT_TRUE(icon->getBounds(nullptr).contains(Point(127, StageInstance::height - 104)));
  }
};

class SmallFriendBarTest : public FriendBarTest {
 protected:
  // A 4:3 screen, to try the same point on a stage of another shape.
  SmallFriendBarTest() : FriendBarTest(squarePhone()) {}

  static desktop::PhoneOptions squarePhone() {
    desktop::PhoneOptions phone;
    phone.width = 1024;
    phone.height = 768;
    return phone;
  }
};

TEST_F(FriendBarTest, TheTutorialPointsAtTheIcon) { expectTheTutorialToPointAtTheIcon(); }
TEST_F(SmallFriendBarTest, TheTutorialPointsAtTheIcon) { expectTheTutorialToPointAtTheIcon(); }

// The list is as high as a card, and its scroll bar lies within it, 16 units above its foot; what a card shows stays
// inside the list.
TEST_F(FriendBarTest, TheCardListIsACardHighWithItsScrollBar) {
  tapIcon();
  // HEIGHT and the 16 units are in the card's own measure, while getBounds(nullptr) answers in
  // stage coordinates, so both are multiplied by the screen scale.
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const Rect cards = list().getBounds(nullptr);
  EXPECT_NEAR(cards.height, FriendListRender::HEIGHT * scale, 0.01);
  const Rect thumb = list().scrollBar()->thumb()->getBounds(nullptr);
  EXPECT_NEAR(cards.bottom() - thumb.bottom(), 16 * scale, 0.01);
  // The chips must fit into the strip between the scroll bar's foot and the list's foot, which is
  // those 16 units high.
  const Rect chips = find("friend10001/friendList.NoStatu")->getBounds(nullptr);
  EXPECT_GE(chips.y, thumb.bottom());
  EXPECT_LE(chips.bottom(), cards.bottom() + 0.01);
  EXPECT_LE(cards.bottom(), StageInstance::height);
}

TEST_F(FriendBarTest, TwoThousandFriendsTakeNoMoreCardsThanTwenty) {
  std::vector<int> objects;
  for (const size_t friends : {20, 2000}) {
    growTo(friends);
    tapIcon();
    // The last page may be partly empty and would then hold fewer objects, so the two sizes are
    // compared on the page before it.
    list().scrollToPage(list().pageCount() - 2);
    play("wait 1000");
    objects.push_back(countObjects(find("friendBar")));
    // The page outlasts closing the list, so it is set back before the tap that closes it; the
    // next round then opens from the same place.
    list().scrollToPage(0);
    tapIcon();
  }
  EXPECT_EQ(objects[0], objects[1]);
  // Pictures are fetched for cards that were shown, not for the whole list; otherwise 2000 friends
  // would ask for far more than 40.
  EXPECT_LT(requests("/nimbra/").size(), 40u);
}

TEST_F(FriendBarTest, NicknamesAreAskedForTheFirst200AndGivenToAnyone) {
  growTo(250);
  // The answer must be in place before the reload, which sends the request. It names places 249
  // and 248, both beyond the 200 that are asked for.
  play(R"(answer act=2010029 json {"ecode":0,"name":[{"uin":40249,"nick":"末位"},{"uin":40248,"nick":""}]})");
  reloadModule();
  const auto asked = split(*requests("act=2010029").back().request.field("uinlist"), ",");
  // Of 250 friends the places 0 to 199 are sent, so the last number is 40199. A nickname for place
  // 249 is taken all the same, and the empty one for 248 leaves the old name standing.
  EXPECT_EQ(asked.size(), 200u);
  EXPECT_EQ(asked.back(), "40199");
  EXPECT_EQ(GameData::friends[249]->userName, "末位");
  EXPECT_EQ(GameData::friends[248]->userName, "某人");
}

TEST_F(FriendBarTest, StatesAreLoadedUntilThatSucceedsAndThePageLastsAsLongAsTheModule) {
  // Counted after SetUp, so that only the openings below make a difference.
  const size_t before = requests("getstatus_filter").size();
  // An answer without a result code counts as a failure. The first opening therefore leaves the
  // states unloaded, the second asks again and succeeds, and the third asks nothing: two requests
  // more than before.
  play("answer getstatus_filter json {}");
  tapIcon();
  list().scrollToPage(1);
  for (int reopening = 0; reopening < 2; ++reopening) {
    app().showFriendList(false);
    play("absent friendCards \n wait 500");
    app().showFriendList(true, "callout");
    play("wait 1000");
    EXPECT_EQ(list().pageIndex(), 1);
  }
  EXPECT_EQ(requests("getstatus_filter").size(), before + 2);

  // The remembered page belongs to the module, so loading it anew starts at page 0.
  reloadModule();
  tapIcon();
  EXPECT_EQ(list().pageIndex(), 0);
}

TEST_F(FriendBarTest, TheGlowFollowsTheFarmShownAlsoAfterADeletion) {
  tapIcon();
  EXPECT_TRUE(glows(10001));
  play("tap friend20002/deleteFriendBt \n tap agree \n absent friend20002");
  visit(1);
  EXPECT_TRUE(glows(20001));
  EXPECT_FALSE(glows(10001));

  // The event alone deletes the friend here, with no card tapped and no question asked.
  app().dispatch("deleteFriend", "20003");
  play("absent friend20003");
  // After two deletions place 10 still lies on the second page, so the list has to turn to it by
  // itself.
  visit(10);
  EXPECT_TRUE(glows(20011));
  EXPECT_EQ(list().pageIndex(), 1);

  // This player is not among the friends, so no card may keep the glow.
  app().setCurrentPlayer(player(7));
  EXPECT_FALSE(glows(20011));
  // An event without a number deletes nobody: of the 14 friends, 12 are left after the two
  // deletions above.
  app().dispatch("deleteFriend");
  EXPECT_EQ(GameData::friends.size(), 12u);
}

TEST_F(FriendBarTest, AFriendDeletedBeforeTheStatesAreLoadedStaysDeleted) {
  // Deleted before the first opening, which is what loads the states; their arrival must not bring
  // the friend back. Three taps open, close and open the list again.
  app().dispatch("deleteFriend", "20001");
  tapIcon();
  tapIcon();
  tapIcon();
  play("until friend20002 \n absent friend20001");
}

TEST_F(FriendBarTest, ADeletionIsOfTheFriendWhoWasTappedAndAFailedOneChangesNothing) {
  tapIcon();
  // Three attempts that must leave the list whole: the player's own card, a request whose answer
  // is lost, and a question answered with no. The last tap leaves the question for 20001 open for
  // the steps below.
  play(R"(tap friend10001/deleteFriendBt
          tap agree
          until "不能删除自己。"
          answer act=del drop
          tap friend20001/deleteFriendBt
          tap agree
          until "系统繁忙，请稍后重试！"
          tap friend20001/deleteFriendBt
          tap disagree
          unsent act=del
          tap friend20001/deleteFriendBt
          wait 500)");
  EXPECT_EQ(GameData::friends.size(), 14u);

  // Turning the page gives the cards to other players while the question is open, yet the request
  // must still name 20001.
  list().scrollToPage(1);
  // The place is taken once, because the button may be gone after the first tap.
  const Point agree = find("agree")->getBounds(nullptr).center();
  stage().tap(agree);
  stage().tap(agree);
  play("sent act=del fuin=20001 \n wait 1000");
  // One for the player's own card, one whose answer was dropped and one for the last question, so
  // the second of the two quick taps sent nothing.
  EXPECT_EQ(requests("act=del").size(), 3u);
}

TEST_F(FriendBarTest, ARecycledCardKeepsNothingOfItsEarlierPlayer) {
  const auto card = looseCard();
  // The name "null" counts as no name: the card shows the number instead, and the real name is
  // looked up.
  const auto nameless = player(30001, "null");
  nameless->sortId = 1;
  nameless->headFrame = 3;
  card->setData(nameless);
  EXPECT_TRUE(find("friend30001/=30001"));
  EXPECT_TRUE(find("friend30001/friendList.Ranking1UI"));

  // Differs from the first player in each point that the card draws: a rank with no first-place
  // badge, and a frame whose picture cannot be loaded and so must leave none behind.
  const auto next = player(30002);
  next->sortId = 4;
  next->headFrame = 99;
  play("answer frame_99 status 404");
  card->setData(next);
  play("wait 1000 \n until friend30002/=某人 \n absent friendList.Ranking1UI \n absent friend30002/headFrame");
  // The name that was looked up still reaches the first player's record though the card has moved
  // on. The picture does not reach the cache, because no card waits for it any more.
  EXPECT_EQ(nameless->userName, "远山");
  EXPECT_FALSE(FriendAvatars::shared().find("30001"));
  EXPECT_TRUE(FriendAvatars::shared().find("30002"));
}

TEST_F(FriendBarTest, ADamagedAvatarDoesNotHoldUpTheQueue) {
  // The first picture's answer is no picture at all. The second card's must still be loaded, so a
  // failure has to pass the turn on.
  play("answer /nimbra/30001 json {}");
  for (const int uin : {30001, 30002}) looseCard()->setData(player(uin));
  waitUntil([] { return bool(FriendAvatars::shared().find("30002")); });
  EXPECT_FALSE(FriendAvatars::shared().find("30001"));
}

TEST_F(FriendBarTest, AFullAvatarCacheLetsGoOfWhatACardLeavesButAnotherCardKeepsIt) {
  FriendAvatars& cache = FriendAvatars::shared();
  // With 17 pictures the cache is not yet over its limit, so the card that goes from player 1 to
  // player 2 leaves picture 1 in place.
  for (int uin = 1; uin <= 17; ++uin) cache.add(std::to_string(uin), gpu::Texture::empty(4, 4));
  const auto moving = looseCard(), staying = looseCard();
  for (const int uin : {1, 2}) moving->setData(player(uin));
  staying->setData(player(2));
  EXPECT_TRUE(cache.find("1"));

  // The 18th picture takes it over the limit. When the card now leaves player 2, that picture goes
  // out of the cache, but the texture must not be disposed while the other card still draws it.
  cache.add("18", gpu::Texture::empty(4, 4));
  moving->setData(player(3));
  EXPECT_FALSE(cache.find("2"));
  EXPECT_FALSE(staying->child<gpu::Image>("avatar").texture()->disposed());
}

TEST_F(FriendBarTest, AGuestHasNoBar) {
  GuestModeManager::gi().setGuestMode(true);
  // The mode has to be set first, since the icon is made or left out as the module loads.
  reloadModule();
  app().showFriendList(true, "callout");
  play("absent friendListCalloutIcon \n absent friendCards");
}

TEST_F(FriendBarTest, TheHostsPlaceOutlivesTheList) {
  const auto unasked = make<FriendListModel>(app());
  // Destroyed without having been asked for the host's place, the model answers 0 and not -1.
  unasked->destroy();
  EXPECT_EQ(unasked->hostPlayerIndex(), 0);

  const auto model = make<FriendListModel>(app());
  const int host = model->hostPlayerIndex();
  // Stops here if the host is not found, as a negative index would make the at() below throw.
  ASSERT_GE(host, 0);
  EXPECT_EQ(GameData::friends.at(host), app().hostPlayer());
  // On the player's own farm both places are the same. After destroy the host's is remembered,
  // while the current player's becomes -1.
  EXPECT_EQ(model->currentPalyerIndex(), host);
  model->destroy();
  EXPECT_EQ(model->hostPlayerIndex(), host);
  EXPECT_EQ(model->currentPalyerIndex(), -1);
}

}  // namespace
}  // namespace tillora
