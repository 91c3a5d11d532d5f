/*
 * Keeps named maps as JSON files in the "stores" folder of storage. getLocal() loads a store the
 * first time its name is asked for and then hands out the same object from a table kept per run.
 * Changes stay in memory until flush() writes the whole map, while clear() deletes the file at
 * once.
 */
#include "runtime/storage/SharedObject.h"

#include <fmt/core.h>

#include <cstring>
#include <map>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Json.h"
#include "runtime/core/Run.h"
#include "runtime/storage/File.h"
#include "runtime/storage/NativeFiles.h"

namespace tillora {
namespace {

struct OpenStores {
  std::map<std::string, Ref<SharedObject>, std::less<>> byName;
};

File fileOf(std::string_view name) { return File::storage(fmt::format("stores/{}.json", name)); }

bool isPlainFileName(std::string_view name) {
  return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\") == std::string_view::npos &&
         fileOf(name).valid();
}

Value load(const File& file) {
  if (!file.exists()) return Value::map();
  if (const auto data = parseJson(file.read().value_or("")); data && data->isMap()) return *data;
  // A file that holds anything but a JSON map is kept under another name, so that the next flush()
  // does not overwrite it.
  moveAside(file.nativePath());
  return Value::map();
}

}  // namespace

Ref<SharedObject> SharedObject::getLocal(std::string_view name) {
  if (!isPlainFileName(name)) return nullptr;
  Ref<SharedObject>& store = perRun<OpenStores>().byName[std::string(name)];
  if (!store) store = make<SharedObject>(std::string(name));
  return store;
}

void SharedObject::flushAll() {
  for (const auto& [name, store] : perRun<OpenStores>().byName) {
    // Caught inside the loop, so one store that cannot be written does not keep the rest from
    // being saved.
    try {
      store->flush();
    } catch (const std::runtime_error& error) {
      trace(error.what());
    }
  }
}

SharedObject::SharedObject(std::string name) : name_(std::move(name)), data_(load(fileOf(name_))) {}

void SharedObject::flush() {
  const File file = fileOf(name_);
  // A store that was only looked at leaves no file behind. One emptied key by key still has its
  // old file, which must be overwritten.
  if (data_.size() == 0 && !file.exists()) return;
  if (!file.write(toJson(data_))) {
    throw std::runtime_error(fmt::format("cannot write the store \"{}\": {}", name_, std::strerror(errno)));
  }
}

void SharedObject::clear() {
  for (const std::string& key : data_.keys()) data_.remove(key);
  fileOf(name_).remove();
}

}  // namespace tillora
