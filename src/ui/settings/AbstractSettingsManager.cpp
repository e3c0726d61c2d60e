/*
 * Keeps the settings as one JSON object of strings in the preferences. Each access loads that
 * object over a set of defaults, so reads work with nothing stored. Writes load, change and store
 * the whole object, then raise `OnSettingsUpdated`.
 */
#include "ui/settings/AbstractSettingsManager.h"

#include "core/feedback/FeedbackSystem.h"
#include "platform/backend/system/SystemsContainer.h"
#include "platform/base/Json.h"
#include "platform/storage/PreferencesStore.h"

namespace Ostrel {

namespace {
using Manager = AbstractSettingsManager;
// Reads ignore damage and writes report it, since a write also replaces the damaged text.
enum class Damage { Ignore, Report };

Json LoadSavedSettings(Damage damage) {
  Json settings = Json::object();
  for (const char* name : {Manager::kMusic, Manager::kSfx, Manager::kHaptic, Manager::kNotifications}) {
    settings[name] = "True";
  }
  try {
    const Json stored = Json::parse(Preferences().GetString(Manager::kPreferencesKey, "{}"));
    // Caught below, so a stored array such as `[1]` ends like unparsable text: the defaults stand.
    if (!stored.is_object()) throw DataError("The stored settings are not an object.");
    for (const auto& [name, value] : stored.items()) {
      // A value that is not a string is skipped and its default kept.
      if (value.is_string()) settings[name] = value;
    }
  } catch (const std::exception&) {
    if (damage == Damage::Report) ReportException(std::current_exception());
  }
  return settings;
}

void Store(const Json& settings) { Preferences().SetString(Manager::kPreferencesKey, settings.dump()); }
}  // namespace

std::string AbstractSettingsManager::SavedSetting(std::string_view name) {
  return LoadSavedSettings(Damage::Ignore).value(std::string(name), "");
}

void AbstractSettingsManager::WriteSavedSettings() {
  Store(LoadSavedSettings(Damage::Report));
  OnSettingsUpdated();
}

void AbstractSettingsManager::WriteSavedSetting(std::string_view name, std::string_view value) {
  Json settings = LoadSavedSettings(Damage::Report);
  settings[std::string(name)] = value;
  Store(settings);
  OnSettingsUpdated();
}

bool AbstractSettingsManager::ToggleSetting(std::string_view name) {
  // Whatever is not exactly "True" counts as off, so toggling it stores "True".
  const bool on = !IsOn(name);
  WriteSavedSetting(name, on ? "True" : "False");
  return on;
}

void AbstractSettingsManager::ApplyFeedbackSetting(std::string_view name) {
  using enum FeedbackSystem::AudioGroup;
  auto& feedback = GetSystem<FeedbackSystem>();
  if (name == kHaptic) return feedback.ToggleVibrations(IsOn(name));
  // Names other than `kHaptic` and `kMusic` end up at the Sfx group, so `kNotifications` must not
  // be passed.
  feedback.ToggleMixerGroupVolume(name == kMusic ? Music : Sfx, IsOn(name));
}

void AbstractSettingsManager::ThrowUnknownInteraction(int interactionID) {
  throw ArgumentError(fmt::format("The given Id hasn't been defined in the Enums. ID:{0}", interactionID));
}

}  // namespace Ostrel
