/*
 * Reads the feedback file into the two sound lists and the vibration list from which
 * FeedbackSystem builds its tables. Load goes through the sections in turn, and all three keys
 * must be present.
 */
#include "core/feedback/FeedbackDataSO.h"

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/Json.h"
#include "platform/base/ResourceLoader.h"

namespace Ostrel {

namespace {
constexpr std::string_view kAsset = "data/FeedbackData.json";

// Only "AudioName" is required. An entry with nothing but "GrassSfx" gets the clip
// sounds/GrassSfx.ogg, volume 0.75, pitch 1 and no loop.
AudioObject ReadSound(const Json& json) {
  const std::string name = json.at("AudioName");
  const AudioObject defaults;
  return {.AudioName = ParseAudioName(name),
          .Clip = json.value("Clip", fmt::format("sounds/{}.ogg", name)),
          .Volume = json.value("Volume", defaults.Volume),
          .VolumeVariance = json.value("VolumeVariance", defaults.VolumeVariance),
          .Pitch = json.value("Pitch", defaults.Pitch),
          .PitchVariance = json.value("PitchVariance", defaults.PitchVariance),
          .Loop = json.value("Loop", defaults.Loop)};
}

VibrationObject ReadVibration(const Json& json) {
  // The inner braces fill the clip by position, so the order matters.
  return {ParseVibrationName(json.at("VibrationName").get<std::string>()),
          {json.at("Amplitude"), json.at("Frequency"), json.at("Seconds")}};
}
}  // namespace

FeedbackDataSO FeedbackDataSO::Load() {
  try {
    const Json json = Json::parse(ResourceLoader::ReadText(kAsset));
    FeedbackDataSO data;
    for (const Json& entry : json.at("SoundTrackAudio")) data.SoundTrackAudio.push_back(ReadSound(entry));
    for (const Json& entry : json.at("SFXAudio")) data.SFXAudio.push_back(ReadSound(entry));
    for (const Json& entry : json.at("Vibrations")) data.Vibrations.push_back(ReadVibration(entry));
    return data;
  } catch (const Json::exception&) {
    // Wraps JSON errors only, keeping the cause; a DataError for an unknown name passes through
    // with its own message.
    throw DataError(fmt::format("{} is malformed.", kAsset), std::current_exception());
  }
}

}  // namespace Ostrel
