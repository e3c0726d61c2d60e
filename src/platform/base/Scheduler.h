// Game time: resumes the tasks that wait for it, and knows every coroutine under way.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/base/DiskWorker.h"
#include "platform/base/Task.h"

namespace Ostrel {

class Scheduler {
 public:
  /// Whether a wait is work in progress, or only marks time while the game waits for the player.
  enum class Wait { Busy, Idle };

  ~Scheduler() { DropAll(); }

  /// Starts a frame that is `seconds` long: takes what the disk worker finished, then resumes what is due in
  /// order of time.
  void Advance(float seconds);

  double Time() const { return _time; }
  float DeltaTime() const { return _deltaTime; }
  uint64_t Frame() const { return _frame; }

  Task<> After(float seconds, Wait kind, CancellationToken token = {});
  Task<> When(std::function<bool()> condition);

  /// Says that something which will end by itself moved in this frame, such as a gliding list.
  void MarkBusy() { _markedBusy = true; }
  /// False when nothing more will happen until the player acts, idle waits aside.
  bool IsBusy() const;

  /// Ends the pending wait of each coroutine whose owner passes the test with `OperationCancelled`.
  void CancelWhere(const std::function<bool(const Object& owner)>& test);

  /// Frees every suspended coroutine without resuming it: the first step of stopping the game.
  void DropAll();

  size_t TaskCount() const { return _coroutines.size(); }

  /// Where the work that waits for the disk runs, off the frame.
  DiskWorker& Disk() { return _disk; }

 private:
  friend class Detail::Coroutine;

  struct Timer {
    Signal<> due;
    Wait kind;
    CancellationToken token;
  };
  struct Poll {
    /// Weak, because the condition's captures are only safe while somebody still holds the task.
    std::weak_ptr<Detail::TaskState<void>> met;
    std::function<bool()> condition;
  };

  void Track(Detail::Coroutine& coroutine);
  void Forget(const Detail::Coroutine& coroutine) { _coroutines.erase(coroutine._id); }
  void RunPolls();

  /// First, so that it is stopped last, after every coroutine that may wait for it is gone.
  DiskWorker _disk;
  double _time = 0;
  float _deltaTime = 0;
  uint64_t _frame = 0;
  bool _markedBusy = false;
  std::multimap<double, Timer> _timers;
  std::vector<Poll> _polls;
  std::map<uint64_t, Detail::Coroutine*> _coroutines;
  uint64_t _lastId = 0;
};

}  // namespace Ostrel
