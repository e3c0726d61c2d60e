#include "platform/base/ResourceLoader.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Errors.h"

namespace Ostrel::ResourceLoader {

namespace {
namespace fs = std::filesystem;

const fs::path& Root() {
  static const fs::path root = [] {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(folder / "assets") ? folder / "assets" : folder.parent_path() / "share/games/marvello";
  }();
  return root;
}
}  // namespace

std::string PathOf(std::string_view asset) { return Root() / asset; }

std::optional<std::string> TryReadText(std::string_view asset) {
  std::ifstream file(PathOf(asset), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::string ReadText(std::string_view asset) {
  auto text = TryReadText(asset);
  if (!text) throw DataError(fmt::format("The asset {} is missing.", asset));
  return std::move(*text);
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> assets;
  std::error_code missingFolder;
  for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, missingFolder)) {
    if (entry.is_regular_file()) assets.push_back(entry.path().lexically_relative(Root()));
  }
  std::ranges::sort(assets);
  return assets;
}

}  // namespace Ostrel::ResourceLoader
