// The names of sounds and vibrations as text.
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "core/feedback/AudioName.h"
#include "core/feedback/VibrationName.h"
#include "platform/base/Errors.h"

namespace Ostrel {

namespace {
struct Entry {
  std::string_view text;
  int number;
};

// The # operator turns the name into text, so GrassSfx becomes {"GrassSfx", 26}. Both tables come
// from the lists that define the enums and cannot drift from them.
#define MARVELLO_ENTRY(name, number) {#name, number},
constexpr Entry kSounds[] = {MARVELLO_AUDIO_NAMES(MARVELLO_ENTRY)};
constexpr Entry kVibrations[] = {MARVELLO_VIBRATION_NAMES(MARVELLO_ENTRY)};
#undef MARVELLO_ENTRY

// A linear search that yields the first match. The "?" fallback lets log messages print an
// unlisted number without throwing.
std::string_view TextOf(std::span<const Entry> table, int number) {
  const auto entry = std::ranges::find(table, number, &Entry::number);
  return entry == table.end() ? "?" : entry->text;
}

// Compares the whole text, so an empty or partial name throws too.
int NumberOf(std::span<const Entry> table, std::string_view text) {
  const auto entry = std::ranges::find(table, text, &Entry::text);
  if (entry == table.end()) throw DataError(fmt::format("No sound or vibration is called \"{}\".", text));
  return entry->number;
}
}  // namespace

std::string_view ToString(AudioName name) { return TextOf(kSounds, static_cast<int>(name)); }
std::string_view ToString(VibrationName name) { return TextOf(kVibrations, static_cast<int>(name)); }

// The braces may take an int because a scoped enum's underlying type is int by default.
AudioName ParseAudioName(std::string_view text) { return AudioName{NumberOf(kSounds, text)}; }
VibrationName ParseVibrationName(std::string_view text) { return VibrationName{NumberOf(kVibrations, text)}; }

}  // namespace Ostrel
