/*
 * Encrypts each value with libsodium's XChaCha20-Poly1305 and keeps it as hex text in a
 * `PreferencesStore`, while the one key lies in a file beside it. Construction loads the key first
 * and then tries to open every stored value, so that what does not open is moved out before the
 * store is used. `Set` makes a key when there is no usable one.
 */
#include "platform/storage/ProtectedStorage.h"

#include <sodium.h>

#include <algorithm>

#include "platform/base/Errors.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

namespace Ostrel {

namespace {
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// A sealed value is nonce, ciphertext and tag in one string, 24 + 16 bytes longer than the value:
// 5 bytes seal to 45, or 90 hex digits.
constexpr size_t kOverheadBytes = kNonceBytes + crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string ToHex(std::string_view bytes) {
  std::string hex(bytes.size() * 2, '\0');
  sodium_bin2hex(hex.data(), hex.size() + 1, Bytes(bytes), bytes.size());
  return hex;
}

// Empty when a digit is left over or a character is not hex: without an end pointer the call fails
// unless it takes the whole text. `Get` refuses the result as too short.
std::string FromHex(std::string_view hex) {
  std::string bytes(hex.size() / 2, '\0');
  if (sodium_hex2bin(Buffer(bytes), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0)
    return {};
  return bytes;
}
}  // namespace

ProtectedStorage::ProtectedStorage(const std::string& folder)
    : _keyPath(folder + "/protected.key"),
      _sealedPath(folder + "/protected.jsonl"),
      _sealed(_sealedPath),
      _keyFile(_keyPath) {
  if (sodium_init() < 0) throw Error("Could not start the encryption library.");
  if (const auto key = Files::TryRead(_keyPath)) {
    // No key that was made is all zeros, but a file that lost its blocks is.
    if (key->size() == kKeyBytes && std::ranges::any_of(*key, [](char byte) { return byte != 0; }))
      _key = *key;
    else
      Files::SetAside(_keyPath);
  }
  SetAsideWhatCannotBeOpened();
}

void ProtectedStorage::SetAsideWhatCannotBeOpened() {
  const std::vector<std::string> names = _sealed.Keys();
  std::vector<std::pair<std::string, std::string>> opened;
  for (const std::string& name : names) {
    if (auto value = Get(name)) opened.emplace_back(name, std::move(*value));
  }
  if (opened.size() == names.size()) return;

  EngineLog().Warn("[Storage] {} of the {} protected values cannot be opened.", names.size() - opened.size(),
                   names.size());
  // Moved away before `DeleteAll`, whose rewrite goes to the same path and would replace the
  // values that do not open.
  Files::SetAside(_sealedPath);
  // When none opens, the key is at fault.
  if (opened.empty() && !_key.empty()) {
    Files::SetAside(_keyPath);
    _key.clear();
  }
  _sealed.DeleteAll();
  for (const auto& [name, value] : opened) Set(name, value);
}

std::optional<std::string> ProtectedStorage::Get(std::string_view name) const {
  const std::string sealed = FromHex(_sealed.GetString(name));
  // A key that never reached the disk opens nothing, as the next start would find it.
  if (_key.empty() || _keyFile.Failed() || sealed.size() < kOverheadBytes) return std::nullopt;
  std::string value(sealed.size() - kOverheadBytes, '\0');
  // Fails when the key, the name or a single sealed byte differs. A stored empty value is 40 bytes
  // here and gives an empty string, not none.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(Buffer(value), nullptr, nullptr, Bytes(sealed) + kNonceBytes,
                                                 sealed.size() - kNonceBytes, Bytes(name), name.size(),
                                                 Bytes(sealed), Bytes(_key)) != 0)
    return std::nullopt;
  return value;
}

void ProtectedStorage::Set(std::string_view name, std::string_view value) {
  if (_key.empty() || _keyFile.Failed()) CreateKey();
  std::string sealed(value.size() + kOverheadBytes, '\0');
  // A nonce must not repeat under one key, and 24 random bytes make that practically impossible.
  // Equal values also seal differently, so the store does not skip the write as unchanged.
  randombytes_buf(sealed.data(), kNonceBytes);
  // The name is authenticated with the value, so that one value cannot be passed off as another.
  crypto_aead_xchacha20poly1305_ietf_encrypt(Buffer(sealed) + kNonceBytes, nullptr, Bytes(value),
                                             value.size(), Bytes(name), name.size(), nullptr, Bytes(sealed),
                                             Bytes(_key));
  _sealed.SetString(name, ToHex(sealed));
  _sealed.Save();
}

void ProtectedStorage::CreateKey() {
  std::string key(kKeyBytes, '\0');
  crypto_aead_xchacha20poly1305_ietf_keygen(Buffer(key));
  // Comes before the move, which may leave `key` empty.
  _keyFile.Write(key);
  _key = std::move(key);
}

}  // namespace Ostrel
