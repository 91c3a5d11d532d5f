// Text, plain or marked up, that the player may also be allowed to edit. It keeps 2 units free inside each edge.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextFormat.h"

namespace tillora {

// Which edge stays in place when the field takes the size of its text. With word wrap only the height follows.
enum class AutoSize { None, Left, Center, Right };

class TextField : public DisplayObject {
 public:
  // An input field raises these, and Event::CHANGE when the player edits it. All three bubble.
  static constexpr EventType FOCUS_IN = "focusIn";
  static constexpr EventType FOCUS_OUT = "focusOut";

  // 100 by 100 at first.
  explicit TextField(const TextFormat& format = {}, std::string_view text = {});
  ~TextField() override;

  // Without any tags.
  const std::string& text() const;
  void setText(std::string_view text);
  void appendText(std::string_view text);
  // See parseMarkup() for the tags. Markup that does not parse is shown as plain text.
  const std::string& htmlText() const;
  void setHtmlText(std::string_view markup);
  void setStyleSheet(StyleSheet styles);

  // For all text that markup does not say otherwise about, present and future.
  const TextFormat& format() const;
  void setFormat(const TextFormat& format);
  uint32_t textColor() const { return format().color; }
  void setTextColor(uint32_t color);
  // A solid edge around the glyphs that, unlike a glow, grows with the field's scale.
  void setOutline(double width, uint32_t color);
  void setBackground(std::optional<uint32_t> color);

  // These change the field's box, not its scale.
  void setWidth(double width) override;
  void setHeight(double height) override;
  AutoSize autoSize() const;
  void setAutoSize(AutoSize mode);
  bool wordWrap() const;
  void setWordWrap(bool wrap);
  // Whether Enter breaks the line in an input field. Line breaks in a text that is set always count.
  bool multiline() const;
  void setMultiline(bool multiline);
  void setVerticalAlign(VerticalAlign align);
  // Draws the text smaller where it would not fit the box.
  void setShrinkToFit(bool shrink);

  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  // The box of the character at a position in UTF-16 units; empty when there is none.
  Rect getCharBoundaries(int index) const;
  // The topmost line shown, from 1.
  int scrollV() const;
  int maxScrollV() const;
  void setScrollV(int line);

  // An input field takes the focus when it is tapped.
  bool isInput() const;
  void setInput(bool input);
  // The characters that can be typed: "0-9", "a-zA-Z_", or "^ " for all but a space. Empty allows all.
  void setRestrict(std::string_view characters);
  // In UTF-16 units; 0 for no limit.
  void setMaxChars(int count);
  void setDisplayAsPassword(bool hidden);

  // Editing, as the stage and the window ask for it.
  void insertTyped(std::string_view text);
  void applyKey(int keyCode);
  // What an input method has so far, shown at the caret.
  void setComposition(std::string_view text);
  void placeCaretAt(Point point);

  std::string caption() const override;

 protected:
  Rect contentBounds() const override;
  void paintContent(Painter& painter, const PaintState& state) override;
  bool isTouchTarget() const override { return isInput() || !name().empty(); }
  bool paintsOwnHalo() const override { return true; }
  void onFiltersChanged() override;

 private:
  struct State;

  void changed();
  void edited(const std::u16string& units, int caret);
  void paintCaret(Painter& painter, const PaintState& state);

  std::unique_ptr<State> state_;
};

}  // namespace tillora
