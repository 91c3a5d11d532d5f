/*
 * Decodes arbitrary bytes as AMF3 and requires that whatever decodes can be written as JSON and
 * comes back from its own encoding unchanged.
 */
#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

using namespace std::string_literals;

class Amf3 final : public Target {
  std::vector<Bytes> seeds() override {
    return {
        amf3Encode(*parseJson(R"({"uin": 10001, "rate": -0.5, "name": "农夫", "seen": [true, false, null, [], {}]})")),
        // Two objects that share their traits and a text, and the first once more.
        "\x09\x07\x01\x0a\x13\x01\x03k\x06\x03v\x0a\x01\x06\x02\x0a\x02"s};
  }

  void feed(std::string_view input) override {
    const std::optional<Value> value = amf3Decode(input);
    if (!value) return;
    toJson(*value);
    const Bytes written = amf3Encode(*value);
    const std::optional<Value> again = amf3Decode(written);
    // The second encoding is compared with the first and not with the input, since AMF3 can write
    // one value in several ways, for example a repeated text in full or as a reference.
    require(again && amf3Encode(*again) == written, "the value does not survive being written");
  }
};

const Registration<Amf3> kRegistration("amf3");

}  // namespace
}  // namespace tillora::fuzz
