#include "game/modules/scripts/ScriptParser.h"

#include "game/modules/scripts/ScriptUtil.h"
#include "game/parser/DY.h"
#include "game/parser/GenTree.h"
#include "game/parser/Script.h"
#include "game/parser/ScriptError.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr size_t kLongestScript = 16 << 20;

bool headerExtends(std::string_view script) {
  const size_t start = script.find("public class");
  return start != script.npos && contains(script.substr(start, script.find('{', start) - start), " extends ");
}

// The name after "extends" means nothing; a field names the class whose static members the object takes over.
void extendSuperClass(DY& instance) {
  const Value name = instance.getProperty("extendsSuperClass");
  if (name.isNone()) return;
  const Value superClass = Script::getDef(name.toText());
  if (superClass.isNone()) throw ScriptError("ReferenceError: " + name.toText() + " is not defined");
  instance.setSuper(superClass);
}

}  // namespace

void ScriptParser::parseScpt(std::string_view data, Callback<> parseComplete) {
  const auto inflated = uncompress(data, Compression::Zlib, kLongestScript);
  formatScpt(inflated ? *inflated : data);
  notify(std::move(parseComplete));
}

Ref<DY> ScriptParser::formatScpt(std::string_view script) {
  const std::string className = Script::LoadFromString(script)->name;
  const auto instance = Script::New(className);
  try {
    if (instance->constructorError()) throw ScriptError(*instance->constructorError());
    if (headerExtends(script)) extendSuperClass(*instance);
  } catch (const std::exception&) {
    instance->release();  // Silences the listeners that it has added already.
    throw;
  }
  ScriptUtil::setRes(className, instance);
  return instance;
}

}  // namespace tillora
