// One of the caller's energies, refilled up to the time of the call. Every change is saved.
#pragma once

#include <optional>

#include "platform/backend/records/EnergyRecord.h"
#include "platform/backend/server/Call.h"

namespace Ostrel {

class EnergyMeter {
 public:
  EnergyMeter(const Call& call, std::string id);

  EnergyRecord Record() const;

  /// Stops at the maximum.
  void Add(int64_t amount);
  /// Free while the energy is infinite; refuses to go below zero.
  void Spend(int64_t amount);
  /// Also starts the wait for the next unit anew.
  void Set(int64_t count);
  /// Makes the energy infinite for that long, or for that much longer.
  void ExtendInfinite(int64_t durationSec);

 private:
  bool IsInfinite() const { return _infiniteUntilSec && *_infiniteUntilSec > _call.NowSec(); }
  bool IsFull() const { return _count >= _definition.Max; }
  void FollowClockBack(int64_t seenSec);
  void Refill();
  void Save() const;

  const Call& _call;
  std::string _id;
  const EnergyDefinition& _definition;
  int64_t _count;
  /// When the wait for the next unit began.
  int64_t _waitingSinceSec;
  /// None while no infinite time is kept: any number, 0 among them, is a time, for a clock may stand before
  /// 1970.
  std::optional<int64_t> _infiniteUntilSec;
};

}  // namespace Ostrel
