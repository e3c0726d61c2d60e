/*
 * Turns libsodium's random bytes and hashes into hexadecimal text, from which seeds and ids are
 * cut.
 */
#include "platform/backend/Digests.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <vector>

#include "platform/base/Errors.h"

namespace Ostrel {

namespace {
void StartSodium() {
  // Calling this before each use is fine: sodium_init returns 1 when it has already run, and only
  // a negative result is a failure.
  if (sodium_init() < 0) throw Error("The cryptography library could not start.");
}
}  // namespace

std::string RandomHex(size_t bytes) {
  StartSodium();
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return fmt::format("{:02x}", fmt::join(random, ""));
}

std::string HashHex(std::string_view text) {
  StartSodium();
  std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                     text.size(), nullptr, 0);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

// 16 digits of 4 bits fill the 64 bits exactly.
uint64_t SeedOf(std::string_view text) { return std::stoull(HashHex(text).substr(0, 16), nullptr, 16); }

std::string UuidOf(std::string_view text) {
  std::string id = HashHex(text);
  // Each position counts the dashes already inserted, so the order matters: 32 digits become
  // 8-4-4-4-12.
  for (const size_t position : {8, 13, 18, 23}) id.insert(position, "-");
  return id;
}

}  // namespace Ostrel
