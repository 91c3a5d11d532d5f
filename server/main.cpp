// tillora-server: the local service on its own, for several games to share.
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "server/Service.h"

namespace {

std::string defaultStateFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::string(data) + "/tillora/shared-service";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/tillora/shared-service";
}

// Holds the folder until the program ends: a second service would point settings.toml away from the first.
// A folder that cannot be made is left for the service to report.
void lockStateFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  const int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (held >= 0 && flock(held, LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error("another service is using " + folder + "; stop it, or choose another --state");
  }
}

int serve(const tillora::server::ServiceOptions& options) {
  if (const std::string assets = options.applicationFolder + "/assets"; !std::filesystem::is_directory(assets)) {
    throw std::runtime_error("the art folder " + assets + " is missing; build it with ./run build");
  }
  lockStateFolder(options.stateFolder);

  // Blocked before the service's threads exist, so that only sigwait() sees them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  const tillora::server::Service service(options);
  fmt::print("Serving on 127.0.0.1, ports {} (HTTP), {} (HTTPS) and {} (gateway). Play with:\n", service.httpPort(),
             service.httpsPort(), service.gatewayPort());
  fmt::print("  ./run --settings {} --profile DIR --account NAME\n", service.settingsFile());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stops, &signal);
  return 0;
}

}  // namespace

int main(int count, char** arguments) {
  try {
    tillora::server::ServiceOptions options{
        .stateFolder = defaultStateFolder(),
        .applicationFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path()};
    CLI::App app("Tillora's local game service. It listens on this machine only, until it is interrupted.");
    app.set_version_flag("--version", "Tillora " TILLORA_VERSION);
    app.add_option("--state", options.stateFolder, "Folder for the farms, the keys and settings.toml")
        ->type_name("DIR");
    app.add_option("--http-port", options.httpPort, "Default: any free port")->check(CLI::Range(0, 65535));
    app.add_option("--https-port", options.httpsPort, "Default: any free port")->check(CLI::Range(0, 65535));
    app.add_option("--gateway-port", options.gatewayPort, "Default: any free port")->check(CLI::Range(0, 65535));
    try {
      app.parse(count, arguments);
    } catch (const CLI::Success& done) {
      return app.exit(done);
    } catch (const CLI::ParseError& error) {
      throw std::runtime_error(fmt::format("{}; see --help", error.what()));
    }
    return serve(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tillora-server: {}\n", error.what());
    return 1;
  }
}
