#include "server/Secrets.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "runtime/core/Codecs.h"

namespace tillora::server {
namespace {

constexpr long kDay = 24 * 60 * 60;
constexpr long kCertificateDays = 20 * 365;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("OpenSSL could not make the service's keys");
}

template <typename Write>
std::string toPem(Write write) {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
  require(memory && write(memory.get()));
  char* data = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &data);
  return std::string(data, size);
}

void addExtension(X509& certificate, int id, const std::string& value) {
  const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()), X509_EXTENSION_free);
  require(extension && X509_add_ext(&certificate, extension.get(), -1));
}

void selfSign(X509& certificate, EVP_PKEY& key, const std::string& domain) {
  X509_set_version(&certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(&certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(&certificate), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(&certificate), kCertificateDays * kDay);
  X509_NAME* name = X509_get_subject_name(&certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(domain.c_str()), -1, -1,
                             0);
  X509_set_issuer_name(&certificate, name);
  X509_set_pubkey(&certificate, &key);
  addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  addExtension(certificate, NID_subject_alt_name, "DNS:*." + domain);
  require(X509_sign(&certificate, &key, EVP_sha256()) > 0);
}

}  // namespace

Secrets::Secrets(std::string folder, const std::string& domain) : folder_(std::move(folder)) {
  if (std::filesystem::exists(certificateFile()) && std::filesystem::exists(certificateKeyFile())) return;
  const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const Owned<X509> certificate(X509_new(), X509_free);
  require(key && certificate);
  selfSign(*certificate, *key, domain);
  writePrivateFile(certificateKeyFile(), toPem([&](BIO* to) {
                     return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                   }));
  writePrivateFile(certificateFile(), toPem([&](BIO* to) { return PEM_write_bio_X509(to, certificate.get()); }));
}

std::string Secrets::key(const std::string& name, size_t length) const {
  const std::string path = folder_ + "/" + name + ".key";
  if (!std::filesystem::exists(path)) writePrivateFile(path, randomText(length));
  return readWholeFile(path);
}

std::string randomText(size_t length) {
  constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string text = secureRandomBytes(length);
  for (char& character : text) character = kAlphabet[static_cast<unsigned char>(character) % kAlphabet.size()];
  return text;
}

void writePrivateFile(const std::string& path, const std::string& content) {
  std::string temporary = path + ".XXXXXX";
  const int file = mkstemp(temporary.data());  // Created for its owner only.
  const bool written = file >= 0 && write(file, content.data(), content.size()) == std::ssize(content);
  if (file < 0 || close(file) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    throw std::runtime_error("cannot write " + path + "; check the folder's rights and the free space");
  }
}

std::string readWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

}  // namespace tillora::server
