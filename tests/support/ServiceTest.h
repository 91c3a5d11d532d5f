// The fixture for the local service's rules: a freshly seeded service on a clock that the test moves, and requests
// dressed as the game dresses them.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "server/Player.h"
#include "server/Service.h"
#include "tests/support/RuntimeTest.h"

namespace tillora::server {

class ServiceTest : public RuntimeTest {
 protected:
  ServiceTest();

  // Later requests come from this account; at first they come from `farmer`.
  void signIn(const std::string& account);
  // The signed request for "/path?query" with a form such as "place=3&cId=1".
  Request request(const std::string& target, const std::string& form = "") const;
  // The answer, as JSON where it is that. Trouble inside the service fails the test.
  Value send(const Request& request);
  Value post(const std::string& target, const std::string& form = "") { return send(request(target, form)); }
  Value home(const std::string& form = "") { return post("/cgi-bin/cgi_farm_index?mod=user&act=run", form); }

  // These three are about the account that is signed in.
  void withPlayer(const std::function<void(const Player&)>& action);
  int64_t balance(Currency currency);
  int count(Shelf shelf, int id);

  void restartService();

  std::atomic<int64_t> now_ = static_cast<int64_t>(kStartTime / 1000);
  std::unique_ptr<Service> service_;

 private:
  std::string account_;
  std::string cookie_;
};

}  // namespace tillora::server
