/*
 * Runs two text functions over tables of input and expected output: one picks singular or plural
 * wording by a count, the other wraps text at ten characters.
 */
#include <gmock/gmock.h>

#include "platform/base/Strings.h"

namespace Ostrel {
namespace {

// Zero takes the plural form like 2 and 3, {0} is kept, and a brace that is not closed is left as
// it stands.
TEST(ChoosePluralForms, TakesTheFormForTheCountAndLeavesTheFormatsPlaces) {
  struct Case {
    std::string_view text;
    int64_t count;
    std::string_view chosen;
  };
  for (const auto& [text, count, chosen] : {
           Case{"Collect {0} more {hammer|hammers}!", 1, "Collect {0} more hammer!"},
           Case{"Collect {0} more {hammer|hammers}!", 0, "Collect {0} more hammers!"},
           Case{"Collect {0} more {hammer|hammers}!", 3, "Collect {0} more hammers!"},
           Case{"{0} {life|lives} and {0} {key|keys}", 2, "{0} lives and {0} keys"},
           Case{"{|s}{key|keys}", 1, "key"},
           Case{"<style=\"BigYellow\">{0}</style> {x|y", 1, "<style=\"BigYellow\">{0}</style> {x|y"},
       }) {
    EXPECT_EQ(ChoosePluralForms(text, count), chosen) << text << " " << count;
  }
}

TEST(WrapLines, BreaksAtBlanksThenAfterSlashesThenAnywhereAndCountsCharacters) {
  // "see /home/" fills all ten places, and twelve é break into ten and two, though each takes two
  // bytes in UTF-8.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"one two three four", "one two\nthree four"},
      {"a\n\nb", "a\n\nb"},
      {"see /home/player/saves now", "see /home/\nplayer/\nsaves now"},
      {"x abcdefghijklmno", "x\nabcdefghij\nklmno"},
      {"éééééééééééé", "éééééééééé\néé"},
      {"  spaced   out  ", "spaced out"},
  };
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(WrapLines(text, 10), wrapped) << text;
}

}  // namespace
}  // namespace Ostrel
