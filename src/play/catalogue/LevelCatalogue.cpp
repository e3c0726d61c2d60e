#include "play/catalogue/LevelCatalogue.h"

#include <algorithm>
#include <numeric>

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

/// Throws unless `text` is a list of whole numbers.
std::vector<int> ReadLevelNumbers(std::string_view text) {
  const Json numbers = ParseUntrusted(text);
  if (!numbers.is_array()) throw DataError("The shuffled levels order is not a list.");
  std::vector<int> order;
  for (const Json& number : numbers) {
    if (!HoldsInt(number))
      throw DataError("The shuffled levels order holds " + number.dump() + ", which is no level number.");
    order.push_back(number.get<int>());
  }
  return order;
}

}  // namespace

LevelSet LevelSet::ReadShipped() {
  const Json index = ParseObject(ResourceLoader::ReadText("JellyLevels/LevelChunksSO.json"));
  LevelSet set{.Version = index.at("Version").get<int>(),
               .ReplayOrder = index.at("ShuffledLevels").get<std::vector<int>>()};
  for (const Json& chunk : index.at("Chunks"))
    AppendChunk(ResourceLoader::ReadText("JellyLevels/" + chunk.get<std::string>()), set.LevelList);
  return set;
}

void LevelCatalogue::LoadLocalLevelsData(LevelSet shipped) {
  _levels = std::move(shipped);
  if (auto cached = ReadCache(); cached && cached->Version >= _levels.Version) {
    AdoptFetchedList(cached->Version, std::move(cached->LevelList));
  } else {
    KeepReplayable();
  }
}

const std::string* LevelCatalogue::ShippedCopyOf(int level) const {
  if (level < 1 || level > std::ssize(_shippedLevels)) return nullptr;
  return &_shippedLevels[level - 1];
}

bool LevelCatalogue::Holds(int level) const { return level >= 1 && level <= std::ssize(_levels.LevelList); }

bool LevelCatalogue::CanReplay(const std::vector<int>& order) const {
  return !order.empty() && std::ranges::all_of(order, [this](int level) { return Holds(level); });
}

void LevelCatalogue::KeepReplayable() {
  if (CanReplay(_levels.ReplayOrder)) return;
  _levels.ReplayOrder.resize(_levels.LevelList.size());
  std::iota(_levels.ReplayOrder.begin(), _levels.ReplayOrder.end(), 1);
}

void LevelCatalogue::AdoptFetchedList(int version, std::vector<std::string> levels) {
  if (!_isCached) _shippedLevels = std::exchange(_levels.LevelList, {});
  _isCached = true;
  _levels.Version = version;
  _levels.LevelList = std::move(levels);
  KeepReplayable();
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
  // An order of another type fails the whole reading, and so skips the set, too.
  std::optional<std::vector<int>> order;
  if (const auto value = flags.ValueOf(Constants::SHUFFLED_LEVELS_ORDER)) {
    order = ReadLevelNumbers(*value);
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
  // After the set, whose new levels the order may name.
  if (order) AdoptReplayOrder(std::move(*order));
}

void LevelCatalogue::AdoptReplayOrder(std::vector<int> order) {
  if (CanReplay(order)) {
    _levels.ReplayOrder = std::move(order);
    return;
  }
  const auto stray = std::ranges::find_if(order, [this](int level) { return !Holds(level); });
  _logger.Warn("The shuffled levels order from Quillet {0}, reverting to local defaults",
               order.empty() ? "is empty" : fmt::format("names level {0}, which is not in the list", *stray));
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
  std::vector<std::string> fetched;
  for (const std::string& name : chunkNames) {
    const auto chunk = chunks.ValueOf(name);
    if (!chunk) throw DataError("Failed to get level chunk " + name + " from Quillet");
    AppendChunk(*chunk, fetched);
  }
  if (fetched.empty()) throw DataError("The set holds no levels.");

  Preferences().SetString(kCacheKey, Json{{"Version", version}, {"Levels", fetched}}.dump());
  Preferences().SetInt(kLevelsVersionKey, version);
  AdoptFetchedList(version, std::move(fetched));
}

}  // namespace Tamsel
