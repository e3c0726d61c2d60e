/*
 * Keeps the open coverables in order, bottom first, and turns the steps of opening and closing
 * into notices for the one beneath. Each opening calls HandleBeforeOpen and then HandleAfterOpen,
 * and each closing HandleBeforeClose and then HandleAfterClose. The stack grows in the first of
 * these and shrinks in the last.
 */
#include "ui/popups/Coverables.h"

#include <algorithm>

namespace Tamsel {

bool CoverablesTracker::AnyActive() const { return std::ranges::any_of(_stack, &Entry::Get); }

bool CoverablesTracker::IsActive(const Entry& coverable) const {
  return std::ranges::count(_stack, coverable) > 0;
}

CoverablesTracker::Entry CoverablesTracker::GetCoverableUnder(const Entry& coverable) const {
  const auto found = std::ranges::find(_stack, coverable);
  // The bottom entry has nothing under it, and stepping back from the beginning would be invalid,
  // so it gets null like an unknown one.
  return found == _stack.end() || found == _stack.begin() ? nullptr : *std::prev(found);
}

void CoverablesTracker::Add(const Entry& coverable) {
  if (IsActive(coverable)) Refuse("Tried pushing a coverable that is already active");
  _stack.push_back(coverable);
}

void CoverablesTracker::Remove(const Entry& coverable) {
  if (std::erase(_stack, coverable) == 0) Refuse("Tried removing a coverable that is not active");
}

CoverablesTracker::Entry CoverablesTracker::RemoveTop() {
  if (_stack.empty()) Refuse("Tried popping a coverable when none was active.");
  const Entry top = _stack.back();
  _stack.pop_back();
  return top;
}

void CoverablesTracker::Refuse(const char* message) const {
  _logger.Error("{0}", message);
  throw InvalidOperationError(message);
}

void Coverables::HandleBeforeOpen(const Handle<ICoverable>& coverableToShow) {
  // The old top must be told before Add, after which the newcomer would be the top.
  if (const auto top = _tracker.PeekActive()) top->OnBeforeCover();
  _tracker.Add(coverableToShow);
}

void Coverables::HandleAfterOpen() {
  if (const auto covered = _tracker.PeekSecondFromTop()) covered->OnAfterCover();
}

void Coverables::HandleBeforeClose(const Handle<ICoverable>& coverableToClose) {
  const auto under = _tracker.GetCoverableUnder(coverableToClose);
  // With A, B and C stacked, closing C tells B. Closing B tells nobody, since C still covers A.
  if (under && under == _tracker.PeekSecondFromTop()) under->OnBeforeUncover();
}

void Coverables::HandleAfterClose(const Handle<ICoverable>& coverableClosed) {
  // Looked up before the removal, because afterwards the closed entry has no place to search from.
  const auto under = _tracker.GetCoverableUnder(coverableClosed);
  _tracker.Remove(coverableClosed);
  if (under && under == _tracker.PeekActive()) under->OnAfterUncover();
}

}  // namespace Tamsel
