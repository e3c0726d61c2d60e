#include "platform/backend/server/EnergyMeter.h"

#include <algorithm>

#include "platform/base/Json.h"

namespace Ostrel {

EnergyMeter::EnergyMeter(const Call& call, std::string id)
    : _call(call), _id(std::move(id)), _definition(RequireDefined(call.Content().Energies(), _id)) {
  const Json stored = call.Load("energy/" + _id);
  _count = stored.value("Count", int64_t{_definition.Max});
  _waitingSinceSec = stored.value("WaitingSinceSec", int64_t{0});
  // Earlier versions wrote 0 for none, so an end at the first second of 1970 is none as well.
  if (const auto until = stored.value("InfiniteUntilSec", int64_t{0}); until != 0) _infiniteUntilSec = until;
  if (const auto seen = stored.find("SeenSec"); seen != stored.end() && seen->is_number_integer())
    FollowClockBack(seen->get<int64_t>());
  Refill();
  // Saved at once, so that a clock set back takes away nothing that the player has seen.
  Save();
}

/// A clock set back since the last call moves the times kept with it, so that the wait and the infinite time
/// that were left stay as long as they were: turning the clock back gives nothing and takes nothing.
void EnergyMeter::FollowClockBack(int64_t seenSec) {
  int64_t backSec = 0;
  if (__builtin_sub_overflow(seenSec, _call.NowSec(), &backSec) || backSec <= 0) return;
  const auto moveBack = [backSec](int64_t sec) {
    return sec < INT64_MIN + backSec ? INT64_MIN : sec - backSec;
  };
  if (!IsFull()) _waitingSinceSec = moveBack(_waitingSinceSec);
  if (_infiniteUntilSec) _infiniteUntilSec = moveBack(*_infiniteUntilSec);
}

void EnergyMeter::Refill() {
  // A row saved before the clock was followed back cannot say how far it went, so the wait starts anew.
  if (IsFull() || _waitingSinceSec > _call.NowSec()) _waitingSinceSec = _call.NowSec();
  const int64_t units = (_call.NowSec() - _waitingSinceSec) / _definition.RefillSec;
  _count = std::min<int64_t>(_count + units, _definition.Max);
  _waitingSinceSec = IsFull() ? _call.NowSec() : _waitingSinceSec + units * _definition.RefillSec;
}

EnergyRecord EnergyMeter::Record() const {
  EnergyRecord record{.Id = _id,
                      .Current = static_cast<int>(IsInfinite() ? std::max<int64_t>(_count, 1) : _count),
                      .Max = _definition.Max,
                      .CurrentTimeSec = _call.NowSec()};
  if (!IsFull()) {
    record.NextRefillTimeSec = _waitingSinceSec + _definition.RefillSec;
    record.MaxRefillTimeSec = _waitingSinceSec + (_definition.Max - _count) * _definition.RefillSec;
  }
  if (IsInfinite()) record.Modifiers.push_back({kInfiniteOperator, *_infiniteUntilSec});
  return record;
}

void EnergyMeter::Add(int64_t amount) {
  _count = std::min<int64_t>(CheckedSum(_count, amount), _definition.Max);
  Save();
}

void EnergyMeter::Spend(int64_t amount) {
  Require(amount > 0, Refusal::InvalidArgument, "The amount to spend must be positive.");
  if (IsInfinite()) return;
  Require(amount <= _count, Refusal::FailedPrecondition, "There are not enough " + _id + ".");
  _count -= amount;
  Save();
}

void EnergyMeter::Set(int64_t count) {
  Require(count >= 0 && count <= _definition.Max, Refusal::InvalidArgument, "That count is out of range.");
  _count = count;
  _waitingSinceSec = _call.NowSec();
  Save();
}

void EnergyMeter::ExtendInfinite(int64_t durationSec) {
  _infiniteUntilSec = CheckedSum(IsInfinite() ? *_infiniteUntilSec : _call.NowSec(), durationSec);
  Save();
}

void EnergyMeter::Save() const {
  Json row{
      {"Count", _count}, {"WaitingSinceSec", IsFull() ? 0 : _waitingSinceSec}, {"SeenSec", _call.NowSec()}};
  if (IsInfinite()) row["InfiniteUntilSec"] = *_infiniteUntilSec;
  _call.Save("energy/" + _id, row);
}

}  // namespace Ostrel
