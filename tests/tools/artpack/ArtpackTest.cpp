/*
 * Feeds the art builder short XML bodies and checks the files that come out. productsOf() wraps a
 * body as one source and catalogues it, and a product yields its contents when make() is called.
 * Movies are read back from their written bytes, and spriteOf() and childOf() then find parts by
 * name, so the tests check the finished format.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/artpack/Build.h"
#include "tools/artpack/Expression.h"
#include "tools/artpack/Files.h"
#include "tools/artpack/MovieBuilder.h"
#include "tools/artpack/Sound.h"

namespace tillora::artpack {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::vector<Product> productsOf(const std::string& body) {
  return catalog({parseSource("art/shop/a.xml", "<art>" + body + "</art>")});
}

Bytes bytesOf(const std::string& content) { return {content.begin(), content.end()}; }

MovieFile movieOf(const std::string& body) { return readMovie(bytesOf(productsOf(body).at(0).make().at(0))); }

// The reference points into movie, so the movie must be kept in a variable while it is used.
const MovieSprite& spriteOf(const MovieFile& movie, std::string_view name) {
  return std::get<MovieSprite>(movie.symbols[movie.findExport(name).value()]);
}

const MoviePlacement& childOf(const MovieFrame& frame, const std::string& name) {
  // When no child has the name, the index equals the size and at() throws instead of reading past
  // the end.
  return frame.placements.at(std::ranges::find(frame.placements, name, &MoviePlacement::name) -
                             frame.placements.begin());
}

TEST(Artpack, EvaluatesExpressions) {
  Scope scope{.values = {{"w", "10"}, {"title", "商店"}}};
  // Each case pins a rule. By precedence w - 2 * 3 is 4; w - 4 - 3 is 3 and not 9, as subtraction
  // groups from the left; 商店 has length 2, though it takes six bytes in UTF-8; negative zero
  // prints as 0; pick wraps round, so 4 among three items means index 1; and mix halves fe to 7f
  // and 80 to 40.
  const std::pair<const char*, const char*> cases[] = {
      {"M{w - 2 * 3} {-w / 4}", "M4 -2.5"},
      {"{w - 4 - 3}", "3"},
      {"{w >= 10 and title != '' ? length(title) : 0}", "2"},
      {"{-0 * w}", "0"},
      {"{pick('a b c', 4)}", "b"},
      {"{mix(#000, #fe0080, 0.5)}", "#7f0040"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(interpolate(text, scope), expected);
}

TEST(Artpack, ReportsAFaultWithItsFileLineAndCause) {
  // Each body has its fault on the second line, so that one expected prefix fits them all. For a
  // template, that can be the line of its use and not of its definition.
  const std::pair<std::string, const char*> cases[] = {
      {"\n<clip name='A'></g>", "mismatch"},
      {"<clip name='A'>\n<buton/></clip>", "unknown element <buton>"},
      {"<clip name='A'>\n<rect w='{wide}'/></clip>", "unknown name wide"},
      {"<template id='t' w='1'/><clip name='A'>\n<t h='2'/></clip>", "has no attribute h"},
      {"<template id='t' w='?'/><clip name='A'>\n<t/></clip>", "needs the attribute w"},
      {"\n<template id='t'><t/></template><clip name='A'><t/></clip>", "without end"},
      {"<clip name='A'/>\n<clip name='A'/>", "already defined at art/shop/a.xml:1"},
      {"<atlas set='main'><region name='r'/></atlas>\n<atlas set='common'><region name='r'/></atlas>",
       "already defined"},
      {"<atlas set='main'>\n<region name='r' w='1500' h='1500' frames='2'/></atlas>", "overflows 2048"},
      {"\n<clip name='A' frames='2'><frame n='2' goto='3'/></clip>", "goto"},
      {"\n<file path='../outside'/>", "inside the build folder"},
      {"<sound path='s.mp3'>\n<voice instrument='bell'>C4 H4</voice></sound>", "\"H4\" is not a note"},
  };
  for (const auto& [body, cause] : cases) {
    // A fault may come from parsing, cataloguing or making, so the whole chain runs inside the
    // callable.
    auto makeAll = [&] {
      for (const Product& product : productsOf(body)) product.make();
    };
    EXPECT_THAT(makeAll, testing::ThrowsMessage<SourceError>(
                             testing::AllOf(testing::StartsWith("art/shop/a.xml:2: "), HasSubstr(cause))));
  }
}

TEST(Artpack, DescribesRegionsInPixelsAndTheirOffsetsInDesignUnits) {
  Product atlas =
      productsOf(R"(<atlas set="main"><region name="dog" w="20" h="10" pivot="10,10" grid="2,2,4,4" frames="1">
      <rect y="-10" w="10" h="10" fill="#f00"/></region></atlas>)")
          .at(0);
  auto contents = atlas.make();
  ASSERT_EQ(atlas.paths.size(), 6u);
  EXPECT_EQ(atlas.paths[5], "res/main/textures/LQ/shop_a.xml");
  // The 20 by 10 units become 40 by 20 pixels here and 10 by 5 at scale 0.5, while pivot and grid
  // keep their numbers. The 4 is the gap at the sheet's edge.
  EXPECT_THAT(contents[1], HasSubstr(R"(name="dog_0" x="4" y="4" width="40" height="20" mX="10" mY="10")"));
  EXPECT_THAT(contents[5], HasSubstr(R"(scale="0.5")"));
  EXPECT_THAT(contents[5],
              HasSubstr(R"(width="10" height="5" mX="10" mY="10" mScaleX="1" mScaleY="1" scale9Grid="2,2,4,4")"));
  Image sheet = Image::fromPng(bytesOf(contents[0]));
  // The pivot is the origin of the drawing, so the rect covers x 10 to 20 of the region: pixels 20
  // to 40 of a cell that begins at 4.
  EXPECT_EQ(sheet.pixel(4 + 19, 10), 0u);
  EXPECT_EQ(sheet.pixel(4 + 20, 10), 0xffff0000u);
  EXPECT_EQ(sheet.pixel(4 + 40, 10), 0xffff0000u) << "the edge is repeated into the gap";
}

TEST(Artpack, MakesChildrenOfWhatIsNamedAndFlattensTheRest) {
  MovieFile movie = movieOf(R"(<template id="key"><press><rect w="40" h="20"/></press></template>
      <clip name="Window"><rect x="-30" y="5" w="10" h="10"/>
        <g x="100" scale="2"><rect w="10" h="10"/><key name="okBtn" x="5"/></g>
        <field name="priceTxt" w="80" input="true">12</field></clip>)");
  const MovieFrame& frame = spriteOf(movie, "Window").frames.at(0);
  ASSERT_EQ(frame.placements.size(), 3u);
  // The unnamed rects merge into one bitmap: one spans x -30 to -20, the other, doubled and moved
  // by the group, 100 to 120, which gives a width of 150.
  EXPECT_EQ(std::get<MovieBitmap>(movie.symbols[frame.placements[0].symbol]).bounds, (MovieRect{-30, 0, 150, 20}));
  // The group leaves no child of its own; its transform passes to the button: 100 + 2 * 5 = 110.
  EXPECT_EQ(childOf(frame, "okBtn").matrix, (MovieMatrix{.a = 2, .d = 2, .tx = 110}));
  EXPECT_TRUE(std::holds_alternative<MovieButton>(movie.symbols[childOf(frame, "okBtn").symbol]));
  EXPECT_EQ(std::get<MovieText>(movie.symbols[childOf(frame, "priceTxt").symbol]).text, "12");
}

TEST(Artpack, KeepsAChildAtOneDepthWhileOthersComeAndGo) {
  MovieFile movie = movieOf(R"(<clip name="Panel" frames="3">
      <frame n="2-3" label="open"><area name="window" w="5" h="5" masks="1"/></frame>
      <field name="nameTxt" w="80" x="{frame}"/></clip>)");
  const auto& frames = spriteOf(movie, "Panel").frames;
  const MoviePlacement &first = childOf(frames[0], "nameTxt"), &last = childOf(frames[2], "nameTxt");
  // The field only moves with {frame}, so it stays one symbol. Its depth does not shift when
  // window appears, as window's lower depth is kept free on the first frame.
  EXPECT_EQ(std::tie(first.depth, first.symbol), std::tie(last.depth, last.symbol));
  EXPECT_LT(childOf(frames[2], "window").depth, last.depth);
  EXPECT_EQ(childOf(frames[2], "window").clipDepth, last.depth);
  // The source asks for no stop, so this one is the builder's own.
  EXPECT_EQ(frames[0].actions.at(0).kind, MovieAction::Kind::Stop);
  EXPECT_EQ(frames[1].label, "open");
  EXPECT_EQ(frames[2].label, "");
}

TEST(Artpack, BringsSoundsToOneLoudnessWithoutClipping) {
  auto play = [](const std::string& voice) { return synthesize(parseSource("s.xml", "<sound>" + voice + "</sound>")); };
  auto loudness = [](const std::vector<float>& samples) {
    double energy = 0;
    // Sums the first fifth of a second; at() throws if a sound is shorter than that.
    for (int i = 0; i < kSampleRate / 5; ++i) energy += samples.at(i) * samples.at(i);
    return std::sqrt(energy);
  };
  // A faint single note and a loud chord must come out within 15 percent of each other.
  EXPECT_NEAR(loudness(play("<voice instrument='flute' gain='0.01'>A4:3</voice>")) /
                  loudness(play("<voice instrument='flute' gain='9'>C4+E4+G4:3</voice>")),
              1, 0.15);
  for (float sample : play("<voice instrument='shaker' gain='9'>C8:0.01</voice>")) ASSERT_LT(std::abs(sample), 0.9);
}

TEST(Artpack, RebuildsOnlyWhatChangedAndRemovesWhatIsGone) {
  // The process id keeps test programs that run at once out of each other's folders.
  const std::string root = testing::TempDir() + "artpack-" + std::to_string(getpid());
  auto run = [&](const std::string& folder, const std::string& body) {
    auto [made, fromCache] = build(productsOf(body), root + folder, root + "/cache");
    return std::pair(made, fromCache);
  };
  const std::string a = "<file path='a'>1</file>", b = "<file path='b'>1</file>";
  EXPECT_EQ(run("/one", a + b), std::pair(2, 0));
  // The extra newline moves each element down a line but changes no content, so nothing is made
  // again.
  EXPECT_EQ(run("/one", "\n" + a + b), std::pair(0, 0));
  // A new output folder with the same cache: both files are copied from it and none is made.
  EXPECT_EQ(run("/two", a + b), std::pair(0, 2));
  // The changed file a comes with a picture that fails. The next run asks for the old content
  // again and must end with "1", whatever the failed build had already written.
  EXPECT_THROW(run("/one", "<file path='a'>2</file>" + b + "<picture path='broken.png'/>"), SourceError);
  run("/one", a);
  EXPECT_EQ(readFile(root + "/one/a"), "1") << "nothing of the failed build is taken for current";
  EXPECT_FALSE(fs::exists(root + "/one/b"));
  fs::remove_all(root);
}

}  // namespace
}  // namespace tillora::artpack
