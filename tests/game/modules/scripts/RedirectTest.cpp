/*
 * Runs a real HTTP server on a thread of its own and checks that ResourceLoader follows its
 * redirects for ordinary files but not for scripts. The loader works on the test's thread, where
 * downloads() advances the loop and reads what the callback left.
 */
#include <httplib.h>

#include <thread>

#include "game/services/resource/Resource.h"
#include "game/services/resource/ResourceLoader.h"
#include "runtime/core/Loop.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

// A host that sends every request on to one file.
class RedirectTest : public RuntimeTest {
 protected:
  RedirectTest() {
    // Registered before the pattern that matches everything, since the server takes the first
    // match; the other way round, /target would redirect to itself.
    host_.Get("/target", [](const auto&, httplib::Response& answer) { answer.set_content("moved", "text/plain"); });
    host_.Get(".*", [](const auto&, httplib::Response& answer) { answer.set_redirect("/target"); });
    host_.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known when the first address is
    // built.
    port_ = host_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { host_.listen_after_bind(); });
    while (!host_.is_running()) std::this_thread::yield();
  }
  ~RedirectTest() override {
    // The thread sits in listen_after_bind() until stop() is called, so joining first would wait
    // for ever.
    host_.stop();
    thread_.join();
  }

  // Nothing when no answer came.
  std::optional<bool> downloads(const std::string& file) {
    std::optional<bool> arrived;
    const auto loader = make<ResourceLoader>(1);
    loader->loadResource(fmt::format("http://127.0.0.1:{}/{}", port_, file),
                         [&](const Ref<Resource>& resource) { arrived = resource->hasData(); });
    loop().advance(1000);
    return arrived;
  }

 private:
  httplib::Server host_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(RedirectTest, IsFollowedForAnyFileButAScript) {
  EXPECT_EQ(downloads("a.bin"), true);
  // A refusal is still an answer, hence false and not an empty result. The last name ends in .bin
  // only in its query and must count as a script.
  for (auto script : {"a.apt", "a.scpt", "a.apt?then=a.bin"}) EXPECT_EQ(downloads(script), false) << script;
}

}  // namespace
}  // namespace tillora
