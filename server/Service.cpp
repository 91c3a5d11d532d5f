#include "server/Service.h"

#include <fmt/core.h>

#include <csignal>
#include <ctime>
#include <filesystem>

#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "server/Accounts.h"
#include "server/Feature.h"
#include "server/Gateway.h"
#include "server/Listener.h"
#include "server/Secrets.h"

namespace tillora::server {
namespace {

namespace fs = std::filesystem;

constexpr size_t kSigningTextLength = 30;
constexpr char kCannotKeep[] = "服务器的存储空间已满或不可写入，这一步没有保存，请稍后再试。";

std::string makePrivateFolder(const std::string& folder) {
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error)
    throw std::runtime_error(fmt::format("cannot create {} ({}); choose another folder", folder, error.message()));
  return fs::absolute(folder).lexically_normal().string();
}

void prepare(World& world) {
  createAccounts(world);
  for (const Feature::Parts& feature : Feature::all()) {
    if (feature.tables) world.database.runScript(feature.tables);
  }
  for (const Player& player : Player::withFarms(world)) seedFarm(player);
}

// Six digits, from a key that is kept like the others.
int64_t seaReportAddend(const Secrets& secrets) {
  int64_t addend = 0;
  for (const char digit : secrets.key("sea_report_addend", 6)) addend = (addend * 36 + digit) % 1'000'000;
  return addend;
}

std::string fillInSettings(std::string text, const Secrets& secrets, const std::string& signingText,
                           const Service& service) {
  const std::string quotedFile = toJson(secrets.certificateFile());
  const std::pair<const char*, std::string> blanks[] = {
      {"{signing_text}", signingText},
      {"{ksid}", base64Encode(secrets.key("ksid", 32))},
      {"{analytics_ios}", secrets.key("analytics_ios", 16)},
      {"{analytics_android}", secrets.key("analytics_android", 16)},
      {"{push_ios}", secrets.key("push_ios", 12)},
      {"{push_android}", secrets.key("push_android", 12)},
      {"{http_port}", std::to_string(service.httpPort())},
      {"{https_port}", std::to_string(service.httpsPort())},
      {"{gateway_port}", std::to_string(service.gatewayPort())},
      {"{sea_report_addend}", std::to_string(seaReportAddend(secrets))},
      {"{sea_report_text}", secrets.key("sea_report_text", 16)},
      {"\"{ca_file}\"", quotedFile},
  };
  for (const auto& [blank, value] : blanks) text = replaceAll(text, blank, value);
  const size_t afterIntroduction = text.find("\n\n");
  return "# Written by the local service at every start." + text.substr(afterIntroduction);
}

// The account of the login cookie, provided that every account number in the request is its own.
std::optional<Player> authenticate(World& world, const Request& request) {
  Fields cookie = parseFields(request.header("Cookie"), ';');
  std::optional<Player> player = findLogin(world, cookie["openid"], cookie["token"]);
  const auto fits = [](const std::string* claimed, int64_t number) {
    return !claimed || Value(*claimed).toInt64() == number;
  };
  if (player && fits(cookie.contains("uin") ? &cookie["uin"] : nullptr, player->uin()) &&
      fits(request.field("uinY"), player->uin()) && fits(request.field("uIdx"), player->uId())) {
    return player;
  }
  return std::nullopt;
}

Response notFound(const Request& request) {
  return {.status = 404,
          .body = toJson(Refusal("未知的请求。", ecode::kMalformed).answer()),
          .trouble = "the service does not know " + request.url};
}

}  // namespace

Service::Service(ServiceOptions options) : options_(std::move(options)) {
  // A client that hangs up in the middle of an answer must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  options_.stateFolder = makePrivateFolder(options_.stateFolder);
  const Secrets secrets(options_.stateFolder, kDomain);
  signingText_ = secrets.key("signing_text", kSigningTextLength);
  if (signingText_.size() != kSigningTextLength) {
    throw std::runtime_error(options_.stateFolder + "/signing_text.key is damaged; delete it to get a new one");
  }

  const std::string databaseFile = options_.stateFolder + "/farms.sqlite";
  try {
    world_.reset(new World{.applicationFolder = options_.applicationFolder,
                           .catalog = Catalog(options_.applicationFolder),
                           .database = Database(databaseFile, !options_.throwAway),
                           .dice = std::mt19937(options_.diceSeed.value_or(std::random_device()())),
                           .seaReportAddend = seaReportAddend(secrets),
                           .seaReportText = secrets.key("sea_report_text", 16)});
    transact(prepare);
  } catch (const StorageFailure& failure) {
    if (failure.full()) {
      throw std::runtime_error(fmt::format("cannot write to {} ({}); make room, or choose another folder",
                                           options_.stateFolder, failure.what()));
    }
    throw std::runtime_error(
        fmt::format("cannot write to {} ({}): the file cannot be written; make it writable, or choose another folder",
                    databaseFile, failure.what()));
  }

  const auto handler = [this](const Request& request) {
    return options_.intercept ? options_.intercept(*this, request) : respond(request);
  };
  http_ = std::make_unique<Listener>(Listener::Options{options_.httpPort}, handler);
  https_ = std::make_unique<Listener>(
      Listener::Options{options_.httpsPort, secrets.certificateFile(), secrets.certificateKeyFile()}, handler);
  gateway_ = std::make_unique<GatewayListener>(
      options_.gatewayPort, [this](ByteArray& package) { return answerGateway(*this, package, options_.intercept); });

  const std::string example = readWholeFile(options_.applicationFolder + "/settings.example.toml");
  writePrivateFile(settingsFile(), fillInSettings(example, secrets, signingText_, *this));
}

Service::~Service() = default;

int Service::httpPort() const { return http_->port(); }
int Service::httpsPort() const { return https_->port(); }
int Service::gatewayPort() const { return gateway_->port(); }
int Service::gatewayConnectionsEnding() const { return gateway_->connectionsEnding(); }

void Service::transact(const std::function<void(World&)>& action) {
  const std::lock_guard lock(mutex_);
  world_->now = options_.clock ? options_.clock() : std::time(nullptr);
  Transaction transaction(world_->database);
  action(*world_);
  transaction.commit();
}

Response Service::respond(const Request& request) {
  if (request.method == "GATEWAY") return respondGateway(*this, request);
  const Route* route = Feature::findRoute(request);
  if (!route) return notFound(request);
  try {
    Response response;
    transact([&](World&) { response = answer(*route, request); });
    return response;
  } catch (const Refusal& refusal) {
    return {.body = toJson(refusal.answer())};
  } catch (const StorageFailure& failure) {
    // Undone like a refusal, so that nothing is confirmed that is not kept.
    const std::string trouble = fmt::format("the service could not keep {}: {}", request.path, failure.what());
    fmt::print(stderr, "{}\n", trouble);
    return {.body = toJson(Refusal(kCannotKeep, ecode::kBusy).answer()), .trouble = trouble};
  } catch (const std::exception& error) {
    const std::string trouble = fmt::format("the service failed on {}: {}", request.path, error.what());
    fmt::print(stderr, "{}\n", trouble);
    return {.body = toJson(Refusal("系统繁忙，请稍候再试。", ecode::kBusy).answer()), .trouble = trouble};
  }
}

Response Service::answer(const Route& route, const Request& request) {
  const bool needsCookie = route.access != Access::Signature && route.access != Access::Open;
  const bool needsSignature = route.access != Access::Cookie && route.access != Access::Open;
  const std::optional<Player> player = needsCookie ? authenticate(*world_, request) : std::nullopt;
  if ((needsCookie && !player) || (needsSignature && !isSigned(request))) {
    throw Refusal("授权失效，请重新登录。", ecode::kBadLogin);
  }
  if (route.access == Access::Farm && !player->hasFarm()) throw Refusal("您尚未开通农场。", ecode::kNoFarm);

  Call call(*world_, request, player);
  const Value result = route.handler(call);
  if (result.isUndefined()) return notFound(request);
  if (result.isText()) return {.contentType = call.contentType, .body = result.toText()};
  return {.body = toJson(result)};
}

// The time is not checked: the game signs with "0" until it has learnt the service's clock.
bool Service::isSigned(const Request& request) const {
  const std::string* time = request.field("farmTime");
  const std::string* key = request.field("farmKey");
  if (!time || !key || time->empty()) return false;
  const char last = time->back();
  return *key == md5Hex(*time + signingText_.substr(last >= '0' && last <= '9' ? last - '0' : 0));
}

}  // namespace tillora::server
