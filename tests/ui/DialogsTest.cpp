/*
 * Opens the dialogs from their templates on a simulated stage, answers them by tap, button or
 * typed text, and checks what is visible, what catches touches and what is logged. A test creates
 * a popup, usually gives it data with Initialize, and starts Ask or OpenAsync, which hands back a
 * task. That task moves on only as frames pass, so a test acts between starting it and awaiting
 * it. Timing tests stop in the middle of an opening or closing to look at the stage.
 */
#include <gmock/gmock.h>

#include "platform/engine/input/TouchInput.h"
#include "platform/engine/scene/DrawOrder.h"
#include "platform/engine/widgets/FillWindow.h"
#include "platform/engine/widgets/Image.h"
#include "support/PopupBench.h"
#include "ui/dialogs/ChangeUsernamePopup.h"
#include "ui/dialogs/ConnectionLostPopup.h"
#include "ui/dialogs/GeneralPopup.h"
#include "ui/dialogs/LoadingPopup.h"
#include "ui/dialogs/SuperNovaStreakPopup.h"

namespace Tamsel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Answer = GeneralPopup::InteractionType;

// Lies outside the dialog's panel, so a tap or hit test here meets the backdrop or nothing at all.
constexpr Vec2 kBesideTheDialog{0, 900};

struct DialogsTest : testing::Test, PopupBench {
  Handle<GeneralPopup> Message(std::string text, std::string button) {
    const auto popup = Create<GeneralPopup>(PopupsResources::GeneralPopupTemplate);
    popup->Initialize({.InformationText = std::move(text), .ActionButton1Text = std::move(button)});
    return popup;
  }

  /// How much of the window's light the dims over it take away, from 0 to 1.
  float Dimming() {
    // Dims on top of each other multiply: two of 0.5 leave 0.25 of the light, a dimming of 0.75.
    // Images without FillWindow are left out, so the dialog's own artwork does not count.
    float light = 1;
    DrawOrder order;
    for (const auto& entry : order.Visible(stage.Root())) {
      const auto* image = entry.node->TryGet<Image>();
      if (image && entry.node->TryGet<FillWindow>()) light *= 1 - entry.alpha * image->GetColor().a;
    }
    return 1 - light;
  }
};

// The handles are taken by value because the coroutine outlives the call, and references to the
// caller's temporaries would dangle at the first suspension.
Task<> AskOneAfterTheOther(Popups* popups, Handle<GeneralPopup> first, Handle<GeneralPopup> second) {
  co_await popups->AskAsync(first);
  co_await popups->AskAsync(second);
}

TEST_F(DialogsTest, AMessageShowsOnlyWhatItsDataFillsAndGoesWhenAnswered) {
  const auto popup = Create<GeneralPopup>(PopupsResources::GeneralPopupTemplate);
  popup->Initialize(
      {.InformationText = "Please update.", .ActionButton1Text = "Update", .IconName = "brokenheart"});
  const auto answer = Ask(popup);
  EXPECT_THAT(Texts(), ElementsAre("Please update.", "Update"));
  EXPECT_THAT(Buttons(), ElementsAre("Action1"));
  EXPECT_EQ(popup->GetNode().At("Icon").Get<Image>().GetSprite()->name, "icons/heart_broken");

  // This message has no exit button, so the tap must not answer it; otherwise the result below
  // would not be Action1.
  Tap(kBesideTheDialog);
  Press("Update");
  EXPECT_EQ(Await(answer), Answer::Action1);
  // One frame is granted after the answer for the popup to be destroyed; its handle then reads as
  // empty.
  Step();
  EXPECT_FALSE(popup);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(DialogsTest, TheDimStaysFromOneDialogToTheNextAndGoesWithTheLast) {
  const auto asking =
      AskOneAfterTheOther(&popups, Message("Out of moves!", "No"), Message("You will lose a life!", "Quit"));
  RunFor(0.25f);
  const float dimmed = Dimming();
  // Stops the test if there is no dim, since the comparisons in the loop would then pass without
  // proving anything.
  ASSERT_GT(dimmed, 0.5f);
  Press("No");
  // Looks at every frame of the handover, because a dim that drops out for a single frame would
  // show as a flash.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    EXPECT_GE(Dimming(), dimmed - 0.01f) << "frame " << frame;
  }
  EXPECT_THAT(Texts(), ElementsAre("You will lose a life!", "Quit"));

  Press("Quit");
  Await(asking);
  RunFor(0.3f);
  EXPECT_EQ(Dimming(), 0);
  EXPECT_EQ(stage.Scene().ChildCount(), 0u);
  EXPECT_THAT(stage.HitTest(kBesideTheDialog), IsEmpty());
}

TEST_F(DialogsTest, AKeptMessageBlocksNothingAndTakesNewContent) {
  const auto popup = Create<GeneralPopup>(PopupsResources::GeneralPopupTemplate);
  // With an exit button, a tap beside the dialog answers BackDropClose. DestroyOnClose is off, so
  // the same handle can be filled and asked again.
  popup->Initialize({.HasExitButton = true, .DestroyOnClose = false});
  const auto first = Ask(popup);
  Tap(kBesideTheDialog);
  EXPECT_EQ(Await(first), Answer::BackDropClose);
  EXPECT_THAT(stage.HitTest({0, 0}), IsEmpty());

  // Fields left out here take their defaults, so the exit button of the first showing is not asked
  // for again.
  popup->Initialize({.ActionButton1Text = "Yes",
                     .ActionButton2Text = "No",
                     .IconName = "Unicorn",
                     .IconCount = 3,
                     .ShowBackdrop = false});
  int selections = 0;
  const auto counting = popup->OnSelection.Subscribe([&](Answer) { ++selections; });
  const auto second = Ask(popup);
  // The count still shows although the icon is unknown; that is reported in the error log alone.
  EXPECT_THAT(Texts(), UnorderedElementsAre("3", "Yes", "No"));
  EXPECT_EQ(popup->GetNode().At("Backdrop").Alpha(), 0);
  Press("No");
  EXPECT_EQ(Await(second), Answer::Action2);
  EXPECT_EQ(selections, 1);
  EXPECT_THAT(log.errors, ElementsAre("Couldn't find icon: Unicorn in the IconsList"));
}

TEST_F(DialogsTest, AnUninitialisedPopupFailsToOpenInsteadOfHanging) {
  // The popup was never given data, yet the asker gets Close and does not wait for a press that
  // cannot come.
  EXPECT_EQ(Await(Ask(Create<GeneralPopup>(PopupsResources::GeneralPopupTemplate))), Answer::Close);
  EXPECT_THAT(log.warnings, Contains("[General Popup] was not initialized"));

  const auto offline = Create<ConnectionLostPopup>(PopupsResources::ConnectionLostPopup);
  offline->Initialize("");
  EXPECT_EQ(Await(Ask(offline)), "");

  // A loading popup has no answer to wait for, so the check is that opening it without data ends
  // and leaves nothing on the stage.
  Await(popups.OpenAsync(Create<LoadingPopup>(PopupsResources::LoadingPopupTemplate)));
  Step();
  EXPECT_EQ(stage.Scene().ChildCount(), 0u);
}

TEST_F(DialogsTest, RenamingAnswersWithTheTextAsTyped) {
  const auto popup = Create<ChangeUsernamePopup>(PopupsResources::ChangeUsernamePopupTemplate);
  popup->Initialize("Jelly");
  const auto answer = Ask(popup);
  // Typed text goes behind the name already in the field: "Jelly" and "Bean" give "JellyBean".
  engine.Input().OnText("Bean");
  Press("Submit");
  EXPECT_EQ(Await(answer).CurrentInteraction, ChangeUsernamePopup::InteractionType::Submit);
  EXPECT_EQ(answer.Result().NewUsername, "JellyBean");
}

TEST_F(DialogsTest, DelayedLoadingBlocksAtOnceButShowsOnlyWhenTheWorkIsSlow) {
  // The two durations lie on either side of the 750 ms delay: work of 0.7 s ends before the popup
  // shows, work of 1 s after.
  for (const float workSeconds : {0.7f, 1.f}) {
    const auto popup = Create<LoadingPopup>(PopupsResources::LoadingPopupTemplate);
    popup->Initialize(true, 750);
    Await(popups.OpenAsync(popup));
    EXPECT_FALSE(stage.HitTest(kBesideTheDialog).empty());
    RunFor(workSeconds);
    // Not awaited yet, so that the alpha can be read during the closing. In the first round that
    // is 0.8 s after opening, past the delay, which proves that closing also calls off the pending
    // showing.
    const auto closing = popups.CloseAsync(popup);
    RunFor(0.1f);
    EXPECT_EQ(popup->GetNode().Alpha() > 0, workSeconds > 0.75f);
    Await(closing);
    Step();
    EXPECT_FALSE(popup);
  }
}

TEST_F(DialogsTest, OpaqueLoadingGrowsItsDotsEverySecond) {
  const auto popup = Create<LoadingPopup>(PopupsResources::LoadingPopupTemplate);
  popup->Initialize(false);
  Await(popups.OpenAsync(popup));
  // The dots are still at three after 0.9 s; at 1.03 s the next tick has passed and the text
  // starts over without dots.
  RunFor(0.9f);
  EXPECT_THAT(Texts(), ElementsAre("Loading..."));
  RunFor(0.13f);
  EXPECT_THAT(Texts(), ElementsAre("Loading"));
}

TEST_F(DialogsTest, TheStreakFlagStandsOnTheLastLitStar) {
  // Pairs of streak and flagged slot index: 0 lights nothing and flags nothing, 3 flags index 2,
  // and 9 stops at index 4.
  for (const auto& [streak, flagged] : {std::pair{0, -1}, {3, 2}, {9, 4}}) {
    const auto popup = Create<SuperNovaStreakPopup>(PopupsResources::SuperNovaStreakPopup);
    popup->Initialize(streak);
    int index = 0;
    for (const Node* slot : popup->GetNode().At("Streaks").Children()) {
      EXPECT_EQ(slot->Get<Image>().GetSprite()->name == "icons/supernova", index <= flagged);
      // The index moves on here, in the last use of the round, so both expectations speak of the
      // same slot.
      EXPECT_EQ(slot->At("Flag").IsActive(), index++ == flagged);
    }
  }
}

}  // namespace
}  // namespace Tamsel
