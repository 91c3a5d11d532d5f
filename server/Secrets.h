// The service's keys and its HTTPS certificate. They are made at the first start and kept in files that only their
// owner can read.
#pragma once

#include <string>

namespace tillora::server {

class Secrets {
 public:
  // The certificate is good for every host directly under `domain`.
  Secrets(std::string folder, const std::string& domain);

  std::string certificateFile() const { return folder_ + "/certificate.pem"; }
  std::string certificateKeyFile() const { return folder_ + "/certificate.key"; }

  // The key of that name, `length` upper-case letters and digits, made when it is first asked for.
  std::string key(const std::string& name, size_t length) const;

 private:
  std::string folder_;
};

// Unguessable upper-case letters and digits.
std::string randomText(size_t length);

// Replaces the file in one step; only its owner can read it.
void writePrivateFile(const std::string& path, const std::string& content);
// Throws when the file cannot be read.
std::string readWholeFile(const std::string& path);

}  // namespace tillora::server
