// One downloadable script or script asset.
#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace tillora {

class ScriptVO final : public Object {
 public:
  const std::string& url() const { return url_; }
  // Of ".../ScptMain_v_12.apt", the name is "ScptMain" and the type "apt".
  void setUrl(std::string url);
  const std::string& name() const { return name_; }
  const std::string& type() const { return type_; }

  std::string preload = "false";  // "true": downloaded before the script module starts.
  std::string validTime;          // A window for TimeUtils::checkVaild(); empty for always.
  std::string sha256;             // The digest of the file, in hexadecimal; empty when the list gives none.

 private:
  std::string url_;
  std::string name_;
  std::string type_;
};

}  // namespace tillora
