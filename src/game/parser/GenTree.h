// One parsed script class, and the registry of them all. Parsing throws ScriptError.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/parser/GNode.h"

namespace tillora {

class Lex;

class GenTree final : public Object {
 public:
  using Registry = std::map<std::string, Ref<GenTree>, std::less<>>;

  // The classes by name.
  static Registry& Branch();
  // Loads a class that is not registered from Script::scriptdir, if the package has a file of its name there.
  static bool hasScript(std::string_view name);

  // Parses the class and registers it, in place of any other of its name. The empty text gives an empty class, which
  // is not registered.
  explicit GenTree(std::string_view text = {});

  // These parse snippets into this class: variables become its fields and functions its methods. The first answers the
  // list of all statements, the second reads one item only.
  GNodeRef declares(const Lex& lex);
  GNodeRef declare(const Lex& lex);

  // Both replace a member of the same name.
  void addField(GNodeRef field);
  void addMethod(GNodeRef method) { motheds[method->word] = method; }
  // Enters what the full name stands for, perhaps nothing, under its last part.
  void addImport(const std::string& fullName);
  // Empty when there is none.
  GNodeRef method(std::string_view name) const;

  std::string toString() const;

  std::string name;
  std::string Package;
  // The names that the class's code may use besides its members.
  const Value API = Value::map();
  std::vector<std::string> imports;
  std::map<std::string, GNodeRef, std::less<>> motheds;
  std::vector<GNodeRef> fields;  // In the order in which they are initialised.

 private:
  void init() override;
};

}  // namespace tillora
