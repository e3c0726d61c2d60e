/*
 * Checks the state of voices with silent output, where Update alone moves time, and then real
 * playback through an OpenAL driver that writes to a file. The silent tests compare playing state,
 * position and gain after chosen time steps. The device test sleeps between updates, because the
 * sound is written in real time.
 */
#include "platform/engine/audio/AudioPlayback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "platform/engine/audio/OggReader.h"
#include "platform/storage/Files.h"
#include "support/TestRuntime.h"

namespace Ostrel {
namespace {

constexpr const char* kEffect = "sounds/LockOpen.ogg";

struct AudioPlaybackTest : testing::Test, TestRuntime {
  AudioPlayback audio{AudioPlayback::Output::Silent};
  const AudioPlayback::VoiceId effect = audio.AddVoice(kEffect, AudioBus::Effects, false);
  // This reference is read after a further AddVoice call, so adding a voice must not move the
  // others.
  const AudioVoice& voice = audio.Voice(effect);
};

TEST_F(AudioPlaybackTest, ASoundEndsByItsLengthAndPitchUnlessItLoopsOrIsPaused) {
  const float length = OggReader(kEffect).Seconds();
  const auto loop = audio.AddVoice(kEffect, AudioBus::Music, true);
  audio.Play(effect, 1, 2);
  audio.Play(loop, 1, 2);
  audio.Update(length * 0.4f);
  audio.SetPaused(true);
  audio.Update(length);
  EXPECT_TRUE(voice.playing);

  // At pitch 2, 0.4 of the length has played 0.8 of the clip and the paused update added nothing.
  // The next 0.2 reaches 1.2: the effect has ended and the loop stands at 0.2.
  audio.SetPaused(false);
  audio.Update(length * 0.2f);
  EXPECT_FALSE(voice.playing);
  EXPECT_TRUE(audio.Voice(loop).playing);
  EXPECT_NEAR(audio.Voice(loop).seconds, length * 0.2f, 1e-4);
}

TEST_F(AudioPlaybackTest, FadesAndTheBusScaleTheGain) {
  audio.Play(effect, 0.8f, 1, 0.2f);
  EXPECT_EQ(audio.Gain(voice), 0);
  audio.Update(0.1f);
  EXPECT_FLOAT_EQ(audio.Gain(voice), 0.4f);
  audio.Update(0.15f);
  audio.SetDecibels("SFXVol", -20);
  // -20 dB is a factor of 0.1, so 0.8 becomes 0.08; halfway through the fade-out 0.04 is left.
  EXPECT_FLOAT_EQ(audio.Gain(voice), 0.08f);

  audio.Stop(effect, 0.1f);
  audio.Update(0.05f);
  EXPECT_FLOAT_EQ(audio.Gain(voice), 0.04f);
  audio.Update(0.06f);
  EXPECT_FALSE(voice.playing);
}

TEST_F(AudioPlaybackTest, APendingStopDoesNotEndANewPlay) {
  audio.Play(effect, 1, 1);
  audio.Stop(effect, 0.05f);
  audio.Play(effect, 1, 1);
  // Runs past the 0.05 seconds of the earlier fade, which would have ended the voice by now.
  audio.Update(0.1f);
  EXPECT_EQ(audio.Gain(voice), 1);
}

TEST_F(AudioPlaybackTest, AnUnreadableClipIsLoggedOnce) {
  const auto broken = audio.AddVoice("data/FeedbackData.json", AudioBus::Effects, true);
  audio.Play(broken, 1, 1);
  audio.Play(broken, 1, 1);
  EXPECT_FALSE(audio.Voice(broken).playing);
  EXPECT_EQ(log.errors.size(), 1);
}

/// The seconds of sound in a file that OpenAL wrote as 16-bit mono at 48 kHz.
float AudibleSeconds(const std::string& path) {
  constexpr size_t kBlockSamples = 480;
  const std::string wave = Files::TryRead(path).value_or("");
  int16_t block[kBlockSamples];
  int audible = 0;
  // Skips the first block, which holds the WAV header. A block is 480 samples or 10 milliseconds,
  // so a hundred audible ones make a second.
  for (size_t at = sizeof(block); at + sizeof(block) <= wave.size(); at += sizeof(block)) {
    std::memcpy(block, &wave[at], sizeof(block));
    if (std::ranges::max(block) > 20) ++audible;
  }
  return static_cast<float>(audible) / 100;
}

TEST(AudioDeviceTest, AStreamStartedBeforeTheDeviceOpensIsHeardAndLoops) {
  const TempDir folder;
  const std::string wave = folder.Path() + "/heard.wav", settings = folder.Path() + "/openal.conf";
  Files::WriteAtomically(settings,
                         "channels=mono\nsample-type=int16\nfrequency=48000\n[wave]\nfile=" + wave + "\n");
  // OpenAL reads these settings when it starts, so they must be in place before the device is
  // opened.
  setenv("ALSOFT_CONF", settings.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);

  AudioPlayback audio(AudioPlayback::Output::Device);
  const char* clip = "sounds/JellyDropSfx.ogg";
  const float threeRounds = 3 * OggReader(clip).Seconds();
  audio.Play(audio.AddVoice(clip, AudioBus::Music, true), 1, 1);
  // A single pass cannot give three lengths of audible sound, so reaching them proves the loop;
  // the frame limit keeps a silent run from waiting for ever.
  for (int frame = 0; frame < 1000 && AudibleSeconds(wave) < threeRounds; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    audio.Update(0.02f);
  }
  EXPECT_TRUE(audio.HasDevice());
  EXPECT_GE(AudibleSeconds(wave), threeRounds);
}

}  // namespace
}  // namespace Ostrel
