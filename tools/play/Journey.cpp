/*
 * Turns the text of a journey into a flat list of steps. appendText() goes through the lines and
 * parseStep() splits each into words; an `include` goes to appendFile(), which calls appendText()
 * for the other file, so its steps land in the same list where the line stood. Each step carries
 * its place, which failures name.
 */
#include "tools/play/Journey.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tillora::play {
namespace {

// The carriage return is among them so that lines ending in CR LF read like the others.
constexpr std::string_view kBlanks = " \t\r";
constexpr int kDeepestInclude = 16;

std::string_view trimmed(std::string_view text) {
  // For blanks alone find_first_not_of gives npos, which std::min cuts to the size; npos + 1 is
  // then 0 below, and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Takes the first word off `rest`.
Word takeWord(std::string_view& rest, const Step& step) {
  // Quotes may also open within a word: `a"b c"d` is the one word `ab cd`, not marked as quoted. A
  // quote cannot be part of the text.
  Word word{.quoted = rest.starts_with('"')};
  bool inQuotes = false;
  for (; !rest.empty() && (inQuotes || kBlanks.find(rest[0]) == std::string_view::npos); rest.remove_prefix(1)) {
    if (rest[0] == '"') {
      inQuotes = !inQuotes;
    } else {
      word.text += rest[0];
    }
  }
  if (inQuotes) throw Failure(fmt::format("{}: a quote is not closed", step.place));
  // The next call and the loop in parseStep() rely on `rest` being empty or starting with a word.
  rest = trimmed(rest);
  return word;
}

Step parseStep(std::string_view line, std::string place) {
  Step step{.place = std::move(place), .line = std::string(line)};
  step.command = takeWord(line, step).text;
  while (!line.empty()) {
    // In `answer shop served json {"a": 1}` the kind is argument 2, so with 3 arguments read the
    // rest of the line is taken whole, quotes and blanks included.
    const size_t json = step.arguments.size() > 1 && step.arguments[1].text == "served" ? 2 : 1;
    if (step.command == "answer" && step.arguments.size() == json + 1 && step.arguments[json].text == "json") {
      step.arguments.push_back({std::string(line)});
      break;
    }
    step.arguments.push_back(takeWord(line, step));
  }
  return step;
}

void appendFile(const std::filesystem::path& path, const std::string& askedAt, int depth, std::vector<Step>& steps);

void appendText(std::string_view text, const std::string& name, const std::filesystem::path& folder, int depth,
                std::vector<Step>& steps) {
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string raw; std::getline(lines, raw);) {
    // Counts skipped lines too, so that places match the file.
    ++number;
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.starts_with('#')) continue;
    Step step = parseStep(line, fmt::format("{}:{}", name, number));
    if (step.command != "include") {
      steps.push_back(std::move(step));
      continue;
    }
    if (step.arguments.size() != 1) throw Failure(step.place + ": expected: include FILE");
    // Files that include each other would go on for ever; the depth stops them at the 17th include
    // in a chain.
    if (depth == kDeepestInclude) throw Failure(step.place + ": the includes go round in a circle");
    // The path is taken from the folder of the file that holds the line, not from the first
    // journey's.
    appendFile((folder / step.arguments[0].text).lexically_normal(), step.place + ": ", depth + 1, steps);
  }
}

void appendFile(const std::filesystem::path& path, const std::string& askedAt, int depth, std::vector<Step>& steps) {
  std::ifstream file(path);
  // On some platforms a directory opens like a file and fails only when read, so it is refused by
  // itself.
  if (!file || std::filesystem::is_directory(path)) throw Failure(askedAt + "cannot read " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  appendText(text.str(), path.string(), path.parent_path(), depth, steps);
}

}  // namespace

std::vector<Step> parseJourney(std::string_view text, const std::string& name, const std::string& folder) {
  std::vector<Step> steps;
  appendText(text, name, folder, 0, steps);
  return steps;
}

std::vector<Step> readJourney(const std::string& path) {
  std::vector<Step> steps;
  appendFile(path, "", 0, steps);
  return steps;
}

}  // namespace tillora::play
