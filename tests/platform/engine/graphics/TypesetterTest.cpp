/*
 * Lays out short texts against a default theme and sprite library, then checks the glyphs, line
 * breaks and sizes that come back. The fixture's helpers reduce a layout to something easy to
 * compare: its characters, or its number of lines. The tests go from reading markup to fitting
 * text in a box, then feed in random scraps of tags. The last test leaves the typesetter out and
 * builds themes straight from XML.
 */
#include "platform/engine/graphics/Typesetter.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/base/RandomSource.h"
#include "platform/engine/graphics/SpriteLibrary.h"

namespace Ostrel {
namespace {

class TypesetterTest : public testing::Test {
 protected:
  TextLayout Lay(std::string_view text, const TextBox& box = {}) {
    return typesetter.Layout(text, style, box);
  }

  /// The glyphs' characters, with @ for a sprite.
  std::u32string Shown(std::string_view text, const TextBox& box = {}) {
    std::u32string shown;
    // The loop runs over a member of the returned layout, which keeps that temporary alive until
    // the loop ends.
    for (const Glyph& glyph : Lay(text, box).glyphs) shown += glyph.sprite ? U'@' : glyph.character;
    return shown;
  }

  // Counts distinct baselines by exact value, so a line without glyphs does not count.
  static size_t LineCount(const TextLayout& layout) {
    std::set<float> baselines;
    for (const Glyph& glyph : layout.glyphs) baselines.insert(glyph.pen.y);
    return baselines.size();
  }

  Theme theme;
  SpriteLibrary sprites;
  // Built from the two members above, so it must stay declared after them.
  Typesetter typesetter{theme, sprites};
  TextStyle style{.size = 50};
};

TEST_F(TypesetterTest, ReadsTagsAndShowsEverythingElseAsWritten) {
  // Spaces and line breaks leave no glyph, hence the missing space before index=99 in the expected
  // text. Each byte of broken UTF-8 shows as its own box: \xff gives one and the cut-off \xe2\x82
  // two.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"a<color=red>b</color><br>c", U"abc"},
      {"<sprite=\"PopupAtlas\" index=5>9<sprite=icons/heart>", U"@9@"},
      {"<sprite=\"PopupAtlas\" index=99>", U"<sprite=\"PopupAtlas\"index=99>"},
      {"<color=mauve>a</color>", U"<color=mauve>a</color>"},
      {"<size=nan>1<2<b>><", U"<size=nan>1<2><"},
      {"Çağ\xff\xe2\x82", U"Çağ□□□"},
      {"a😀\u200d\x01", U"a□"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown) << text;

  const std::string name = "<b>x<lt>";
  EXPECT_EQ(Shown(name, {.markup = false}), U"<b>x<lt>");
  EXPECT_EQ(Shown(EscapeMarkup(name)), U"<b>x<lt>");
  EXPECT_EQ(StripMarkup("<size=140>Hi</size> " + EscapeMarkup(name)), "Hi " + name);
}

TEST_F(TypesetterTest, TagsMayCloseInAnyOrder) {
  const auto layout = Lay("<color=red><size=200%>a</color>b</size>c");
  // A glyph holds only an index into the layout's list of styles.
  const auto styleOf = [&](int glyph) { return layout.styles[layout.glyphs.at(glyph).style]; };
  EXPECT_EQ(styleOf(0).color, theme.GetColor("red"));
  EXPECT_EQ(styleOf(1).color, style.color);
  // The size tag outlives the colour closed before it: 200% of 50 is 100.
  EXPECT_EQ(styleOf(1).size, 100);
  EXPECT_EQ(styleOf(2).size, 50);
}

TEST_F(TypesetterTest, Kerns) { EXPECT_LT(Lay("AV").size.x, Lay("A").size.x + Lay("V").size.x - 1); }

TEST_F(TypesetterTest, WrapsAtWordsAndShrinksNoMoreThanItMust) {
  const std::string text = "one two three four five six seven";
  // A height of 0 sets no limit, so the text wraps at full size.
  const auto tall = Lay(text, {.size = {300, 0}, .wrap = true});
  EXPECT_EQ(tall.styles[0].size, 50);
  EXPECT_EQ(LineCount(tall), 4u);

  const auto tight = Lay(text, {.size = {300, 100}, .wrap = true});
  EXPECT_EQ(LineCount(tight), 2u);
  EXPECT_GT(tight.styles[0].size, 30);
  EXPECT_NEAR(Lay(text, {.size = {300, 100}}).size.x, 300, 0.01);
  EXPECT_EQ(LineCount(Lay("Unbreakable", {.size = {100, 100}, .wrap = true})), 1u);
  // A long path wraps after its slashes rather than shrinking; a count keeps its slash.
  const auto path = Lay("kept in /home/player/saves/backend", {.size = {300, 0}, .wrap = true});
  EXPECT_EQ(path.styles[0].size, 50);
  EXPECT_LE(path.size.x, 300);
  EXPECT_EQ(LineCount(Lay("180/300", {.size = {100, 0}, .wrap = true})), 1u);
  // A word in a sentence that would make it too small to read is broken, after a hyphen where one fits.
  const auto name =
      Lay("saved in /tmp/a-folder-of-a-name-far-too-long-for-one-line/x", {.size = {300, 0}, .wrap = true});
  EXPECT_EQ(name.styles[0].size, 50);
  EXPECT_LE(name.size.x, 300);
  // Where the baseline changes, the glyph before must be a hyphen, a slash or the last letter of
  // "in", as the space after that word has no glyph.
  for (size_t i = 1; i < name.glyphs.size(); ++i) {
    if (name.glyphs[i].pen.y != name.glyphs[i - 1].pen.y)
      EXPECT_THAT((std::u32string{U'-', U'/', U'n'}), testing::Contains(name.glyphs[i - 1].character));
  }
  const auto dense = Lay("in " + std::string(40, 'x'), {.size = {300, 0}, .wrap = true});
  EXPECT_EQ(dense.styles[0].size, 50);
  EXPECT_LE(dense.size.x, 300);

  // The box is centred on the origin, so a width of 300 starts at -150.
  EXPECT_NEAR(Lay("H", {.size = {300, 0}, .align = TextAlign::Left}).glyphs[0].pen.x, -150, 0.01);
  // The trailing space must not push the H away from the right edge at 150.
  EXPECT_NEAR(Lay("H ", {.size = {300, 0}, .align = TextAlign::Right}).glyphs[0].bounds.max.x, 148, 2);
}

TEST_F(TypesetterTest, AnyTextStaysInsideItsBox) {
  const std::vector<std::string> pieces{"<",        ">",       "</",       "size", "color",   "=",
                                        "\"",       "90",      "%",        "\n",   " ",       "W",
                                        "\xf0\x9f", "</size>", "<size=9>", "<b>",  " index=", "sprite"};
  // The fixed seed gives the same texts on every run.
  RandomSource random(1);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int i = random.Range(0, 20); i > 0; --i) text += random.Pick(pieces);
    for (const Glyph& glyph : Lay(text, {.size = {200, 120}, .wrap = round % 2 == 0}).glyphs)
      ASSERT_TRUE(Rect::Around({0, 0}, {201, 121}).Contains(glyph.bounds.Center())) << text;
  }
}

TEST(ThemeTest, StylesInheritAndMistakesNameTheirLine) {
  const Theme theme(R"(<Theme><Color name="sea" value="#0000ff80"/>
    <Style name="a" size="40" outline="4" color="sea"/><Style name="b" base="a" size="80"/></Theme>)");
  // Style b doubles the inherited size from 40 to 80, and the outline grows with it from 4 to 8.
  EXPECT_EQ(theme.GetStyle("b").outline, 8);
  EXPECT_EQ(theme.GetStyle("b").color, Color::FromRgb(0xff, 128.f / 255));
  for (const std::string entry :
       {"<Style colour='red'/>", "<Style base='none'/>", "<Color value='#12345g'/>"}) {
    EXPECT_THAT([&] { Theme("<Theme>\n" + entry + "</Theme>"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("theme.xml:2:")));
  }
}

}  // namespace
}  // namespace Ostrel
