/*
 * Keeps a map of secrets in one encrypted file and holds nothing in memory between calls. Each
 * call reads and decrypts the whole map; write(), and remove() when it took something out, then
 * encrypt and replace the whole file. The key file is created by the first save that finds no
 * usable key. A secrets file that cannot be decrypted is moved aside and the map starts empty.
 */
#include "runtime/storage/Keychain.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <memory>

#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/storage/File.h"
#include "runtime/storage/NativeFiles.h"

namespace tillora::keychain {
namespace {

// The file layout follows from these: the nonce is bytes 0 to 11, the tag 12 to 27, and the
// encrypted text starts at 28.
constexpr size_t kKeySize = 32, kNonceSize = 12, kTagSize = 16;

std::string privatePath(std::string_view name) {
  const std::string storage = File::storage().nativePath();
  return storage.empty() ? "" : fmt::format("{}/{}/{}", storage, kPrivateFolder, name);
}

std::string keyPath() { return privatePath("keychain.key"); }
std::string secretsPath() { return privatePath("keychain"); }

const unsigned char* bytesOf(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

// AES-256-GCM either way. Encrypting fills `tag`; decrypting checks it.
std::optional<Bytes> cipher(bool encrypt, const Bytes& key, const Bytes& nonce, std::string_view input, Bytes& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* context = owner.get();
  Bytes output(input.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int size = 0;
  // The order is fixed by GCM: decrypting needs the tag before the final call, which checks it,
  // and encrypting has a tag only after that call. A failed check discards the output, so
  // unverified text does not reach the caller.
  const bool ok = context &&
                  EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), encrypt) == 1 &&
                  EVP_CipherUpdate(context, out, &size, bytesOf(input), static_cast<int>(input.size())) == 1 &&
                  (encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
                  EVP_CipherFinal_ex(context, out + size, &size) == 1 &&
                  (!encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
  if (!ok) return std::nullopt;
  return output;
}

std::optional<Bytes> readKey() {
  auto key = readNativeFile(keyPath());
  return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<Bytes> createKey() {
  moveAside(keyPath());
  Bytes key = secureRandomBytes(kKeySize);
  // The key is on disk before anything is encrypted with it; otherwise a failed write here would
  // leave secrets that nothing can open.
  if (!replaceNativeFile(keyPath(), key, true)) return std::nullopt;
  return key;
}

// The file is the nonce, the tag and the encrypted JSON of a map, whose keys and secrets are in Base64.
std::optional<Value> unseal(const Bytes& sealed) {
  const auto key = readKey();
  if (!key || sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  Bytes tag = sealed.substr(kNonceSize, kTagSize);
  const auto plain = cipher(false, *key, sealed.substr(0, kNonceSize), sealed.substr(kNonceSize + kTagSize), tag);
  return plain ? parseJson(*plain) : std::nullopt;
}

Value loadSecrets() {
  if (const auto sealed = readNativeFile(secretsPath())) {
    if (const auto secrets = unseal(*sealed)) return *secrets;
    // Without this the next save would overwrite the unreadable file.
    moveAside(secretsPath());
  }
  return Value::map();
}

bool saveSecrets(const Value& secrets) {
  if (keyPath().empty()) return false;
  auto key = readKey();
  if (!key) key = createKey();
  if (!key) return false;
  // GCM must not use a nonce twice with the same key, so each save draws a new one.
  const Bytes nonce = secureRandomBytes(kNonceSize);
  Bytes tag(kTagSize, '\0');
  const auto encrypted = cipher(true, *key, nonce, toJson(secrets), tag);
  return encrypted && replaceNativeFile(secretsPath(), nonce + tag + *encrypted, true);
}

}  // namespace

std::optional<std::string> read(std::string_view key) {
  const Value secret = loadSecrets()[base64Encode(key)];
  return secret.isText() ? base64Decode(secret.toText()) : std::nullopt;
}

bool write(std::string_view key, std::string_view secret) {
  return saveSecrets(loadSecrets().set(base64Encode(key), base64Encode(secret)));
}

bool remove(std::string_view key) {
  const Value secrets = loadSecrets();
  // When remove() answers false there is nothing to save, and the call counts as a success without
  // touching the file.
  return !secrets.remove(base64Encode(key)) || saveSecrets(secrets);
}

}  // namespace tillora::keychain
