/*
 * Drives all waiting from `Advance`: finished disk work first, then due timers, then polls. Timers
 * and polls finish task states, which resume the coroutines that await them. Coroutines enter the
 * map through `Track` and leave it when their frame is destroyed, so cancelling and dropping must
 * expect the map to change under them.
 */
#include "platform/base/Scheduler.h"

#include <algorithm>

namespace Ostrel {

namespace {
/// Keeps a wait of a whole number of frames from slipping by one through rounding.
constexpr double kToleranceSeconds = 1e-4;
}  // namespace

void Scheduler::Advance(float seconds) {
  _time += seconds;
  _deltaTime = seconds;
  _markedBusy = false;
  ++_frame;
  _disk.HandOver();

  // Collected before any is set, because a resumed coroutine may add timers. A loop that waits
  // zero seconds would otherwise be due again at once and never let the frame end.
  std::vector<Signal<>> due;
  while (!_timers.empty() && _timers.begin()->first <= _time + kToleranceSeconds) {
    due.push_back(_timers.begin()->second.due);
    _timers.erase(_timers.begin());
  }
  for (const auto& signal : due) signal.Set();
  RunPolls();
}

Task<> Scheduler::After(float seconds, Wait kind, CancellationToken token) {
  // Negative waits count as zero. Timers with equal times keep the order in which they were added.
  return _timers.emplace(_time + std::max(seconds, 0.f), Timer{{}, kind, std::move(token)})
      ->second.due.Wait();
}

Task<> Scheduler::When(std::function<bool()> condition) {
  if (condition()) return {};
  const auto met = std::make_shared<Detail::TaskState<void>>();
  _polls.push_back({met, std::move(condition)});
  return Task<>(met);
}

void Scheduler::RunPolls() {
  // The list is taken out first, since a condition or a resumed waiter may add polls while this
  // loop runs.
  for (auto& poll : std::exchange(_polls, {})) {
    const auto met = poll.met.lock();
    if (!met) continue;
    std::exception_ptr failure;
    try {
      if (!poll.condition()) {
        _polls.push_back(std::move(poll));
        continue;
      }
    } catch (...) {
      failure = std::current_exception();
    }
    met->Finish(failure);
  }
}

bool Scheduler::IsBusy() const {
  // A cancelled timer stays in the map until its time comes, so it must not count as work.
  return _markedBusy || _disk.HasWork() || std::ranges::any_of(_timers, [](const auto& entry) {
           return entry.second.kind == Wait::Busy && !entry.second.token.IsCancelled();
         });
}

void Scheduler::CancelWhere(const std::function<bool(const Object&)>& test) {
  // Tickets are gathered before anything resumes, because one resumed coroutine may end others. An
  // expired ticket marks a coroutine that has since moved on or gone.
  std::vector<std::weak_ptr<Detail::Coroutine*>> tickets;
  for (const auto& [id, coroutine] : _coroutines) {
    if (coroutine->_owner && test(*coroutine->_owner)) tickets.emplace_back(coroutine->_ticket);
  }
  for (const auto& ticket : tickets) {
    if (ticket.expired()) continue;
    Detail::Coroutine* coroutine = *ticket.lock();
    coroutine->_ticket.reset();
    coroutine->_waitCancelled = true;
    coroutine->_handle.resume();
  }
}

void Scheduler::DropAll() {
  // Destroying a frame removes its entry through `Forget` and may take other coroutines with it,
  // so the newest is looked up afresh each time.
  while (!_coroutines.empty()) {
    // Destructors in a dropped frame may set signals; without tickets those resume nothing.
    for (const auto& [id, coroutine] : _coroutines) coroutine->_ticket.reset();
    _coroutines.rbegin()->second->_handle.destroy();
  }
  _timers.clear();
  _polls.clear();
}

void Scheduler::Track(Detail::Coroutine& coroutine) {
  coroutine._scheduler = this;
  // Ids only grow, so the end is the right hint and the last entry is the newest.
  coroutine._id = ++_lastId;
  _coroutines.emplace_hint(_coroutines.end(), coroutine._id, &coroutine);
}

}  // namespace Ostrel
