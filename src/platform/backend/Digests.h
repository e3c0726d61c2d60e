// Secrets and hashes for tokens and ids.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Namespaces.h"

namespace Ostrel {

/// Bytes that nobody can predict, in hexadecimal.
std::string RandomHex(size_t bytes);

/// A cryptographic hash of `text`, as 32 hexadecimal digits.
std::string HashHex(std::string_view text);

/// A seed that `text` gives on every machine.
uint64_t SeedOf(std::string_view text);

/// An id in the form of a UUID that `text` gives on every machine.
std::string UuidOf(std::string_view text);

}  // namespace Ostrel
