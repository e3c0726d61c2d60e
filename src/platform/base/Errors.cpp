/*
 * Looks inside a stored exception by rethrowing it and catching it by type, as an `exception_ptr`
 * cannot be inspected directly.
 */
#include "platform/base/Errors.h"

namespace Ostrel {

std::string Describe(const std::exception_ptr& error) {
  if (!error) return "";
  try {
    std::rethrow_exception(error);
  } catch (const Error& failure) {
    // Caught before `std::exception`, its base, or the inner errors would be lost. "Load failed"
    // around "Disk full" gives "Load failed: Disk full".
    return failure.Inner() ? std::string(failure.what()) + ": " + Describe(failure.Inner()) : failure.what();
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (const OperationCancelled&) {
    return "The operation was cancelled.";
  } catch (...) {
    return "Unknown error.";
  }
}

std::exception_ptr InnerOf(const std::exception_ptr& error) {
  if (!error) return nullptr;
  try {
    std::rethrow_exception(error);
  } catch (const Error& failure) {
    return failure.Inner();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace Ostrel
