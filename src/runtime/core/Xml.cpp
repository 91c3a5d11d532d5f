/*
 * Wraps pugixml so that a handle is a shared document plus a bare node pointer. Each method turns
 * the pointer back into a pugixml node with nodeOf(), works on it, and pairs the resulting node
 * with the same document_, so that any handle keeps the whole tree alive. Only parse(), element()
 * and copy() start a new document. Changes are made in the shared tree, so other handles to it see
 * them.
 */
#include "runtime/core/Xml.h"

#include <pugixml.hpp>

#include "runtime/core/Text.h"

namespace tillora {
namespace {

// A null handle becomes pugixml's null node, whose queries give empty results and whose changes do
// nothing. Chains on an empty Xml depend on this.
pugi::xml_node nodeOf(void* handle) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(handle)); }

// An empty name matches every element. Text, CDATA and comments never match, whatever the name.
bool isElementNamed(pugi::xml_node node, std::string_view name) {
  return node.type() == pugi::node_element && (name.empty() || name == node.name());
}

// Compares by string_view, as `name` may be part of a longer text and need not end in a zero.
pugi::xml_attribute findAttribute(pugi::xml_node node, std::string_view name) {
  for (auto attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
    if (name == attribute.name()) return attribute;
  }
  return {};
}

// The node after `node` in document order, without leaving `root`.
pugi::xml_node nextWithin(pugi::xml_node root, pugi::xml_node node) {
  // In <r><a><b/></a><c/></r> with r as root, the walk goes from r's first child a down to b,
  // climbs back to a, and moves on to c.
  if (node.first_child()) return node.first_child();
  while (node != root && !node.next_sibling()) node = node.parent();
  // The climb stops at root, so root's own siblings are not visited. From c above it reaches r,
  // and the null node ends the loop in descendants().
  return node == root ? pugi::xml_node() : node.next_sibling();
}

struct StringWriter final : pugi::xml_writer {
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }

  std::string text;
};

}  // namespace

struct Xml::Document : pugi::xml_document {};

// Without a node the document is dropped too, so an empty handle keeps no tree in memory.
Xml::Xml(std::shared_ptr<Document> document, void* node)
    : document_(node ? std::move(document) : nullptr), node_(node) {}

Xml Xml::parse(std::string_view text) {
  const auto document = std::make_shared<Document>();
  if (!document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return {};
  return {document, document->document_element().internal_object()};
}

Xml Xml::element(std::string_view name) {
  const auto document = std::make_shared<Document>();
  return {document, document->append_child(std::string(name).c_str()).internal_object()};
}

std::string Xml::name() const { return nodeOf(node_).name(); }

std::string Xml::text() const {
  std::string text;
  for (const pugi::xml_node child : nodeOf(node_)) {
    // Only direct children count: <a>x<b>y</b>z</a> gives "xz".
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  }
  return trim(text);
}

// For a pugixml attribute, empty() means that there is none, so id="" still counts as present.
bool Xml::hasAttribute(std::string_view name) const { return !findAttribute(nodeOf(node_), name).empty(); }
std::string Xml::attribute(std::string_view name) const { return findAttribute(nodeOf(node_), name).value(); }

Value Xml::value(std::string_view name) const {
  const pugi::xml_attribute attribute = findAttribute(nodeOf(node_), name);
  return attribute ? Value(attribute.value()) : Value();
}

Value Xml::attributes() const {
  const Value map = Value::map();
  for (const pugi::xml_attribute attribute : nodeOf(node_).attributes()) map.set(attribute.name(), attribute.value());
  return map;
}

Xml Xml::parent() const {
  const pugi::xml_node parent = nodeOf(node_).parent();
  // The parent of a root element is the document node, which is no element, so the climb ends with
  // an empty handle.
  return parent.type() == pugi::node_element ? Xml(document_, parent.internal_object()) : Xml();
}

Xml Xml::child(std::string_view name) const {
  const auto found = nodeOf(node_).find_child([&](pugi::xml_node child) { return isElementNamed(child, name); });
  return {document_, found.internal_object()};
}

Xml Xml::childWhere(std::string_view name, std::string_view attribute, std::string_view value) const {
  const auto found = nodeOf(node_).find_child([&](pugi::xml_node child) {
    if (!isElementNamed(child, name)) return false;
    const pugi::xml_attribute candidate = findAttribute(child, attribute);
    return candidate && value == candidate.value();
  });
  return {document_, found.internal_object()};
}

std::vector<Xml> Xml::children(std::string_view name) const {
  std::vector<Xml> found;
  for (const pugi::xml_node child : nodeOf(node_)) {
    if (isElementNamed(child, name)) found.push_back({document_, child.internal_object()});
  }
  return found;
}

std::vector<Xml> Xml::descendants(std::string_view name) const {
  std::vector<Xml> found;
  const pugi::xml_node root = nodeOf(node_);
  for (pugi::xml_node node = root.first_child(); node; node = nextWithin(root, node)) {
    if (isElementNamed(node, name)) found.push_back({document_, node.internal_object()});
  }
  return found;
}

void Xml::setAttribute(std::string_view name, std::string_view value) {
  pugi::xml_attribute attribute = findAttribute(nodeOf(node_), name);
  if (!attribute) attribute = nodeOf(node_).append_attribute(std::string(name).c_str());
  attribute.set_value(std::string(value).c_str());
}

// Writes to the first text or CDATA child, or adds a text child if there is none. Child elements
// stay.
void Xml::setText(std::string_view text) { nodeOf(node_).text().set(std::string(text).c_str()); }

Xml Xml::appendChild(std::string_view name) {
  return {document_, nodeOf(node_).append_child(std::string(name).c_str()).internal_object()};
}

// The copy is deep and belongs to this document, so later changes to `element` do not reach it.
// The handle returned is for the copy.
Xml Xml::appendCopy(const Xml& element) {
  return {document_, nodeOf(node_).append_copy(nodeOf(element.node_)).internal_object()};
}

Xml Xml::copy() const {
  const auto document = std::make_shared<Document>();
  return {document, document->append_copy(nodeOf(node_)).internal_object()};
}

std::string Xml::toXmlString() const {
  StringWriter writer;
  // Raw format adds no indentation or line breaks, so the text holds no white space that the tree
  // does not have.
  nodeOf(node_).print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return writer.text;
}

}  // namespace tillora
