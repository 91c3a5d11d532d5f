// The bytes of a gateway connection, which come in small pieces.
#include "game/gateway/Relayd_WebDef/PackageStream.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

using namespace Relayd_WebDef;

// An input of 100 bytes arrives as pieces of 37, 37 and 26, so packages are cut at odd places.
constexpr size_t kPieceSize = 37;

Bytes encoded(const TWebPkg1& package) {
  ByteArray bytes;
  require(package.encode(bytes) == 0, "the package cannot be written");
  return bytes.bytes();
}

// Takes its own copy, since decoding moves the position. The first writing is compared with the
// second and not with the input.
void decode(ByteArray bytes) {
  TWebPkg1 package;
  ByteArray written;
  // The reader takes longer texts than the writer does.
  if (package.decode(bytes) != 0 || package.encode(written) != 0) return;
  // Writing leaves the position at the end, where there would be nothing to decode.
  written.setPosition(0);
  TWebPkg1 again;
  require(again.decode(written) == 0 && encoded(again) == written.bytes(),
          "the package does not survive being written");
}

class GatewayPackage final : public Target {
  std::vector<Bytes> seeds() override {
    TWebPkg1 reply{.Head = {{.Cmd = Macros::TWEB_CMD_DOWNLOAD, .UserType = Macros::TWEB_USERDATA_LUMOSIMPLE}},
                   .Body = {.Cmd = 7, .skey = "key", .ExtLength = 3, .ExtData = "ext", .ClientVersion = "1.0"}};
    reply.Head.Base.User.LumoUserSimple = {10001, "key"};
    reply.Body.setData("some data");
    TWebPkg1 stop{.Head = {{.Cmd = Macros::TWEB_CMD_STOP, .UserType = Macros::TWEB_USERDATA_COMMON}}};
    stop.Head.Base.User.CommonUser = {1, "farmer", "token"};
    stop.Head.Ext.StopExt = {Macros::TWEB_ERR_IDLE_CLOSE};
    // The third seed holds two packages back to back, which the stream has to part.
    return {encoded(reply), encoded(stop), encoded(reply) + encoded(stop)};
  }

  void feed(std::string_view input) override {
    decode(ByteArray(Bytes(input)));
    PackageStream stream;
    for (size_t start = 0; start < input.size(); start += kPieceSize) {
      stream.append(input.substr(start, kPieceSize));
      // The step of the loop decodes the package just taken, and the body then asks for the next.
      // When there is none, the break skips the step, so an empty optional is not dereferenced.
      // One piece may complete several packages.
      for (std::optional<ByteArray> package;; decode(std::move(*package))) {
        try {
          package = stream.next();
        } catch (const FormatError&) {
          // A stream that has met a format error gets no further pieces.
          return;
        }
        if (!package) break;
      }
    }
  }
};

const Registration<GatewayPackage> kRegistration("package");

}  // namespace
}  // namespace tillora::fuzz
