#include "support/KillPoints.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Ostrel {

namespace {
namespace fs = std::filesystem;
}  // namespace

KillPoints::KillPoints(std::string folder) : _folder(fs::absolute(folder).lexically_normal().string()) {
  Start();
}

void KillPoints::Arm() {
  const std::lock_guard lock(_mutex);
  _armed = true;
}

void KillPoints::Disarm() {
  const std::lock_guard lock(_mutex);
  _armed = false;
}

size_t KillPoints::Points() const {
  const std::lock_guard lock(_mutex);
  return _points.size();
}

int KillPoints::Before(DiskCall call, const std::string& path) {
  const std::string relative = fs::absolute(path).lexically_normal().lexically_relative(_folder).string();
  const std::lock_guard lock(_mutex);
  if (!_armed || relative.empty() || relative.starts_with("..")) return 0;
  const Files* last = _points.empty() ? nullptr : &_points.back().files;
  Point point{std::string(DiskCallName(call)) + " " + relative, {}};
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(_folder, missing)) {
    if (!entry.is_regular_file() || entry.is_symlink()) continue;
    const std::string name = entry.path().lexically_relative(_folder).string();
    // Only a call changes a file, so one that no call has touched since is as it was; but the saved game's
    // index of its log is shared memory, which changes without one.
    const auto before = last ? last->find(name) : Files::const_iterator();
    if (last && before != last->end() && !_touched.contains(name) && !name.ends_with("-shm")) {
      point.files[name] = before->second;
      continue;
    }
    std::ostringstream read;
    read << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    std::string contents = std::move(read).str();
    point.files[name] = last && before != last->end() && *before->second == contents
                            ? before->second
                            : std::make_shared<const std::string>(std::move(contents));
  }
  _touched = {relative};
  // A kill before a call that follows one which changed nothing leaves the same as before that one.
  if (last && point.files == *last) {
    _points.back().call += ", " + point.call;
  } else {
    _points.push_back(std::move(point));
  }
  return 0;
}

void KillPoints::Leave(size_t point, const std::string& folder) const {
  const std::lock_guard lock(_mutex);
  for (const auto& [name, contents] : _points.at(point).files) {
    const fs::path target = fs::path(folder) / name;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << *contents;
  }
}

std::string KillPoints::CallsAt(size_t point) const {
  const std::lock_guard lock(_mutex);
  return _points.at(point).call;
}

}  // namespace Ostrel
