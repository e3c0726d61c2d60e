// A stack of things that lie on top of each other, which tells each when it is covered or uncovered.
#pragma once

#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Object.h"

namespace Tamsel {

class ICoverable {
 public:
  virtual ~ICoverable() = default;
  virtual void OnBeforeCover() {}
  virtual void OnAfterCover() {}
  virtual void OnBeforeUncover() {}
  virtual void OnAfterUncover() {}
};

/// Misuse is logged and then throws `InvalidOperationError`.
class CoverablesTracker {
 public:
  using Entry = Handle<ICoverable>;

  explicit CoverablesTracker(IAppLogger& logger) : _logger(logger) {}

  /// Bottom first.
  size_t Count() const { return _stack.size(); }
  /// One that was destroyed without being closed covers nothing.
  bool AnyActive() const;
  bool IsActive(const Entry& coverable) const;

  // These are null when there is no such coverable.
  Entry PeekActive() const { return Count() > 0 ? _stack.back() : nullptr; }
  Entry PeekSecondFromTop() const { return Count() > 1 ? _stack[Count() - 2] : nullptr; }
  Entry GetCoverableUnder(const Entry& coverable) const;

  void Add(const Entry& coverable);
  void Remove(const Entry& coverable);
  /// Kept with the rest of the stack's interface, though the game calls it nowhere.
  Entry RemoveTop();

 private:
  [[noreturn]] void Refuse(const char* message) const;

  IAppLogger& _logger;
  std::vector<Entry> _stack;
};

/// Only the coverable directly under the top is ever told anything.
class Coverables {
 public:
  explicit Coverables(IAppLogger& logger) : _tracker(logger) {}

  void HandleBeforeOpen(const Handle<ICoverable>& coverableToShow);
  void HandleAfterOpen();
  void HandleBeforeClose(const Handle<ICoverable>& coverableToClose);
  void HandleAfterClose(const Handle<ICoverable>& coverableClosed);

  const CoverablesTracker& Tracker() const { return _tracker; }

 private:
  CoverablesTracker _tracker;
};

}  // namespace Tamsel
