// A handle to one XML element, which keeps its document alive. Queries on an empty handle give empty results, so
// paths can be chained: root.child("hive").child("item").attribute("id").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace tillora {

class Xml {
 public:
  Xml() = default;
  // The root element, or an empty handle for malformed text. Declarations and comments are skipped wherever they are.
  static Xml parse(std::string_view text);
  // The root of a new document.
  static Xml element(std::string_view name);

  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const Xml& other) const { return node_ == other.node_; }

  std::string name() const;
  // The element's own text and CDATA, trimmed.
  std::string text() const;
  bool hasAttribute(std::string_view name) const;
  // The empty text when absent.
  std::string attribute(std::string_view name) const;
  // Undefined when absent, else the text: element.value("price").toInt().
  Value value(std::string_view name) const;
  // All attributes as a map, in document order.
  Value attributes() const;

  Xml parent() const;
  // The first child element of that name.
  Xml child(std::string_view name) const;
  Xml childWhere(std::string_view name, std::string_view attribute, std::string_view value) const;
  // The child elements of that name, or all of them.
  std::vector<Xml> children(std::string_view name = {}) const;
  std::vector<Xml> descendants(std::string_view name = {}) const;

  void setAttribute(std::string_view name, std::string_view value);
  void setText(std::string_view text);
  // Both answer the new child.
  Xml appendChild(std::string_view name);
  Xml appendCopy(const Xml& element);

  // The element as the root of a document of its own.
  Xml copy() const;
  std::string toXmlString() const;

 private:
  struct Document;
  Xml(std::shared_ptr<Document> document, void* node);

  std::shared_ptr<Document> document_;
  void* node_ = nullptr;
};

}  // namespace tillora
