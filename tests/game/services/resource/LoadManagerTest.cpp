#include "game/services/resource/LoadManager.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include "game/services/resource/Decoders.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "tests/support/AssetTest.h"

namespace tillora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A server that sends the beginning of an answer and then says nothing more.
class StutteringServer {
 public:
  StutteringServer() {
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address_;
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    EXPECT_EQ(bind(listener_, address, size) | listen(listener_, 1) | getsockname(listener_, address, &size), 0);
    loop().setStalledCount([] { return 1; });
  }
  ~StutteringServer() {
    close(connection_);
    close(listener_);
  }

  std::string url() const { return fmt::format("http://127.0.0.1:{}/file", ntohs(address_.sin_port)); }
  void begin(const std::string& answer) {
    ASSERT_TRUE(loop().serveUntil([&] { return (connection_ = accept(listener_, nullptr, nullptr)) >= 0; }));
    ASSERT_EQ(write(connection_, answer.data(), answer.size()), std::ssize(answer));
  }

 private:
  sockaddr_in address_{};
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int connection_ = -1;
};

class LoadManagerTest : public AssetTest {
 protected:
  LoadManagerTest() {
    const auto note = [this](LoaderEvent& event) {
      const std::string name = event.type.substr(event.type.find('.') + 1);
      if (name == "PROGRESS") percent_ = event.percentItem;
      if (name == "START" || name.ends_with("PROGRESS")) return;
      heard_.push_back(fmt::format("{} {}/{}/{}", name, event.queue_count, event.fail_count, event.queue_length));
      if (!event.msg.empty()) messages_.push_back(event.msg);
    };
    queue_->addEventListeners(owner(), note);
    queue_->addEventListener(LoaderEvent::COMPATIBLE_COMPLETE, owner(), note);
  }

  Ref<Resource> load(const std::string& url) {
    auto resource = queue_->add(url);
    queue_->start();
    loop().settle();
    return resource;
  }

  Ref<Resource> stallAfter(StutteringServer& server, const std::string& answer) {
    auto resource = load(server.url());
    server.begin(answer);
    EXPECT_TRUE(loop().serveUntil([&] { return percent_ > 0; }));
    loop().advance(4999);
    EXPECT_THAT(messages_, IsEmpty());
    loop().advance(1);
    return resource;
  }

  Ref<LoadManager> queue_ = make<LoadManager>();
  std::vector<std::string> heard_;  // The name, then the loaded, failed and queued counts.
  std::vector<std::string> messages_;
  double percent_ = 0;
};

TEST(ResourceType, GoesByTheFirstWordFoundAnywhereInTheUrl) {
  const std::pair<const char*, const char*> cases[] = {
      {"a/x.PNG?v=2", "tBitmap"}, {"Crop_1_0.qvf", "tQVF"}, {"a/qvf/b.png", "tQVF"},
      {"a/gift.xml", "tBitmap"},  {"gift.xml", "tXML"},     {"a.lua", "tText"},
      {"a.css", "tCSS"},          {"a.mp3", "tMP3"},        {"host/head/100", "tUnknown"}};
  for (const auto& [url, type] : cases) EXPECT_EQ(ResourceType::getType(url), type) << url;
}

TEST_F(LoadManagerTest, RunsNoMoreTransfersThanItsLimit) {
  stall("file");
  for (int i = 0; i < 6; ++i) queue_->add(assetUrl(fmt::format("file{}.txt", i)));
  queue_->setMaxThreadCount(4);
  queue_->start();
  EXPECT_EQ(received("file").size(), 4u);
  EXPECT_EQ(received("file0").at(0).header("Referer"), "https://www.tillora.test/app/353");

  EXPECT_FALSE(queue_->add(assetUrl("file0.txt")));
  EXPECT_FALSE(queue_->addAt(assetUrl("other.txt"), 0));
  EXPECT_FALSE(queue_->addAt(assetUrl("other.txt"), 7));
  EXPECT_FALSE(queue_->remove(assetUrl("file3.txt")));
  EXPECT_TRUE(queue_->remove(assetUrl("file5.txt")));

  release();
  EXPECT_EQ(received("file").size(), 5u);
  EXPECT_EQ(heard_.back(), "QUEUE_COMPLETE 5/0/0");
  EXPECT_EQ(queue_->status(), LoadManager::STATUS_STOPPED);
}

TEST_F(LoadManagerTest, DecodesByTypeFromTheNetworkAndThePackage) {
  answer("a.png", pngOf(6, 4));
  answer("a.txt", "你好");
  MovieBuilder movie;
  addToPackage("res/a.qvf", movie.exportAs("Windmill", movie.still({0, 0, 5, 5})).bytes());

  EXPECT_EQ(load(assetUrl("a.png"))->bitmap()->width(), 6);
  EXPECT_EQ(load(assetUrl("a.txt"))->data, "你好");
  EXPECT_EQ(percent_, 50);
  const auto loaded = load("res/a.qvf");
  EXPECT_TRUE(loaded->display());
  EXPECT_TRUE(art::has("Windmill"));
}

TEST_F(LoadManagerTest, AFailureIsAnnouncedTwiceAndCarriesIntoTheNextBatch) {
  drop("cut");
  EXPECT_FALSE(load(assetUrl("cut.txt"))->hasData());
  load(assetUrl("whole.txt"));
  EXPECT_THAT(heard_, ElementsAre("QUEUE_START 0/0/0", "ERROR 0/0/1", "ERROR 0/1/0", "QUEUE_COMPLETE 0/1/0",
                                  "QUEUE_START 0/0/0", "COMPLETE 1/1/0", "QUEUE_COMPLETE 1/1/0"));
}

TEST_F(LoadManagerTest, ErrorPagesAndUnreadablePicturesAreNoContent) {
  answer("gone.txt", "not found", 404);
  answer("bad.png", std::string(2000, 'x'));
  EXPECT_FALSE(load(assetUrl("gone.txt"))->hasData());
  EXPECT_FALSE(load(assetUrl("bad.png"))->hasData());
  EXPECT_THAT(heard_, ElementsAre("QUEUE_START 0/0/0", "ERROR 1/0/0", "QUEUE_COMPLETE 1/0/0", "QUEUE_START 0/0/0",
                                  "ERROR 0/0/1", "ERROR 0/1/0", "QUEUE_COMPLETE 0/1/0"));
}

TEST_F(LoadManagerTest, AStallShortOfTheAnnouncedLengthFailsEvenAfterStatus200) {
  StutteringServer server;
  const auto resource = stallAfter(server, "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + std::string(2000, 'x'));
  EXPECT_EQ(percent_, 40);
  EXPECT_THAT(messages_, ElementsAre("[LoaderManager] unkown error"));
  EXPECT_THAT(heard_, Contains("ERROR 0/1/0"));
  EXPECT_FALSE(resource->hasData());
}

TEST_F(LoadManagerTest, AStallWithoutAnAnnouncedLengthEndsWithoutContent) {
  StutteringServer server;
  EXPECT_FALSE(stallAfter(server, "HTTP/1.1 200 OK\r\n\r\nsome")->hasData());
  EXPECT_THAT(messages_, ElementsAre("[LoaderManager]compatible complete"));
  EXPECT_THAT(heard_, Contains("COMPLETE 1/0/0"));
}

TEST_F(LoadManagerTest, AServerThatNeverAnswersTimesOut) {
  StutteringServer server;
  load(server.url());
  loop().advance(20'000);
  EXPECT_THAT(heard_, Contains("ERROR 0/1/0"));
}

TEST_F(LoadManagerTest, StoppedTransfersAreNotHeardAndAQueueNobodyKeepsStillFinishes) {
  const auto dropped = queue_->add(assetUrl("a.txt"));
  queue_->start();
  queue_->stop();
  loop().settle();
  EXPECT_FALSE(dropped->hasData());

  const auto kept = queue_->add(assetUrl("b.txt"));
  std::exchange(queue_, nullptr)->start();
  loop().settle();
  EXPECT_TRUE(kept->hasData());
}

TEST(SoundTags, AreReadInEachEncodingAndSurviveBeingCut) {
  using namespace std::string_literals;
  const auto tag = "ID3\3\0\0\0\0\0\x1e"s + "TIT2\0\0\0\3\0\0\0h\xe9"s + "TPE1\0\0\0\5\0\0\1\xff\xfe\x2d\x4e"s;
  EXPECT_EQ(readSoundTags(tag)["TIT2"], "hé");
  EXPECT_EQ(readSoundTags(tag)["TPE1"], "中");
  for (size_t size = 0; size < tag.size(); ++size) EXPECT_NE(readSoundTags(tag.substr(0, size))["TPE1"], "中");
}

}  // namespace
}  // namespace tillora
