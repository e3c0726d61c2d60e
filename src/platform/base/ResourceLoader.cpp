/*
 * Finds the assets folder from the running program's own location, and reads or lists the files
 * below it. Reading goes through `TryReadText`, which tells an absent file from an unreadable one;
 * `ReadText` turns absence into an error too. The folder is chosen once, on first use.
 */
#include "platform/base/ResourceLoader.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/base/Errors.h"

namespace Ostrel::ResourceLoader {

namespace {
namespace fs = std::filesystem;

const fs::path& Root() {
  static const fs::path root = [] {
    // The link names the executable, so the working directory does not matter. A program in
    // /usr/bin with no assets folder beside it gets /usr/share/games/marvello.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(folder / "assets") ? folder / "assets" : folder.parent_path() / "share/games/marvello";
  }();
  return root;
}
}  // namespace

std::string PathOf(std::string_view asset) { return Root() / asset; }

std::optional<std::string> TryReadText(std::string_view asset) {
  const int file = open(PathOf(asset).c_str(), O_RDONLY | O_CLOEXEC);
  // ENOTDIR means that a file stands where the path needs a folder, so the asset is absent as
  // well.
  if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  const auto fail = [&](std::string_view action) {
    // Saved first, because `close` may overwrite errno.
    const int reason = errno;
    if (file >= 0) close(file);
    throw DataError(
        fmt::format("The asset {} cannot be {}: {}", asset, action, std::generic_category().message(reason)));
  };
  if (file < 0) fail("opened");
  std::string text;
  std::array<char, size_t{64} * 1024> chunk{};
  for (;;) {
    const ssize_t read = ::read(file, chunk.data(), chunk.size());
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) fail("read");
    if (read == 0) break;
    text.append(chunk.data(), static_cast<size_t>(read));
  }
  close(file);
  return text;
}

std::string ReadText(std::string_view asset) {
  auto text = TryReadText(asset);
  if (!text) throw DataError(fmt::format("The asset {} is missing.", asset));
  return std::move(*text);
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> assets;
  std::error_code missingFolder;
  // The error code turns a folder that cannot be opened into an empty list instead of an
  // exception.
  for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, missingFolder)) {
    if (entry.is_regular_file()) assets.push_back(entry.path().lexically_relative(Root()));
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(assets);
  return assets;
}

}  // namespace Ostrel::ResourceLoader
