// What is on the screen, as a journey sees it: which objects show, and where a finger would reach them.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "tools/play/Journey.h"

namespace tillora::play {

// A name or a path of names (each anywhere inside the one before, and each maybe several with "|" between them, any of
// which will do), a "text" that some caption contains, or X,Y. A path may end in =text for an object whose caption is
// exactly that text; the name before it may be that object's own.
class Target {
 public:
  // The word must be one that flawOf() finds nothing wrong with.
  explicit Target(const Word& word);
  // What makes the word name nothing a journey could mean (an empty name, step or text), or "" when it is a target.
  static std::string flawOf(const Word& word);

  // As the journey wrote it.
  std::string description() const;
  const std::optional<Point>& point() const { return point_; }
  bool isText() const { return word_.quoted; }
  bool matches(const DisplayObject& object) const;
  bool isExactly(const std::string& caption) const { return caption == word_.text; }

 private:
  Word word_;
  std::vector<std::string> names_;
  std::optional<Point> point_;
};

// X,Y as on a 1280 × 720 screen, moved to the same place on this one.
std::optional<Point> parsePoint(const std::string& text);

// One look at both display trees. It must not be kept while time passes.
class Screen {
 public:
  Screen();

  // The topmost object that the target names, is at least partly on screen, and has not faded to nothing.
  DisplayObject* find(const Target& target) const;

  struct Aim {
    std::optional<Point> point;
    std::string obstacle;  // Why there is no point.
  };
  // Where a finger would reach the target.
  Aim aimAt(const Target& target) const;

  // A point on some object that would take a touch there; each of them is as likely.
  std::optional<Point> anyTouchablePoint(std::mt19937& dice) const;
  std::vector<std::string> texts() const;
  // A line for each object that shows: its name, bounds and text, indented by depth.
  std::string outline() const;

 private:
  struct Entry {
    DisplayObject* object;
    int depth;
    double alpha;  // As it is seen, with that of its holders; at kFaintest or below it does not show.
    Rect clip;
  };

  void collect(DisplayObject& object, Entry outer);
  static Rect areaOf(const Entry& entry);
  // Topmost first, but a caption that is the very text before one that only contains it.
  std::vector<const Entry*> matching(const Target& target) const;
  bool reaches(const DisplayObject* hit, const Entry& entry, bool isText) const;

  std::vector<Entry> entries_;  // From the back to the front.
};

}  // namespace tillora::play
