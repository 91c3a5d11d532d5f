// The first byte of an input says which of the gateway's replies the rest is read as.
#include "game/gateway/Farm_DataIFC/Messages.h"
#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

using namespace Farm_DataIFC;

template <class Message>
void decodeAs(std::string_view bytes) {
  Bytes written;
  try {
    // The reader takes wider numbers than the writer does, so either may refuse.
    written = Message::decode(Bytes(bytes)).encode();
  } catch (const FormatError&) {
    return;
  }
  require(Message::decode(written).encode() == written, "the message does not survive being written");
}

template <class... Messages>
class Codec final : public Target {
  std::vector<Bytes> seeds() override {
    RspIndex index;
    (*index.mStone)[100001] = {};
    index.mWeapon[1] = {};
    index.vBePresent->emplace_back();
    index.text = "休渔期";
    std::vector<Bytes> made{'\0' + index.encode()};
    char kind = 0;
    (made.push_back(kind++ + Messages().encode()), ...);
    return made;
  }

  void feed(std::string_view input) override {
    constexpr std::array kReaders{&decodeAs<Messages>...};
    if (!input.empty()) kReaders[static_cast<uint8_t>(input[0]) % kReaders.size()](input.substr(1));
  }
};

const Registration<Codec<RspIndex, RspComm, ErrorMsg, RspUpGun, RspEquipStone, RspOpenSlot, RspMixStone, RspEndGame,
                         RspFanPai, RspExchangeIndex, RspExchangeItem, RspFriList, RspOneKey>>
    kRegistration("codec");

}  // namespace
}  // namespace tillora::fuzz
