/*
 * Runs the feedback system on a silent audio output and checks what a caller of the static
 * Feedback functions gets to hear, feel or find in the log. Each test hands its own table to
 * Start, plays by name, and then reads the voices, the mixer or the OnPlayed events. Calls through
 * Feedback reach the system that the fixture's container holds, so most tests must run Start
 * before they play anything.
 */
#include "core/feedback/FeedbackSystem.h"

#include <gmock/gmock.h>

#include "core/feedback/Feedback.h"
#include "platform/backend/system/SystemsContainer.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {
using enum AudioName;
using testing::ElementsAre;
using testing::FloatEq;

// Both variances are 0, so a test can compare gains and pitches with exact numbers.
AudioObject Steady(AudioName name, float volume = 0.5f, float pitch = 1) {
  return {name, fmt::format("sounds/{}.ogg", ToString(name)), volume, 0, pitch, 0};
}

struct FeedbackSystemTest : testing::Test, TestRuntime {
  void Start(FeedbackDataSO data) {
    // Setup has to come first, since InitializeAsync throws without data. Await passes the
    // exception on to the test.
    feedback.Setup(log, std::move(data));
    Await(feedback.InitializeAsync());
  }
  const AudioVoice& Voice(AudioName name) const { return audio.Voice(ToString(name)); }
  float Gain(AudioName name) const { return audio.Gain(Voice(name)); }

  // Declared before the systems, so the audio output exists before the feedback system is made and
  // outlives it.
  AudioPlayback audio{AudioPlayback::Output::Silent};
  SystemsContainer systems{"Test", log};
  FeedbackSystem& feedback = systems.Emplace<FeedbackSystem>();
};

TEST_F(FeedbackSystemTest, BadDataFailsTheInitialisationAndLeavesCallersUnharmed) {
  EXPECT_THROW(Await(feedback.InitializeAsync()), InvalidOperationError);
  // A vibration listed twice is an error that stops the initialisation, unlike a sound listed
  // twice, which is only logged.
  EXPECT_THROW(Start({.Vibrations = {{VibrationName::JarHit}, {VibrationName::JarHit}}}), DataError);
  EXPECT_FALSE(feedback.IsInitialized());

  // With the system not initialised these calls must neither throw nor log.
  Feedback::Play(JellyDropSfx, VibrationName::ButtonPress);
  Feedback::Stop({JellyDropSfx});
  EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(FeedbackSystemTest, MusicReplacesMusicAndTheFirstEntryOfANameWins) {
  // HomepageMusic comes with volume 0.3 in the first list and 0.5 in the second. The gain of 0.3
  // below shows that the first one is kept.
  Start({{Steady(GameplayMusic), Steady(HomepageMusic, 0.3f)}, {Steady(HomepageMusic), Steady(LockOpen)}});
  EXPECT_THAT(log.errors, ElementsAre("audioTable already contains the key: HomepageMusic"));

  Feedback::Play(GameplayMusic);
  Feedback::Play(LockOpen);
  EXPECT_TRUE(Voice(GameplayMusic).playing);
  Feedback::Play(HomepageMusic);
  EXPECT_EQ(Gain(GameplayMusic), 0);
  EXPECT_EQ(Gain(HomepageMusic), 0.3f);
  // LockOpen plays on, since only music gives way to music.
  EXPECT_EQ(Gain(LockOpen), 0.5f);

  feedback.ToggleMixerGroupVolume(FeedbackSystem::AudioGroup::Music, false);
  // Switching a group off sets its mixer volume to -80 decibels, which Gain reports as exactly 0.
  // The other group keeps its level.
  EXPECT_EQ(audio.Decibels("MusicVol"), -80);
  EXPECT_EQ(Gain(HomepageMusic), 0);
  EXPECT_EQ(Gain(LockOpen), 0.5f);
  feedback.ToggleMixerGroupVolume(FeedbackSystem::AudioGroup::Music, true);
  feedback.ToggleMixerGroupVolume(FeedbackSystem::AudioGroup::Sfx, false);
  EXPECT_EQ(Gain(HomepageMusic), 0.3f);
  EXPECT_EQ(Gain(LockOpen), 0);
}

TEST_F(FeedbackSystemTest, PitchRisesInStepsUntilItIsReset) {
  Start({.SFXAudio = {Steady(GrassSfx, 0.5f, 2)}});
  std::vector<float> pitches;
  const auto listening = audio.OnPlayed.Subscribe([&](const auto& voice) { pitches.push_back(voice.pitch); });

  Feedback::PlayRising(GrassSfx);
  Feedback::PlayRising(GrassSfx);
  Feedback::Play(GrassSfx);
  Feedback::PlayRising(GrassSfx);
  Feedback::ResetPitch();
  Feedback::PlayRising(GrassSfx);
  // PlayRising ignores the entry's own pitch of 2 and climbs by 0.04 from 1. The plain Play in
  // between uses the 2 and does not disturb the climb, which goes on at 1.08 until ResetPitch
  // takes it back to 1.
  EXPECT_THAT(pitches, ElementsAre(1, FloatEq(1.04f), 2, FloatEq(1.08f), 1));
}

TEST_F(FeedbackSystemTest, AVarianceIsTheWholeWidthOfTheSpread) {
  Start({.SFXAudio = {{GrassSfx, "sounds/GrassSfx.ogg", 0.5f, 0.4f, 2, 0.2f}}});
  std::vector<float> volumes, pitches;
  // Many plays are needed for the random extremes to come within 0.01 of the bounds. The width is
  // relative to the base value: volume 0.5 with variance 0.4 gives 0.5 * (1 ± 0.2), so 0.4 to 0.6,
  // and pitch 2 with 0.2 gives 1.8 to 2.2.
  for (int i = 0; i < 300; ++i) {
    Feedback::Play(GrassSfx);
    volumes.push_back(Voice(GrassSfx).volume);
    pitches.push_back(Voice(GrassSfx).pitch);
  }
  EXPECT_NEAR(std::ranges::min(volumes), 0.4f, 0.01f);
  EXPECT_NEAR(std::ranges::max(volumes), 0.6f, 0.01f);
  EXPECT_NEAR(std::ranges::min(pitches), 1.8f, 0.01f);
  EXPECT_NEAR(std::ranges::max(pitches), 2.2f, 0.01f);
}

TEST_F(FeedbackSystemTest, UnknownNamesAreLoggedAndSkipped) {
  Start({.SFXAudio = {Steady(LockOpen)}});
  Feedback::Play(LockOpen, VibrationName::RopeUp);
  Feedback::Play(GrassSfx);
  // The unknown name comes first, to show that the names after it are still stopped.
  Feedback::Stop({MailboxSfx, LockOpen}, 0);
  EXPECT_FALSE(Voice(LockOpen).playing);
  EXPECT_THAT(log.errors, ElementsAre("Vibration: RopeUp not found!", "Sound: GrassSfx not found!",
                                      "Sound: MailboxSfx not found!"));
}

TEST_F(FeedbackSystemTest, VibratesOnlyWhileSwitchedOnAndInFront) {
  const HapticClip clip{0.4f, 0.5f, 0.02f};
  Start({.Vibrations = {{VibrationName::JarHit, clip}}});
  std::vector<HapticClip> felt;
  const auto feeling = feedback.Haptics().OnPlayed.Subscribe([&](const auto& c) { felt.push_back(c); });

  feedback.ToggleVibrations(false);
  Feedback::Vibrate(VibrationName::JarHit);
  feedback.Vibrate();
  feedback.ToggleVibrations(true);
  Await(systems.PauseResumeAsync(true));
  Feedback::Vibrate(VibrationName::JarHit);
  Await(systems.PauseResumeAsync(false));
  Feedback::Vibrate(VibrationName::JarHit);
  // Just the last call is felt. Those made while switched off or paused are dropped, not kept for
  // later.
  EXPECT_THAT(felt, ElementsAre(clip));
}

}  // namespace
}  // namespace Ostrel
