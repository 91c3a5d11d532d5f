/*
 * Fills a class from source text and keeps the classes by name. The constructor hands the text to
 * Grammar, which calls back into addField(), addMethod() and addImport(), and init() enters a
 * named tree in the registry. Snippets parsed later go into the same tree through declares() and
 * declare().
 */
#include "game/parser/GenTree.h"

#include <algorithm>

#include "game/parse/Lex.h"
#include "game/parser/Grammar.h"
#include "game/parser/Script.h"
#include "game/services/resource/SafePath.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/reflect/Reflection.h"

namespace tillora {
namespace {

constexpr char kSourceExtension[] = ".scpt";

struct Classes {
  GenTree::Registry byName;
};

}  // namespace

GenTree::Registry& GenTree::Branch() { return perRun<Classes>().byName; }

bool GenTree::hasScript(std::string_view name) {
  // A name that is no plain file name never becomes part of a path.
  if (!Branch().contains(name) && isPlainFileName(name)) {
    const File file = File::application(Script::scriptdir + std::string(name) + kSourceExtension);
    if (const auto text = file.read()) Script::LoadFromString(*text);
  }
  // Looks again instead of assuming success, since the file may be missing or define a class of
  // another name.
  return Branch().contains(name);
}

GenTree::GenTree(std::string_view text) {
  if (!text.empty()) Grammar(Lex(text), *this).program();
}

void GenTree::init() {
  if (!name.empty()) Branch()[name] = this;
}

GNodeRef GenTree::declares(const Lex& lex) { return Grammar(lex, *this).items(); }

GNodeRef GenTree::declare(const Lex& lex) { return Grammar(lex, *this).item(); }

void GenTree::addField(GNodeRef field) {
  // Replacing in place keeps the order of initialisation: after a, b and a second a, the new a
  // still comes first.
  const auto earlier = std::ranges::find(fields, field->name(), &GNode::name);
  if (earlier == fields.end()) {
    fields.push_back(std::move(field));
  } else {
    *earlier = std::move(field);
  }
}

void GenTree::addImport(const std::string& fullName) {
  // The name is listed once, but the API entry is looked up afresh on every import.
  if (std::ranges::count(imports, fullName) == 0) imports.push_back(fullName);
  API.set(reflect::shortName(fullName), Script::getDef(fullName));
}

GNodeRef GenTree::method(std::string_view name) const {
  const auto found = motheds.find(name);
  return found == motheds.end() ? nullptr : found->second;
}

std::string GenTree::toString() const {
  std::string text = "package" + Package + "{\r";
  for (const std::string& import : imports) text += "import " + import + ";\r";
  text += "class " + name + "{\r";
  for (const GNodeRef& field : fields) text += field->toString() + "\r";
  for (const auto& [_, method] : motheds) text += method->toString() + "\r";
  return replaceAll(text + "}\r}", "protected", "");
}

}  // namespace tillora
