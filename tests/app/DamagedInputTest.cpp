// Feeds the readers of outside text with sound samples that were damaged at random.
#include "board/level/LevelData.h"
#include "classic/rules/LevelData.h"
#include "core/JsonMembers.h"
#include "platform/base/RandomSource.h"
#include "platform/base/ResourceLoader.h"
#include "platform/engine/graphics/SpriteLibrary.h"
#include "platform/engine/graphics/Typesetter.h"
#include "platform/storage/PreferencesStore.h"
#include "play/catalogue/LevelCatalogue.h"
#include "support/LevelPlay.h"

namespace Tamsel {
namespace {

/// Cuts, repeats or overwrites a few stretches of bytes.
std::string Garbled(std::string text, RandomSource& random) {
  // The upper bound of Range is left out, as the indexing in WithOddValue needs, so this makes one
  // to three edits. A deletion can empty the text, and the modulo below would then divide by zero.
  for (int edits = random.Range(1, 4); edits > 0 && !text.empty(); --edits) {
    // The stretch is 1 to 8 bytes and may reach past the end, where substr and replace stop at the
    // last byte. It can also split a UTF-8 character.
    const size_t at = random.Next() % text.size(), length = random.Range(1, 9);
    // For "level" with at 1 and length 2, these give "lel", "levevel", or "l", one random byte and
    // "el".
    const std::string substitutes[] = {"", text.substr(at, length) + text.substr(at, length),
                                       std::string(1, static_cast<char>(random.Next()))};
    text.replace(at, length, random.Pick(substitutes));
  }
  return text;
}

/// Still JSON, so that it gets past the parser, but with one value that does not belong.
std::string WithOddValue(const std::string& text, RandomSource& random) {
  const Json oddValues =
      Json::parse(R"([null, true, -1, 0, 0.5, 2147483647, 1e300, "", "_-", [], [[]], {}])");
  // Exceptions are off: text that does not parse gives a discarded value, which is not structured,
  // so the root itself is replaced.
  Json root = Json::parse(text, nullptr, false);
  Json* value = &root;
  // Walks down to a random value. The first step from a root that holds something is certain;
  // after that each further step has a chance of four in five, so outer and nested values are both
  // hit. An empty container ends the walk.
  while (value->is_structured() && !value->empty() && (value == &root || random.Range(0, 5) > 0))
    value = &*std::next(value->begin(), random.Range(0, static_cast<int>(value->size())));
  *value = value->is_string() && random.Range(0, 2) ? Json(Garbled(*value, random)) : random.Pick(oddValues);
  // Garbling may have cut a UTF-8 character in two, on which dump throws by default; the replace
  // handler lets it through.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Damaged(const std::string& json, RandomSource& random) {
  // Three cases in four go past the parser to the checks on values, while the rest mostly try the
  // syntax.
  return random.Range(0, 4) ? WithOddValue(json, random) : Garbled(json, random);
}

// The seed is fixed, so a failing case comes back on the next run. A DataError counts as a
// refusal; another standard exception fails the test and prints the text that caused it.
void ExpectReadOrRefused(const std::vector<std::string>& levels,
                         const std::function<void(const std::string&)>& read) {
  constexpr int kCases = 200;
  RandomSource random(1);
  int refused = 0;
  for (int count = 0; count < kCases; ++count) {
    const std::string text = Damaged(random.Pick(levels), random);
    try {
      read(text);
    } catch (const DataError&) {
      ++refused;
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what() << " for " << text;
    }
  }
  // More than 50 of the 200 must be refused, or the damage was too mild to prove anything.
  EXPECT_GT(refused, kCases / 4);
}

TEST(DamagedInput, ALevelIsReadOrRefusedWithADataError) {
  const TestRuntime runtime;
  ExpectReadOrRefused(LevelSet::ReadShipped().LevelList, LevelData::Parse);
  const auto shapes = Classic::GamePieceShapes::Load();
  ExpectReadOrRefused(Classic::LevelData::ReadShippedTexts(),
                      [&](const std::string& text) { Classic::LevelData::Parse(text, shapes); });
}

TEST(DamagedInput, MarkupIsAlwaysLaidOut) {
  const std::string sample =
      "<b>Größe <size=150%>5<color=#ff0000>€</size></b><br><sprite=\"a\" index=1></color>";
  Theme theme;
  SpriteLibrary sprites;
  Typesetter typesetter(theme, sprites);
  RandomSource random(1);
  for (int count = 0; count < 500; ++count) {
    const std::string text = Garbled(sample, random);
    // However the tags are broken, some glyphs must come out.
    EXPECT_FALSE(typesetter.Layout(text, {.size = 50}, {}).glyphs.empty()) << text;
  }
}

TEST(DamagedInput, PreferencesOpenAndKeepWhatIsWrittenNext) {
  const TestRuntime runtime;
  const std::string path = runtime.dataDir.Path() + "/store";
  RandomSource random(1);
  for (int count = 0; count < 100; ++count) {
    const std::string text = Damaged(R"(["level",3])", random) + "\n" + Damaged(R"(["name","Jo"])", random);
    // Odd rounds leave the last line without its newline, like a write that was cut short; the
    // record added next must not be lost by running into it.
    Files::WriteAtomically(path, count % 2 ? text : text + "\n");
    // This store is a temporary, gone by the next line, so the value is read back through one
    // opened afresh.
    PreferencesStore(path).SetInt("next", count);
    EXPECT_EQ(PreferencesStore(path).GetInt("next", -1), count) << text;
  }
}

TEST(DamagedInput, AChunkOfTheGamesLevelsGivesItsPlacesAndSaysWhenItIsDamaged) {
  const TestRuntime runtime;
  const TempDir folder;
  const std::string chunk = ResourceLoader::ReadText("JellyLevels/levels_to_25.json");
  const auto places = static_cast<int>(ParseObject(chunk).size());
  // The list of chunks stays undamaged and gives the true count, so the number of places is known
  // even when the chunk cannot be read. Doubled braces are fmt's way of writing single ones.
  Files::WriteAtomically(
      folder.Path() + "/LevelChunksSO.json",
      fmt::format(R"({{"Version": 1, "Chunks": ["c"], "LevelCounts": [{0}], "ShuffledLevels": [1]}})",
                  places));
  RandomSource random(1);
  for (int count = 0; count < 100; ++count) {
    const std::string text = Damaged(chunk, random);
    Files::WriteAtomically(folder.Path() + "/c", text);
    const LevelSet set = LevelSet::ReadShippedFrom(folder.Path());
    EXPECT_EQ(std::ssize(set.LevelList), places);
    // Text that is no JSON at all has to be reported as damaged.
    if (!Json::accept(text)) EXPECT_FALSE(set.Damaged.empty()) << text.substr(0, 200);
    // The other direction: a chunk that still parses, with the right number of entries and all of
    // them strings, must not be reported. Cases in between, such as a lost entry, are held only to
    // the number of places.
    bool whole = false;
    try {
      const Json read = ParseObject(text);
      whole = std::ssize(read) == places && std::ranges::all_of(read, &Json::is_string);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): then it is not whole.
    }
    if (whole) EXPECT_THAT(set.Damaged, testing::IsEmpty()) << text.substr(0, 200);
  }
}

struct DamagedSetUp : LevelPlay, testing::WithParamInterface<int> {};

TEST_P(DamagedSetUp, FlagsAndStoredRecordsLeaveALevelPlayable) {
  const std::pair<const char*, const char*> flags[] = {
      {"AllowOutOfBoardPlacing", "true"},
      {"JellyBlockVariant", "1"},
      {"AppStoreLinks", R"({"IOSStoreURL": "a", "AndroidStoreURL": "b"})"},
      {"MediationAdsConfig", R"({"Interstitial": {"IsActive": false, "ShowInterval": 180}})"},
      {"LevelsVersion", R"({"Version": 2, "Chunks": ["Missing"], "MinimumBuildNumber": 1})"},
      {"ShuffledLevels", "[42, 48]"}};
  const std::pair<const char*, const char*> records[] = {
      {"ostrel.settings", R"({"Music": "True", "Username": "Jo"})"},
      {"JELLY_QUEST_EVENT_STATUS", R"({"EventState": "Joinable", "FailCount": 0, "PlayersStatus": [{}]})"}};
  RandomSource random(GetParam());
  Do({"set level 40", "set tutorials done"});
  // Flags and records are damaged before the launch, so that the start itself has to cope with
  // them.
  for (const auto& [name, value] : flags) game.Admin().SetFlag(name, WithOddValue(value, random));
  for (const auto& [key, value] : records)
    DeviceStorage(game.GetOptions().game.SaveFolder()).Plain().SetString(key, Damaged(value, random));

  Do({"launch", "home", "play"});
  EXPECT_EQ(Screen(), kLevel);
  // Errors may be logged for the damaged values, but none that begins with "Unhandled".
  EXPECT_THAT(game.Errors(), testing::Each(testing::Not(testing::StartsWith("Unhandled"))));
  expectedErrors = {""};
}

// The seeds are 1, 2 and 3, since testing::Range leaves out its end.
INSTANTIATE_TEST_SUITE_P(Seeds, DamagedSetUp, testing::Range(1, 4));

}  // namespace
}  // namespace Tamsel
