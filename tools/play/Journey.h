// Reads journey files into steps. It knows the syntax of a line and `include`; what the commands mean is the
// driver's business.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tillora::play {

// A step that did not go as the journey says, or a line that makes no sense.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Word {
  std::string text;  // Without its quotes.
  bool quoted = false;
};

struct Step {
  std::string place;  // "file:line"
  std::string line;
  std::string command;
  std::vector<Word> arguments;
};

// Words are separated by blanks, except between double quotes. Everything after the `json` of an `answer`, served or
// not, is one word. Comments and empty lines give no step. `name` names the text in messages, and `folder` is where its
// includes are looked for.
std::vector<Step> parseJourney(std::string_view text, const std::string& name, const std::string& folder);
std::vector<Step> readJourney(const std::string& path);

}  // namespace tillora::play
