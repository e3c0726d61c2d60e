/*
 * Exercises UISystem with small screens and popups defined here, so that navigation and popup
 * order can be checked without the game's own dialogs. The fixture registers the classes as
 * components, defines a template for each and builds a switch between Level and Menu, where Menu
 * holds three pages to swipe through. Screen tests show or drag pages and check which one settles
 * in the middle. Popup tests open, ask and close through Popups, and read the answer and the cover
 * messages afterwards.
 */
#include "ui/UISystem.h"

#include <gmock/gmock.h>

#include "platform/backend/system/SystemsContainer.h"
#include "platform/engine/templates/TemplateLibrary.h"
#include "support/TestEngine.h"
#include "ui/screens/BaseScreen.h"

namespace Tamsel {
namespace {
using testing::ElementsAre;

// The screens are empty but need separate types, because ShowScreen and GetScreen look them up by
// type.
struct Level : BaseScreen {};
struct Menu : BaseScreen {};
struct Left : BaseScreen {};
struct Middle : BaseScreen {};
struct Right : BaseScreen {};

enum class Answer { Buy, Close };

struct Offer : AbstractPopup<Answer> {
  Task<> Open(bool) override {
    co_await Delay(0.1f);
    // Thrown after the delay, so the failure comes in the middle of opening and not from the call
    // itself.
    if (broken) throw Error("broken");
  }
  Task<> Close(bool, PopupCloseReason) override {
    // This method is no coroutine: the node is destroyed during the call, and the caller then
    // waits 0.1 s for a popup that is already going.
    GetNode().Destroy();
    return Delay(0.1f);
  }
  void OnBeforeCover() override { told += "before-cover "; }
  void OnAfterCover() override { told += "covered "; }
  void OnBeforeUncover() override { told += "before-uncover "; }
  void OnAfterUncover() override { told += "uncovered "; }
  bool broken = false;
  // Collects the cover messages in one string, so a wrong order or a repeated message shows up in
  // a single comparison.
  std::string told;
};

/// Goes as the game's popups do: it is destroyed once it has hidden.
struct Notice : AbstractPopup<Answer> {
  Task<> Open(bool) override { return Delay(0.1f); }
  Task<> Close(bool, PopupCloseReason) override {
    // Waits first, so here the node goes at the end of the closing, unlike in Offer.
    co_await Delay(0.1f);
    GetNode().Destroy();
  }
};

void AddComponents(ComponentRegistry& registry) {
  registry.Add<Level>("Level");
  registry.Add<Menu>("Menu");
  registry.Add<Left>("Left");
  registry.Add<Middle>("Middle");
  registry.Add<Right>("Right");
  registry.Add<Offer>("Offer");
  registry.Add<Notice>("Notice");
}

struct UISystemTest : testing::Test, TestEngine {
  // The component names are handed to the base first, since the templates below use them as tags.
  UISystemTest() : TestEngine(AddComponents) {
    for (const char* name : {"Level", "Left", "Middle", "Right", "Offer", "Notice"}) {
      engine.Templates().Define(name, fmt::format(R"(<{} anchor="fill"/>)", name));
    }
    // Menu is defined apart from the others because its pages lie one level deeper: reaching
    // Middle means showing Menu and scrolling inside it.
    engine.Templates().Define("Menu", R"(<Menu anchor="fill">
        <ScrollView anchor="fill" axis="horizontal" inertia="false" behaviour="ScrollSnapRect ScrollNavigator">
          <screen template="Left"/><screen template="Middle"/><screen template="Right"/><Node name="Content"/>
        </ScrollView></Menu>)");
    ui = Build(R"(<UISystem anchor="fill">
        <SwitchNavigator anchor="fill"><screen template="Level"/><screen template="Menu"/></SwitchNavigator>
        <Node name="Popups"/></UISystem>)")
             .Get<UISystem>();
    ui->Setup(log);
    systems.Add(*ui);
    Await(systems.InitializeAsync());
  }
  std::string Showing() {
    // Long enough for a glide to end. The active screen must then stand at x = 0, so a page that
    // is reported active but rests off centre fails here.
    RunFor(1.5f);
    const auto& screen = dynamic_cast<BaseScreen&>(*ui->ActiveScreen());
    EXPECT_NEAR(screen.GetNode().WorldPosition().x, 0, 0.01);
    return screen.Name();
  }

  SystemsContainer systems{"Test", log};
  Handle<UISystem> ui;
};

TEST_F(UISystemTest, ShowsAScreenWithItsPathAndReportsOnlyThatScreen) {
  std::vector<std::string> shown;
  const auto listening =
      ui->OnScreenShown.Subscribe([&](IScreen& screen) { shown.push_back(screen.Name()); });
  Await(ui->ShowScreen<Level>());
  // Leads through Menu, yet only Middle may be reported as shown.
  Await(ui->ShowScreen<Middle>());
  EXPECT_TRUE(ui->IsScreenActive<Middle>());
  EXPECT_EQ(ui->GetScreen<Level>()->GetNode().Alpha(), 0);
  Await(ui->ShowScreen<Level>());
  EXPECT_FALSE(ui->IsScreenActive<Middle>());
  // Level and the others derive from BaseScreen, but the base type matches none of them; the
  // result is null and an error is logged.
  EXPECT_EQ(Await(ui->ShowScreen<BaseScreen>()), nullptr);
  // Names are compared with their case, so "left" does not find "Left".
  EXPECT_EQ(Await(ui->ShowScreen<Left>("left", nullptr)), nullptr);
  EXPECT_THAT(shown, ElementsAre("Level", "Middle", "Level"));
  EXPECT_THAT(log.errors,
              ElementsAre("Requested screen type BaseScreen with name \"BaseScreen\" doesn't exists",
                          "Requested screen type Left with name \"left\" doesn't exists"));
}

TEST_F(UISystemTest, ASwipeTurnsThePageAndASlowShortDragSnapsBack) {
  Await(ui->ShowScreen<Middle>());
  EXPECT_EQ(Showing(), "Middle");
  // Distance, frames and the page expected afterwards. The order matters, as each drag starts
  // where the last one ended: -200 in 30 frames snaps back to Middle, the same in 6 frames turns
  // to Right, -300 finds no further page, 700 turns back although slow, and a quick 200 reaches
  // Left.
  const std::tuple<float, int, const char*> drags[] = {
      {-200, 30, "Middle"}, {-200, 6, "Right"}, {-300, 6, "Right"}, {700, 40, "Middle"}, {200, 6, "Left"}};
  for (const auto& [distance, frames, page] : drags) {
    Drag({-distance / 2, 0}, {distance / 2, 0}, frames);
    EXPECT_EQ(Showing(), page);
  }
  // A new window size changes the pages' width, and the current page must still end up centred.
  stage.Resize({720, 960});
  EXPECT_EQ(Showing(), "Left");

  // A swipe beyond the last page that catches the pages while they still glide towards it.
  Await(ui->ShowScreen<Right>());
  Drag({100, 0}, {-100, 0}, 6);
  EXPECT_EQ(Showing(), "Right");
}

TEST_F(UISystemTest, PopupsStackAndAnswerTheFirstChoice) {
  Popups& popups = ui->GetPopups();
  const auto below = ui->InstantiatePopup<Offer>("Offer"), above = ui->InstantiatePopup<Offer>("Offer");
  Await(popups.OpenAsync(below));
  const auto answer = popups.AskAsync(above);
  // The popup is still opening, for 0.1 s, so this choice is ignored. Buy is the first one after
  // that and counts; the Close behind it comes too late.
  above->Select(Answer::Close);
  RunFor(0.2f);
  above->Select(Answer::Buy);
  above->Select(Answer::Close);
  EXPECT_EQ(Await(answer), Answer::Buy);
  EXPECT_EQ(below->told, "before-cover covered before-uncover uncovered ");

  // The choice is stored ahead, so the interaction is done at once and its result can be read
  // without waiting.
  below->SelectWhenAsked(Answer::Close);
  EXPECT_EQ(popups.InteractAsync(below).Result(), Answer::Close);
  Await(popups.CloseAsync(below));
  EXPECT_FALSE(popups.AnyOpen());
  EXPECT_TRUE(log.errors.empty() && log.warnings.empty());
}

TEST_F(UISystemTest, OnlyThePopupUnderTheTopHearsOfItsCoverAndAStrayCloseIsHarmless) {
  Popups& popups = ui->GetPopups();
  const auto bottom = ui->InstantiatePopup<Offer>("Offer"), middle = ui->InstantiatePopup<Offer>("Offer"),
             top = ui->InstantiatePopup<Offer>("Offer");
  for (const auto& popup : {bottom, middle, top}) Await(popups.OpenAsync(popup));
  // Closes a popup from the middle of the stack. The top stays where it is, so neither neighbour
  // is told anything.
  Await(popups.CloseAsync(middle));
  EXPECT_EQ(bottom->told, "before-cover covered ");
  EXPECT_EQ(top->told, "");

  // With the middle one gone, bottom is now directly below and hears that it is uncovered.
  Await(popups.CloseAsync(top));
  EXPECT_EQ(bottom->told, "before-cover covered before-uncover uncovered ");
  // Already closed: this logs a warning and must leave bottom open.
  Await(popups.CloseAsync(top));
  EXPECT_THAT(log.warnings, ElementsAre("Tried closing a popup that wasn't active."));
  EXPECT_TRUE(popups.IsOpen(bottom));
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(UISystemTest, APopupThatGoesWithoutAChoiceReleasesItsAsker) {
  Popups& popups = ui->GetPopups();
  for (const bool closedByAnotherFlow : {true, false}) {
    SCOPED_TRACE(closedByAnotherFlow ? "closed by another flow" : "destroyed");
    const auto notice = ui->InstantiatePopup<Notice>("Notice");
    const auto answer = popups.AskAsync(notice);
    RunFor(0.2f);
    // Stays empty when the popup is destroyed directly; an empty task reads as done, so the
    // assertion below suits both rounds.
    Task<> closing;
    if (closedByAnotherFlow) {
      closing = popups.CloseAsync(notice);
    } else {
      notice->GetNode().Destroy();
    }
    RunFor(0.5f);
    ASSERT_TRUE(answer.IsDone() && closing.IsDone());
    // Nobody chose anything, so the asker is released with Close.
    EXPECT_EQ(answer.Result(), Answer::Close);
    EXPECT_FALSE(popups.AnyOpen());
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(UISystemTest, AnOfferThatFailedToOpenReadsAsClose) {
  const auto offer = ui->InstantiatePopup<Offer>("Offer");
  offer->broken = true;
  // The error from Open does not reach the asker, who sees an ordinary Close, and the popup does
  // not stay on the stack.
  EXPECT_EQ(Await(ui->GetPopups().AskAsync(offer)), Answer::Close);
  EXPECT_FALSE(ui->GetPopups().AnyOpen());
}

}  // namespace
}  // namespace Tamsel
