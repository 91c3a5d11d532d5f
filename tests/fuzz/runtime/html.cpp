/*
 * Sets arbitrary text as the HTML of a field and then scrolls, measures, places the caret and
 * draws, so that the layout made from broken markup is used and not just built. Nothing is
 * compared: a run passes if it gets through.
 */
#include "runtime/display/TextField.h"
#include "runtime/graphics/BitmapData.h"
#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

class Html final : public FreshRunTarget {
  bool takesText() const override { return true; }

  std::vector<Bytes> makeSeeds() override {
    return {
        R"(<font color="#ff6600" size="18">白萝卜 <b>×3</b></font><br><i>a</i> <u>b</u> &lt;&amp;&#20892;&#x1f33e;)",
        R"(<p align="center">公告</p><textformat leading="4" leftmargin="12"><li>one</li><li>two</li></textformat>)",
        "<span class='note'><font size='+2'>שלום\r\n🌾\t&nbsp;</span><br/>"};
  }

  void read(std::string_view input) override {
    for (const bool wrap : {false, true}) {
      const auto field = make<TextField>();
      field->setStyleSheet({{"note", {.size = 20, .bold = true}}});
      field->setWordWrap(wrap);
      field->setAutoSize(wrap ? AutoSize::None : AutoSize::Left);
      field->setOutline(wrap ? 0 : 2, 0);
      field->setHtmlText(input);
      field->setScrollV(field->maxScrollV());
      // The index varies with the input and can lie past the last character, since tags count in
      // the size but not in the text: 40 bytes ask for character 10.
      field->getCharBoundaries(static_cast<int>(input.size() / 4));
      field->placeCaretAt({30, 30});
      field->drawInto(*make<BitmapData>(64, 64));
    }
  }
};

const Registration<Html> kRegistration("html");

}  // namespace
}  // namespace tillora::fuzz
