/*
 * Assembles the list of level texts from the chunks shipped with the game, the set cached in the
 * preferences, or a newer set announced by live-operations flags. LoadLocalLevelsData comes first,
 * because GetLevelsLiveOpsData compares the announced version with that of the list in use and
 * checks the replay order against its levels. Shipped files are read past their faults, with an
 * empty text for a lost level, while a fetched set that lacks a chunk is refused. Whenever the
 * list changes, KeepReplayable runs after it, so that the replay order fits.
 */
#include "play/catalogue/LevelCatalogue.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/JsonMembers.h"
#include "platform/backend/services/LiveOpsService.h"
#include "platform/base/ResourceLoader.h"
#include "platform/storage/PreferencesStore.h"

namespace Tamsel {
namespace {

/// One value holds the whole set, so a kill leaves no half of it, and no remote name becomes a key.
constexpr char kCacheKey[] = "LevelsCache";
/// Far more than the build packs into one, and few enough to make room for, whatever a damaged index says.
constexpr int kMostLevelsInAChunk = 10000;

void AppendChunk(std::string_view chunk, std::vector<std::string>& levels) {
  for (const Json& level : ParseObject(chunk)) levels.push_back(level.get<std::string>());
}

/// The level texts of a chunk up to its first fault, which it names; none when it reads whole.
struct ChunkPrefix {
  std::vector<std::string> Levels;
  std::string Fault;
};

// Collects the levels from the parser's callback rather than from the finished document, because a
// syntax error throws and would take the whole document with it. Texts read before the fault stay
// in `read`.
ChunkPrefix ReadChunkPrefix(std::string_view chunk) {
  ChunkPrefix read;
  constexpr int kMemberDepth = 1;
  const auto takeLevel = [&read](int depth, Json::parse_event_t event, Json& value) {
    // Without this, the strings of a top-level array such as ["a", "b"] would also arrive at depth
    // 1 and pass for members.
    if (depth == 0 && event == Json::parse_event_t::array_start)
      throw DataError("A JSON object was expected.");
    if (depth != kMemberDepth || event != Json::parse_event_t::value) return true;
    if (!value.is_string()) throw DataError("A member is no level text.");
    read.Levels.push_back(value.get<std::string>());
    // Kept here, so the document need not keep it as well.
    return false;
  };
  try {
    if (!Json::parse(chunk, takeLevel).is_object()) read.Fault = "A JSON object was expected.";
  } catch (const std::exception& error) {
    read.Fault = error.what();
  }
  return read;
}

/// Appends the `count` levels of the chunk `name` of `folder`, each that cannot be read as an empty text, and
/// tells of those.
void AppendShippedChunk(const std::string& folder, const std::string& name, int count, LevelSet& set) {
  const std::string asset = folder + "/" + name;
  ChunkPrefix read;
  try {
    read = ReadChunkPrefix(ResourceLoader::ReadText(asset));
  } catch (const DataError& error) {
    read.Fault = error.what();
  }
  if (read.Fault.empty() && std::ssize(read.Levels) != count)
    read.Fault = fmt::format("It holds {0} levels, and the index says {1}.", read.Levels.size(), count);
  const int first = static_cast<int>(set.LevelList.size()) + 1;
  // Pads a short chunk with empty texts and cuts a long one, so that the list grows by exactly
  // `count` and the next chunk starts at its proper number.
  read.Levels.resize(count);
  set.LevelList.insert(set.LevelList.end(), read.Levels.begin(), read.Levels.end());
  if (read.Fault.empty()) return;
  // The search starts at this chunk, so that a level lost from an earlier one is not found again.
  // With 100 levels before it, a count of 50 and 20 texts read, `first` is 101 and the lost range
  // becomes 121 to 150.
  const auto lost = std::ranges::find(set.LevelList.begin() + first - 1, set.LevelList.end(), "");
  DamagedLevelFile& damaged = set.Damaged.emplace_back(ResourceLoader::PathOf(asset), read.Fault);
  if (lost == set.LevelList.end()) return;
  damaged.FirstLevel = static_cast<int>(lost - set.LevelList.begin()) + 1;
  damaged.LastLevel = static_cast<int>(set.LevelList.size());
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

LevelSet LevelSet::ReadShippedFrom(const std::string& folder) {
  const std::string indexAsset = folder + "/LevelChunksSO.json";
  LevelSet set;
  std::vector<std::string> chunks;
  std::vector<int> counts;
  try {
    const Json index = ParseObject(ResourceLoader::ReadText(indexAsset));
    set.Version = index.at("Version").get<int>();
    set.ReplayOrder = index.at("ShuffledLevels").get<std::vector<int>>();
    chunks = index.at("Chunks").get<std::vector<std::string>>();
    counts = index.at("LevelCounts").get<std::vector<int>>();
    // The count later sets the size of the chunk's list of texts, where a negative one would
    // convert to an enormous size.
    const auto isCount = [](int count) { return count >= 0 && count <= kMostLevelsInAChunk; };
    if (counts.size() != chunks.size() || !std::ranges::all_of(counts, isCount))
      throw DataError("The counts of levels do not match the chunks.");
  } catch (const std::exception& error) {
    // A new set, since `set` may already hold the version or the order of the damaged index.
    return {.Damaged = {{ResourceLoader::PathOf(indexAsset), error.what()}}};
  }
  for (size_t chunk = 0; chunk < chunks.size(); ++chunk)
    AppendShippedChunk(folder, chunks[chunk], counts[chunk], set);
  return set;
}

void LevelCatalogue::LoadLocalLevelsData(LevelSet shipped) {
  _levels = std::move(shipped);
  // Equal versions favour the cache: with 7 shipped, a cached 7 is used and a cached 6 is not. The
  // cached set brings no replay order, so the shipped one stays if the cached list can replay it.
  if (auto cached = ReadCache(); cached && cached->Version >= _levels.Version) {
    AdoptFetchedList(cached->Version, std::move(cached->LevelList));
  } else {
    KeepReplayable();
  }
}

const std::string* LevelCatalogue::ShippedCopyOf(int level) const {
  if (level < 1 || level > std::ssize(_shippedLevels) || _shippedLevels[level - 1].empty()) return nullptr;
  return &_shippedLevels[level - 1];
}

bool LevelCatalogue::Holds(int level) const {
  return level >= 1 && level <= std::ssize(_levels.LevelList) && !_levels.LevelList[level - 1].empty();
}

bool LevelCatalogue::CanReplay(const std::vector<int>& order) const {
  return !order.empty() && std::ranges::all_of(order, [this](int level) { return Holds(level); });
}

// Replaces an unfit order as a whole instead of dropping its bad entries. For a list of four whose
// second text is empty, the order {3, 5} becomes {1, 3, 4}.
void LevelCatalogue::KeepReplayable() {
  if (CanReplay(_levels.ReplayOrder)) return;
  _levels.ReplayOrder.clear();
  for (int level = 1; level <= std::ssize(_levels.LevelList); ++level) {
    if (Holds(level)) _levels.ReplayOrder.push_back(level);
  }
}

void LevelCatalogue::AdoptFetchedList(int version, std::vector<std::string> levels) {
  // Only the first adoption moves the game's own list aside. On a later one `_levels` holds a
  // cached or fetched list, which would overwrite the shipped copies.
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

  // A failure of the set is caught separately, so that the order is still tried against the list
  // that stayed in use.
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
  // For an empty order this is the end iterator, so the message tests for emptiness before it
  // dereferences.
  const auto stray = std::ranges::find_if(order, [this](int level) { return !Holds(level); });
  _logger.Warn("The shuffled levels order from Quillet {0}, reverting to local defaults",
               order.empty() ? "is empty" : fmt::format("names level {0}, which is not in the list", *stray));
}

Task<> LevelCatalogue::LoadLevelsFromLiveOps(std::string record) {
  const Json announced = ParseObject(record);
  const int version = announced.value("Version", 0);
  // Stored before the check below, which reads it. With build 120 and a minimum of 130 nothing is
  // fetched, and the list in use stays.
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
  // Goes by the announced names, not by the answer, because the order of the chunks decides the
  // level numbers.
  for (const std::string& name : chunkNames) {
    const auto chunk = chunks.ValueOf(name);
    if (!chunk) throw DataError("Failed to get level chunk " + name + " from Quillet");
    AppendChunk(*chunk, fetched);
  }
  if (fetched.empty()) throw DataError("The set holds no levels.");

  // Reached only once each chunk has been read, so a failed download leaves the cache and the list
  // as they were. The text is built before `fetched` is moved away below.
  Preferences().SetString(kCacheKey, Json{{"Version", version}, {"Levels", fetched}}.dump());
  Preferences().SetInt(kLevelsVersionKey, version);
  AdoptFetchedList(version, std::move(fetched));
}

}  // namespace Tamsel
