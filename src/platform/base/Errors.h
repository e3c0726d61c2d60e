// The error types that every layer throws, and helpers for errors held as `std::exception_ptr`.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/base/Namespaces.h"

namespace Ostrel {

/// A failure, optionally wrapping the one that caused it.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), _inner(std::move(inner)) {}

  std::exception_ptr Inner() const { return _inner; }

 private:
  std::exception_ptr _inner;
};

struct ArgumentError : Error {
  using Error::Error;
};

struct InvalidOperationError : Error {
  using Error::Error;
};

/// A file or a remote value that does not have the form it should.
struct DataError : Error {
  using Error::Error;
};

/// Ends a cancelled wait. It is no failure, so it is no `std::exception`: handlers that log failures let
/// it pass, and a task that ends with it logs nothing.
struct OperationCancelled {};

/// The error's message, followed by those of its inner errors.
std::string Describe(const std::exception_ptr& error);

/// The error's inner error, or null.
std::exception_ptr InnerOf(const std::exception_ptr& error);

template <class E>
bool Is(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const E&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace Ostrel
