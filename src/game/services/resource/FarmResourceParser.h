// The game's parser. It re-packs downloaded crop, fish, weapon and card art, and art packages, so that every exported
// symbol is a named child of the movie's root.
#pragma once

#include "game/services/resource/ResourceParser.h"

namespace tillora {

class FarmResourceParser final : public ResourceParser {
 public:
  // Answers nothing for a file that should be re-packed and is no movie.
  void netToLocal(Bytes bytes, const std::string& url, BytesCallback parserComplete) override;
  // The same without a parser; the callback also hears the URL.
  static void netToLocal(Bytes bytes, const std::string& url,
                         Callback<std::optional<Bytes>, const std::string&> parserComplete);
};

}  // namespace tillora
