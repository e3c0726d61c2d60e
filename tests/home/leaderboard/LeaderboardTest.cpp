/*
 * Checks the leaderboard from the whole game down to a single row. The page tests tap through the
 * real menu, the list tests feed the scroll controller with providers whose answers they time, and
 * the screen tests swap in small local boards whose lengths tell them apart. The last tests follow
 * the device language to the regional board. Many checks read ranks, heights or row counts, as
 * only a screenful of rows exists at a time and the list's texts alone can't show which board is
 * loaded.
 */
#include "home/MenuPageTest.h"
#include "home/leaderboard/LanguageCodes.h"
#include "home/leaderboard/LeaderboardItem.h"
#include "home/leaderboard/LeaderboardScreen.h"
#include "platform/backend/server/Call.h"
#include "platform/backend/services/LeaderboardService.h"
#include "platform/base/ResourceLoader.h"
#include "platform/base/Strings.h"
#include "platform/engine/scene/DrawOrder.h"
#include "platform/engine/widgets/Image.h"
#include "support/TestBackend.h"
#include "support/TestEngine.h"

namespace Tamsel {
namespace {

using namespace testing;

constexpr char kPlainRow[] = "leaderboard/TemplatePlayerRow";

// Looks under Content only, so the pinned copy of the player's row is not among the results.
std::vector<LeaderboardItem*> RowsOf(const Node& list) {
  return list.At("Content").FindAllInChildren<LeaderboardItem>();
}
std::string TextOf(const Node& row, std::string_view label) { return row.At(label).Get<Label>().Text(); }

struct LeaderboardPageTest : MenuPageTest {
  static Node& List() { return FindOnStage<LeaderboardScreen>()->GetNode().At("List"); }

  /// The ranks of the rows that reach into the view, from the top.
  static std::vector<int> RanksInView() {
    const Rect view = List().WorldRect();
    // Sorted by the negated top edge, since y grows upwards: a row with its top at 300 gets -300
    // and comes before one at 200 with -200.
    std::map<float, int> ranks;
    for (const auto* row : RowsOf(List())) {
      const Rect rect = row->GetNode().WorldRect();
      // Both comparisons are strict. In a view from -400 to 400, a row from 400 to 500 only
      // touches the edge and is left out.
      if (rect.min.y < view.max.y && rect.max.y > view.min.y)
        ranks[-rect.max.y] = std::stoi(TextOf(row->GetNode(), "Rank"));
    }
    std::vector<int> inOrder;
    for (const auto& [depth, rank] : ranks) inOrder.push_back(rank);
    return inOrder;
  }

  /// The pictures that are drawn in the list.
  int PicturesInList() const {
    DrawOrder order;
    return static_cast<int>(std::ranges::count_if(order.Visible(GetStage().Root()), [](const auto& entry) {
      // The entry's type is generic here, so TryGet needs the word template to be parsed as a
      // template call.
      return entry.node->IsWithin(List()) && entry.node->template TryGet<Image>();
    }));
  }

  // Position 1 is the top of the list and 0 its end. The step gives the list a frame to place its
  // rows anew.
  void ScrollTo(float position) {
    List().Get<RecyclableScrollView>().SetNormalizedPosition(position);
    game.Step();
  }
};

TEST_F(LeaderboardPageTest, ThePlayersRowSticksToTheEdgesOfAHundredRowsOfWhichAScreenfulLives) {
  // The test needs a rank between 10 and 91, so that the player's own row is out of view at both
  // ends and the pinned copy has to show at each.
  game.Run("set level 35");
  LaunchTo("LeaderboardTab");
  const Node& pinned = List().At("Pinned");
  EXPECT_EQ(TextOf(pinned, "Name"), GetSystem<GameServerService>().Session().Username);
  EXPECT_THAT(RanksInView(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_TRUE(pinned.IsActive());
  EXPECT_NEAR(pinned.WorldRect().min.y, List().WorldRect().min.y, 0.1);

  const int rank = std::stoi(TextOf(pinned, "Rank"));
  // Rank 40 scrolls to 1 - 0.40 = 0.6, which brings the player's own row into view, so the pinned
  // copy must go.
  ScrollTo(1 - static_cast<float>(rank) / 100);
  EXPECT_THAT(RanksInView(), Contains(rank));
  EXPECT_FALSE(pinned.IsActive());

  ScrollTo(0);
  EXPECT_THAT(RanksInView(), ElementsAre(92, 93, 94, 95, 96, 97, 98, 99, 100));
  EXPECT_TRUE(pinned.IsActive());
  EXPECT_NEAR(pinned.WorldRect().max.y, List().WorldRect().max.y, 0.1);
  // Ten rows at most for the nine in view: rows are reused as the list scrolls, not made for all
  // hundred records.
  EXPECT_LE(List().At("Content").ChildCount(), 10);

  // The first drag pulls further although the list is already at its end; the second must still
  // bring it back up.
  game.Drag({0, -300}, {0, 300});
  game.Drag({0, 300}, {0, -300});
  game.Settle();
  EXPECT_LT(RanksInView().back(), 100);
  // Ranks without a gap fill their span: 80 to 88 gives 88 - 80 + 1 = 9 rows.
  EXPECT_EQ(RanksInView().back() - RanksInView().front() + 1, std::ssize(RanksInView()));

  // The height stands for the number of records. It is updated in each round, so Friends must be
  // shorter than Regional, not just shorter than Global.
  float height = List().At("Content").Size().y;
  for (const char* smallerBoard : {"Regional", "Friends"}) {
    game.Tap(smallerBoard);
    EXPECT_LT(List().At("Content").Size().y, height);
    height = List().At("Content").Size().y;
    EXPECT_THAT(Texts(), Contains(GetSystem<GameServerService>().Session().Username));
  }
  EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(LeaderboardPageTest, APagePassedOnTheWayToTheShopShowsItsBoardsAndRowsInWaiting) {
  LaunchTo("HomeTab");
  // TapAt is used with single steps after it, so that the frames of the slide between the pages
  // can be looked at.
  game.TapAt(Sight::FindButton(GetStage(), "ShopTab")->point);
  float nearest = std::numeric_limits<float>::max();
  std::vector<std::string> texts;
  int pictures = 0;
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    const float offCentre = std::abs(FindOnStage<LeaderboardScreen>()->GetNode().WorldPosition().x);
    // Texts and pictures are kept only from the frame in which the page came nearest to the
    // centre.
    if (offCentre >= nearest) continue;
    nearest = offCentre;
    texts = Texts();
    pictures = PicturesInList();
  }
  // Guards the checks below: a page that never came within a quarter of the view's width would
  // prove nothing about what is seen in passing.
  EXPECT_LT(nearest, GetStage().View().Size().x / 4);
  EXPECT_THAT(texts, IsSupersetOf({"Global", "Regional", "Friends"}));
  EXPECT_GE(pictures, 6);
  // With no rows in the list, the pictures counted above must be the ones shown in waiting.
  EXPECT_THAT(RowsOf(List()), IsEmpty());
}

TEST_F(LeaderboardPageTest, ABoardThatFailsToLoadLeavesTheTabWithTheRowsAndCanBeAskedForAgain) {
  LaunchTo("HomeTab");
  // Cut before the tab is first opened, so this is a failed first load with no earlier rows to
  // fall back on.
  game.Run("network off");
  game.Tap("LeaderboardTab");
  EXPECT_THAT(RowsOf(List()), IsEmpty());
  game.Run("network on");
  for (const char* tab : {"HomeTab", "LeaderboardTab"}) game.Tap(tab);
  ASSERT_THAT(RowsOf(List()), Not(IsEmpty()));
  const float globalHeight = List().At("Content").Size().y;

  game.Run("network off");
  game.Tap("Friends");
  EXPECT_EQ(List().At("Content").Size().y, globalHeight);
  // The chosen tab can't be tapped, so the missing button means that Global is still the choice
  // after the failed switch.
  EXPECT_FALSE(Sight::FindButton(GetStage(), "Global"));
  game.Run("network on");
  game.Tap("Friends");
  EXPECT_LT(List().At("Content").Size().y, globalHeight);
}

/// Answers when the test says so.
struct ManualProvider : LeaderboardProvider {
  ManualProvider() : LeaderboardProvider({"manual", kPlainRow, true}) {}
  // The load stays pending until the test calls Set or Fail on the signal, which lets it choose
  // the order in which several loads end.
  Task<Records> LoadRecords() override { return answer.Wait(); }
  Signal<Records> answer;
};

// The order of the members matters: the backend is set up on the engine first, and only then is
// the list put on the stage.
struct LeaderboardListTest : Test, TestEngine {
  TestBackend backend{*this};
  LeaderboardScrollController& controller =
      stage.Scene().Instantiate<LeaderboardScrollController>("leaderboard/List");
  Node& list = controller.GetNode();
};

TEST_F(LeaderboardListTest, NeitherASupersededNorAFailedLoadReplacesTheRows) {
  const auto slow = std::make_shared<ManualProvider>(), quick = std::make_shared<ManualProvider>(),
             failing = std::make_shared<ManualProvider>();
  // Both loads are detached and pending together. The later one is answered first, so the answer
  // to the earlier one arrives when it is already superseded and must be dropped.
  controller.ShowLeaderboardAsync(slow).Detach();
  controller.ShowLeaderboardAsync(quick).Detach();
  quick->answer.Set(LeaderboardProvider::Records{{.OwnerId = "quick"}});
  slow->answer.Set(LeaderboardProvider::Records{{.OwnerId = "slow"}});
  failing->answer.Fail(std::make_exception_ptr(Error("offline")));
  EXPECT_THROW(Await(controller.ShowLeaderboardAsync(failing)), Error);

  EXPECT_THAT(RowsOf(list), ElementsAre(Pointee(Property(&LeaderboardItem::Id, "quick"))));
  // The owner quick is not the player, so there is no row to pin and a warning names the board
  // instead.
  EXPECT_FALSE(list.At("Pinned").IsActive());
  EXPECT_THAT(log.warnings,
              Contains("[LeaderboardProvider] player ID was not found in [manual] leaderboard"));
}

TEST_F(LeaderboardListTest, AReusedRowDropsTheMedalTheMarkAndTheSubScoreOfItsLastRecord) {
  auto& row = stage.Scene().Instantiate<LeaderboardItem>("leaderboard/PlayerRow");
  const Node& node = row.GetNode();
  // Taken before the first Initialize, as the sprite to which the row has to return.
  const Sprite* plainBackground = node.Get<Image>().GetSprite();
  // The player's own record at rank 3 with a subscore turns on the mark, the medal and the
  // subscore together; the rival's at rank 4 must turn off all three.
  row.Initialize({.OwnerId = backend.server.UserId(), .Rank = 3, .Subscore = 12});
  EXPECT_NE(node.Get<Image>().GetSprite(), plainBackground);
  EXPECT_TRUE(node.At("Medal").Get<Image>().IsEnabled());
  EXPECT_TRUE(node.At("SubScore").IsActive());
  EXPECT_EQ(TextOf(node, "SubScore/Value"), "12");

  row.Initialize({.OwnerId = "rival", .Rank = 4});
  EXPECT_EQ(node.Get<Image>().GetSprite(), plainBackground);
  EXPECT_FALSE(node.At("Medal").Get<Image>().IsEnabled());
  EXPECT_FALSE(node.At("SubScore").IsActive());
}

/// Each board is told by its length.
std::string Board(std::string_view name, int length) {
  // Doubled braces come out of fmt as single ones, so the result is a JSON object.
  return fmt::format(R"({{"Name": "{}", "Source": "Local", "Row": "{}", "Length": {}}})", name, kPlainRow,
                     length);
}

struct ScreenBench : TestEngine {
  explicit ScreenBench(const std::string& categories)
      : TestEngine([&](ComponentRegistry& registry) {
          // Registered while the base is being constructed, because the member screen is built
          // right after it from a template that names TestScreen.
          registry.Add<LeaderboardScreen>("TestScreen",
                                          LeaderboardDataSO::Parse("{\"Catagories\": [" + categories + "]}"));
        }) {
    screen.Initialize();
  }
  size_t RowsAfterTapping(std::string_view label) {
    // A label without a button makes value() throw, so a missing tab ends the test here.
    Tap(Sight::FindButton(stage, label).value().point);
    return RowCount();
  }
  size_t RowCount() const { return RowsOf(screen.GetNode()).size(); }

  // The game's own template is used with only the component's name replaced, so the layout under
  // test is the real one while the data is the test's.
  LeaderboardScreen& screen =
      Build(ReplaceAll(ResourceLoader::ReadText("templates/screens/LeaderboardScreen.xml"),
                       "\"LeaderboardScreen\"", "\"TestScreen\""))
          .Get<LeaderboardScreen>();
};

std::string Category(std::string_view name, std::string_view boards) {
  return fmt::format(R"({{"Name": "{}", "SubCatagories": [{}]}})", name, boards);
}

TEST(LeaderboardScreen, EachCategoryShowsItsOwnSubCategoriesAndRemembersItsChoice) {
  // The lengths 1, 2, 3, 4, 0 and 6 all differ, so a row count is enough to tell which board is
  // shown.
  ScreenBench bench(Category("A", Board("A1", 1) + "," + Board("A2", 2) + "," + Board("A3", 3)) + "," +
                    Category("B", Board("B1", 4) + "," + Board("B2", 0)) + "," +
                    Category("C", Board("C1", 6)));
  bench.Await(bench.screen.Refresh(nullptr));
  EXPECT_EQ(bench.RowCount(), 0);
  bench.Await(bench.screen.Show(nullptr));
  bench.Step();
  EXPECT_THAT(Sight::Texts(bench.stage), IsSupersetOf({"A", "B", "C", "A1", "A2", "A3"}));

  EXPECT_EQ(bench.RowsAfterTapping("A3"), 3);
  EXPECT_EQ(bench.RowsAfterTapping("B"), 4);
  EXPECT_THAT(Sight::Texts(bench.stage), Not(Contains("A3")));
  EXPECT_EQ(bench.RowsAfterTapping("B2"), 0);
  EXPECT_EQ(bench.RowsAfterTapping("C"), 6);
  // A category with a single board shows no tab for it.
  EXPECT_THAT(Sight::Texts(bench.stage), Not(Contains("C1")));
  // Three rows mean A3, the earlier choice; falling back to the first board would give one.
  EXPECT_EQ(bench.RowsAfterTapping("A"), 3);
  bench.RunFor(1);
  EXPECT_THAT(Sight::Texts(bench.stage), IsSupersetOf({"3_Name", "5529"}));
}

TEST(LeaderboardScreen, FaultyDataIsReported) {
  // A repeated board name already throws while the bench is built. The faults below get through
  // construction and are only logged once the screen is shown.
  EXPECT_THROW(ScreenBench(Category("A", Board("A1", 1) + "," + Board("A1", 2))), DataError);
  for (const auto& [categories, error] :
       {std::pair<std::string, std::string>{"", "A leaderboard should at least have 1 Category"},
        {Category("A", ""), "Each category should at least have 1 SubCategory"}}) {
    ScreenBench bench(categories);
    bench.Await(bench.screen.Show(nullptr));
    EXPECT_THAT(bench.log.errors, ElementsAre(error, HasSubstr("can't show anything")));
  }
}

TEST(DeviceLanguage, ReachesTheIdentityAndChoosesTheRegionalBoard) {
  Playtest game({.systemLanguage = "German"});
  for (const char* command : {"set level 12", "set tutorials done", "set events off", "launch"})
    game.Run(command);
  Json identity;
  game.Admin().EditPlayer([&identity](Call& call) { identity = call.Load("identity"); });
  EXPECT_EQ(identity["Default"]["language"], "German");

  const auto ownersOf = [&game](const char* region) {
    std::set<std::string> owners;
    for (const auto& row :
         game.Await(GetSystem<LeaderboardService>().GetRecordsAsync("user", {}, 100, region)).Records)
      owners.insert(row.OwnerId);
    return owners;
  };
  const auto german = ownersOf("region-DE"), english = ownersOf("region-EN");
  game.Tap("LeaderboardTab");
  game.Tap("Regional");
  const auto rows = RowsOf(FindOnStage<LeaderboardScreen>()->GetNode().At("List"));
  // Makes sure that the loop below has rows to check, as it would pass on an empty list.
  ASSERT_THAT(rows, SizeIs(Gt(5)));
  for (const LeaderboardItem* row : rows) EXPECT_TRUE(german.contains(row->Id())) << row->Id();
  // A player may be on both boards, so matching the German one isn't enough: at least one row must
  // be missing from the English one.
  EXPECT_FALSE(
      std::ranges::all_of(rows, [&](const LeaderboardItem* row) { return english.contains(row->Id()); }));
}

TEST(LanguageCodes, NameTheRegions) {
  // Plain Chinese gives ZH, but Traditional and Simplified both give CN. Klingon stands for a
  // language the function doesn't know, which falls back to EN.
  for (const auto& [language, code] : {std::pair{"German", "DE"},
                                       {"Chinese", "ZH"},
                                       {"Chinese Traditional", "CN"},
                                       {"Hindi", "EN"},
                                       {"Belarusian", "BY"},
                                       {"Hebrew", "IW"},
                                       {"Indonesian", "IN"},
                                       {"Serbo-Croatian", "SH"},
                                       {"Chinese Simplified", "CN"},
                                       {"Klingon", "EN"}}) {
    EXPECT_EQ(Get2LetterISOCodeFromSystemLanguage(language), code);
  }
}

}  // namespace
}  // namespace Tamsel
