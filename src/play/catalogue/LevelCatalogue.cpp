#include "play/catalogue/LevelCatalogue.h"

#include "core/Constants.h"
#include "core/JsonMembers.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/base/ResourceLoader.h"
#include "platform/storage/PreferencesStore.h"

namespace Tamsel {
namespace {

/// One value holds the whole set, so a kill leaves no half of it, and no remote name becomes a key.
constexpr char kCacheKey[] = "LevelsCache";

void AppendChunk(std::string_view chunk, std::vector<std::string>& levels) {
  for (const Json& level : ParseObject(chunk)) levels.push_back(level.get<std::string>());
}

}  // namespace

LevelSet LevelSet::ReadShipped() {
  const Json index = ParseObject(ResourceLoader::ReadText("JellyLevels/LevelChunksSO.json"));
  LevelSet set{.Version = index.at("Version").get<int>()};
  for (const Json& chunk : index.at("Chunks"))
    AppendChunk(ResourceLoader::ReadText("JellyLevels/" + chunk.get<std::string>()), set.LevelList);
  return set;
}

void LevelCatalogue::LoadLocalLevelsData(LevelSet shipped) {
  _levels = std::move(shipped);
  auto cached = ReadCache();
  _isCached = cached && cached->Version >= _levels.Version;
  if (_isCached) _levels = std::move(*cached);
}

std::optional<LevelSet> LevelCatalogue::ReadCache() const {
  if (!Preferences().HasKey(kCacheKey)) return std::nullopt;
  try {
    const Json cache = ParseObject(Preferences().GetString(kCacheKey));
    return LevelSet{cache.at("Version").get<int>(), cache.at("Levels").get<std::vector<std::string>>()};
  } catch (const std::exception& error) {
    _logger.Warn("The cached levels are damaged and will be fetched again: {0}", error.what());
    return std::nullopt;
  }
}

Task<> LevelCatalogue::GetLevelsLiveOpsData() {
  if (const auto error = co_await ErrorOf(ReadFlags())) {
    _logger.Error("Failed to get levels feature flags from Quillet, reverting to local defaults, error: {0}",
                  Describe(error));
  }
}

Task<> LevelCatalogue::ReadFlags() {
  const FlagList flags =
      co_await _liveOps.GetFlagsAsync({Constants::SHUFFLED_LEVELS_ORDER, kLevelsVersionKey});
  if (const auto order = flags.ValueOf(Constants::SHUFFLED_LEVELS_ORDER)) {
    _shuffledLevelsOrder = ParseUntrusted(*order).get<std::vector<int>>();
  } else {
    _logger.Error("Failed to get shuffled levels order from Quillet, reverting to local defaults");
  }

  const auto record = flags.ValueOf(kLevelsVersionKey);
  if (!record) {
    _logger.Error("Failed to get LevelsVersion from Quillet, reverting to local defaults");
  } else if (const auto error = co_await ErrorOf(LoadLevelsFromLiveOps(*record))) {
    _logger.Error("Failed to get LevelsVersion from Quillet {0}, reverting to local defaults",
                  Describe(error));
  }
}

Task<> LevelCatalogue::LoadLevelsFromLiveOps(std::string record) {
  const Json announced = ParseObject(record);
  const int version = announced.value("Version", 0);
  _minimumBuildNumber = announced.value("MinimumBuildNumber", 0);
  if (IsUpdateNeeded()) co_return;
  if (version > _levels.Version) {
    co_await Fetch(version, announced.value("Chunks", std::vector<std::string>()));
  } else if (_isCached) {
    _logger.Info("No Changes present in the levels, using the cached up version");
  }
}

Task<> LevelCatalogue::Fetch(int version, std::vector<std::string> chunkNames) {
  _logger.Info("Newer levels version available {0}, fetching..", version);
  const FlagList chunks = co_await _liveOps.GetFlagsAsync(chunkNames);
  LevelSet fetched{.Version = version};
  for (const std::string& name : chunkNames) {
    const auto chunk = chunks.ValueOf(name);
    if (!chunk) throw DataError("Failed to get level chunk " + name + " from Quillet");
    AppendChunk(*chunk, fetched.LevelList);
  }
  if (fetched.LevelList.empty()) throw DataError("The set holds no levels.");

  Preferences().SetString(kCacheKey, Json{{"Version", version}, {"Levels", fetched.LevelList}}.dump());
  Preferences().SetInt(kLevelsVersionKey, version);
  _levels = std::move(fetched);
  _isCached = true;
}

}  // namespace Tamsel
