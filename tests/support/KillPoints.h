// Keeps what a kill of the game at each call that changes a folder would leave of it: every file as written
// so far, since a kill loses nothing that the system was given. A kill comes just before the call.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/TestDisk.h"

namespace Ostrel {

class KillPoints : TestDisk {
 public:
  /// Watches `folder`, keeping nothing until `Arm`. One test disk at a time.
  explicit KillPoints(std::string folder);
  KillPoints(const KillPoints&) = delete;
  ~KillPoints() override { Stop(); }

  /// From now on, each call is a point where a kill may come. The calls between which nothing changed are
  /// one point, since a kill before any of them leaves the same.
  void Arm();
  /// No call from now on is a point.
  void Disarm();
  size_t Points() const;
  /// Writes into the empty `folder` what a kill at `point` would have left of the watched one.
  void Leave(size_t point, const std::string& folder) const;
  /// The calls that `point` comes before, as "sync level.record, write preferences.jsonl".
  std::string CallsAt(size_t point) const;

  int Before(DiskCall call, const std::string& path) override;

 private:
  using Files = std::map<std::string, std::shared_ptr<const std::string>>;
  struct Point {
    std::string call;
    Files files;
  };

  std::string _folder;
  mutable std::mutex _mutex;
  bool _armed = false;
  std::vector<Point> _points;
  /// The file of the last call, whose change the next point sees.
  std::set<std::string> _touched;
};

}  // namespace Ostrel
