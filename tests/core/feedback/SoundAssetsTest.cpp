// Measures the rendered sounds.
#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "core/feedback/FeedbackDataSO.h"
#include "platform/base/ResourceLoader.h"
#include "platform/engine/audio/OggReader.h"

namespace Ostrel {
namespace {

// The magnitude of the lowest 16-bit sample; the limits below are fractions of it.
constexpr int kFullScale = 32768;

// The largest magnitude among the samples of all channels, or 0 for an empty span.
int Peak(std::span<const int16_t> samples) {
  int peak = 0;
  // Through a pointer, since an unoptimised iterator takes seconds over this much sound.
  for (const int16_t *sample = samples.data(), *end = sample + samples.size(); sample != end; ++sample) {
    // The sample is widened to int before the minus, so -32768 becomes 32768 without overflow.
    const int size = *sample < 0 ? -*sample : *sample;
    if (size > peak) peak = size;
  }
  return peak;
}

std::vector<AudioObject> AllSounds() {
  auto data = FeedbackDataSO::Load();
  data.SFXAudio.insert(data.SFXAudio.end(), data.SoundTrackAudio.begin(), data.SoundTrackAudio.end());
  return data.SFXAudio;
}

TEST(SoundAssetsTest, NamesEntriesAndRecipesMatch) {
// Turns the name lists into strings, so a name added there without an entry in the data fails the
// test.
#define MARVELLO_TEXT(name, number) #name,
  const std::vector<std::string_view> soundNames{MARVELLO_AUDIO_NAMES(MARVELLO_TEXT)};
  const std::vector<std::string_view> vibrationNames{MARVELLO_VIBRATION_NAMES(MARVELLO_TEXT)};
#undef MARVELLO_TEXT
  std::vector<std::string_view> sounds, vibrations;
  // Holds copies, since the list that AllSounds returns is gone after the loop.
  std::vector<std::string> clips;
  for (const auto& sound : AllSounds()) {
    sounds.push_back(ToString(sound.AudioName));
    clips.push_back(sound.Clip);
  }
  for (const auto& entry : FeedbackDataSO::Load().Vibrations)
    vibrations.push_back(ToString(entry.VibrationName));

  EXPECT_THAT(sounds, testing::UnorderedElementsAreArray(soundNames));
  EXPECT_THAT(vibrations, testing::UnorderedElementsAreArray(vibrationNames));
  // Compares both ways: a file that no entry uses fails as much as an entry without its file.
  EXPECT_THAT(ResourceLoader::List("sounds"), testing::UnorderedElementsAreArray(clips));
}

TEST(SoundAssetsTest, NoSoundIsSilentClippedLateOrCutOff) {
  for (const auto& sound : AllSounds()) {
    SCOPED_TRACE(sound.Clip);
    OggReader clip(sound.Clip);
    const auto samples = clip.Read(clip.Frames());
    const std::span all(samples);
    // Samples of all channels in a millisecond, rounded down: 44100 frames of 2 channels give 88.
    const size_t perMs = static_cast<size_t>(clip.FramesPerSecond()) * clip.Channels() / 1000;

    const int peak = Peak(all);
    EXPECT_GT(peak, kFullScale / 5);
    EXPECT_LT(peak, kFullScale * 95 / 100);
    // Something above 1% of full scale must be heard within the first 150 ms. The min keeps the
    // span valid for shorter clips.
    EXPECT_GT(Peak(all.first(std::min(all.size(), 150 * perMs))), kFullScale / 100);
    // The last 2 ms must have faded to under 0.5%, or the end would click. Loops are exempt, as
    // their end runs into their start. The clip must be at least 2 ms long for this span to exist.
    if (!sound.Loop) EXPECT_LT(Peak(all.last(2 * perMs)), kFullScale / 200);
  }
}

TEST(SoundAssetsTest, LoopsJoinWithoutAGapOrAClick) {
  for (const auto& sound : AllSounds()) {
    if (!sound.Loop) continue;
    SCOPED_TRACE(sound.Clip);
    OggReader clip(sound.Clip);
    constexpr float kLeadSeconds = 0.125f;
    const auto lead = static_cast<size_t>(kLeadSeconds * static_cast<float>(clip.FramesPerSecond()));
    clip.Seek(clip.Seconds() - kLeadSeconds);
    // Reads on past the end into the beginning, so the join lies in the middle of the samples, at
    // `seam`.
    const auto samples = clip.Read(2 * lead, true);
    const size_t channels = clip.Channels(), seam = lead * channels;

    // Stops here on a short read, since the lines below index around the join.
    ASSERT_EQ(samples.size(), 2 * seam);
    // The last tenth of the lead, 12.5 ms before the join, must not be silent.
    EXPECT_GT(Peak(std::span(samples).subspan(seam * 9 / 10, seam / 10)), kFullScale / 300);
    // Samples of the channels alternate, so going back by `channels` compares the same channel in
    // the two frames that meet at the join.
    EXPECT_LT(std::abs(samples[seam] - samples[seam - channels]), kFullScale / 40);
  }
}

}  // namespace
}  // namespace Ostrel
