// What the fuzz targets share: one quiet run of the game for their readers, and the checks of their promises.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

#include "platform/backend/transport/IBackendTransport.h"
#include "platform/base/Json.h"
#include "support/TestRuntime.h"

namespace Ostrel::Fuzz {

inline std::string_view TextOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Ends the run as a crash would, so that the fuzzer keeps the input.
[[noreturn]] inline void Broken(std::string_view promise) {
  std::fprintf(stderr, "A reader broke its promise: %.*s\n", static_cast<int>(promise.size()),
               promise.data());
  std::abort();
}

inline void Expect(bool holds, std::string_view promise) {
  if (!holds) Broken(promise);
}

/// Damages `bytes` as `patches` say, for a reader of a file that the game wrote itself: each patch is a
/// 4-byte offset into `bytes` (modulo its size), a length byte, and the bytes that overwrite what lies there.
inline void Patch(std::string& bytes, std::string_view patches) {
  constexpr size_t kHead = 5;
  while (patches.size() > kHead && !bytes.empty()) {
    uint32_t offset = 0;
    for (size_t i = 0; i < 4; ++i) offset = (offset << 8) | static_cast<unsigned char>(patches[i]);
    const size_t at = offset % bytes.size();
    const size_t length = std::min({static_cast<size_t>(static_cast<unsigned char>(patches[4])),
                                    patches.size() - kHead, bytes.size() - at});
    bytes.replace(at, length, patches.substr(kHead, length));
    patches.remove_prefix(kHead + length);
  }
}

/// One for the whole run, since starting one costs more than most inputs. `Begin` forgets the last input's
/// log.
struct Run {
  static Run& Current() {
    static Run run;
    return run;
  }

  void Begin() {
    log.infos.clear();
    log.warnings.clear();
    log.errors.clear();
  }

  /// Closes the device's storage, and opens it again on these preferences.
  void ReopenStorage(std::string_view preferences) {
    storage.reset();
    // Each damaged input would otherwise lie beside the next, which would then be kept under a later name.
    for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) {
      if (file.path().filename().string().find(".damaged") != std::string::npos)
        std::filesystem::remove(file.path());
    }
    std::ofstream(dataDir.Path() + "/preferences.jsonl", std::ios::binary | std::ios::trunc) << preferences;
    storage.emplace(dataDir.Path());
  }
  void ReopenStorage() {
    storage.reset();
    storage.emplace(dataDir.Path());
  }

  /// Runs frames until `task` ends, and breaks the promise that it ends when it takes too long.
  void Finish(const Task<>& task) {
    for (int frame = 0; !task.IsDone(); ++frame) {
      if (frame == 600) Broken("a reader ends within ten seconds of game time");
      runtime.Tasks().Disk().WaitUntilIdle();
      clock.Advance(std::chrono::duration<double>(TestRuntime::kFrameSeconds));
      runtime.Tasks().Advance(TestRuntime::kFrameSeconds);
    }
  }

  TempDir dataDir;
  ManualClock clock{*ParseUtc("2027-01-04T12:00:00Z")};
  RecordingLogger log;
  Runtime runtime{clock, log, 1};
  std::optional<DeviceStorage> storage{std::in_place, dataDir.Path()};
};

/// A backend whose flags hold the values that a test gives them. Any flag that it names not has `otherValue`.
class FlagsBackend : public IBackendTransport {
 public:
  Task<std::string> SendAsync(BackendRequest request) override;
  bool IsReachable() const override { return true; }

  /// A flag that is missing here has no value.
  std::map<std::string, std::string, std::less<>> values;
  std::optional<std::string> otherValue;
};

inline Task<std::string> FlagsBackend::SendAsync(BackendRequest request) {
  Json flags = Json::array();
  for (const Json& name : Json::parse(request.Arguments).value("Names", Json::array())) {
    const auto named = values.find(name.get<std::string>());
    const auto value = named != values.end() ? std::optional(named->second) : otherValue;
    flags.push_back({{"Name", name}, {"Value", value ? Json(*value) : Json()}});
  }
  co_return Json{{"Result", flags}, {"State", nullptr}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Ostrel::Fuzz
