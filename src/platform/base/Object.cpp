/*
 * Cancels an object's tasks by comparing owners by address, and holds the throw that `Handle`
 * shares.
 */
#include "platform/base/Object.h"

#include "platform/base/Runtime.h"

namespace Ostrel {

void Object::CancelTasks() const {
  Runtime::Current().Tasks().CancelWhere([this](const Object& owner) { return &owner == this; });
}

void ThrowDeadHandle() { throw InvalidOperationError("Used an object that is missing or was destroyed."); }

}  // namespace Ostrel
