// The fixture for game code that speaks HTTP. A loopback peer stands in for every host of the settings, over both
// schemes; it gives the answers that a test has scripted ("{}" to anything else) and keeps what it was asked.
//
//   answer("cgi_fish_list", "[]");
//   model->load();
//   EXPECT_EQ(received("cgi_fish_list").at(0).form["appid"], "353");
//
// A `part` is any piece of a URL. Of the scripts that fit a request, the latest counts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/Http.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {

class PeerTest : public RuntimeTest {
 protected:
  static constexpr char kSigningText[] = "0123456789abcdefghijABCDEFGHI!";

  PeerTest();
  ~PeerTest() override;

  void answer(const std::string& part, const std::string& body, int status = 200);
  // The body is worked out from each request, on the peer's thread.
  void answerWith(const std::string& part, std::function<std::string(const server::Request&)> body);
  // Cuts the connection in the middle of the answer.
  void drop(const std::string& part);
  // Holds the answers back until release(). Virtual time can pass meanwhile.
  void stall(const std::string& part);
  void release();

  // Lets the loop settle, and gives the requests that have come so far.
  std::vector<server::Request> received(const std::string& part = "");
  // As RuntimeTest's, and the new run reaches the peer too.
  void restart();

 private:
  struct Peer;
  void connectRun();

  std::unique_ptr<Peer> peer_;
};

}  // namespace tillora
