// Text broken into lines, measured and ready to draw. Its measures do not depend on the scale it is drawn at.
// Positions in the text count UTF-16 units.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/graphics/Canvas.h"
#include "runtime/text/Markup.h"

namespace tillora {

struct TextOutline {
  double width = 0;
  uint32_t color = 0;
};

class TextLayout {
 public:
  // Which lines are shown, where the first of them begins, and the width within which they are aligned.
  struct View {
    Point origin;
    double width = 0;
    int firstLine = 0;
    int lineCount = 0;
  };

  // There must be at least one run, though it may be empty.
  TextLayout(const std::vector<TextRun>& runs, std::optional<double> wrapWidth, double sizeFactor = 1);
  ~TextLayout();

  double width() const { return width_; }
  double height() const { return heightOf(0, lineCount()); }
  int lineCount() const;
  double heightOf(int firstLine, int count) const;
  // How far above the first of these lines any of them starts, as a negative leading pulls a line up; 0 when none does.
  double riseOf(int firstLine, int count) const;
  // At least 1.
  int linesFitting(int firstLine, double height) const;
  // The first line of the last page of that height.
  int lastTopLine(double height) const;

  Rect areaOf(const View& view) const;
  // Past the end of a line, a box of no width.
  Rect boxOf(int index, const View& view) const;
  int indexAt(Point point, const View& view) const;
  void draw(cairo_t* cairo, const View& view, const TextOutline& outline) const;

 private:
  struct Paragraph;
  struct Line;

  void addParagraph(const std::vector<TextRun>& runs, std::optional<double> wrapWidth, double sizeFactor);
  Point topLeftOf(const Line& line, const View& view) const;

  std::vector<std::unique_ptr<Paragraph>> paragraphs_;
  std::vector<Line> lines_;
  double width_ = 0;
};

}  // namespace tillora
