/*
 * Reads XML with pugixml and hands out elements made of a raw node pointer and a shared pointer to
 * the tree that holds it. XmlDocument::Parse builds a tree, Root gives the way in, and Child and
 * Children lead down from there. Lookups on an empty element give empty results, so they can be
 * chained without checks.
 */
#include "platform/net/XmlDocument.h"

#include <algorithm>
#include <pugixml.hpp>

namespace platform {

// The parsed tree and where each line of its text starts, so elements can name their line.
struct XmlElement::Tree {
  pugi::xml_document doc;
  std::vector<size_t> line_starts{0};

  void IndexLines(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') line_starts.push_back(i + 1);
  }
  int LineAt(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto it = std::upper_bound(line_starts.begin(), line_starts.end(), static_cast<size_t>(offset));
    return static_cast<int>(it - line_starts.begin());
  }
};

namespace {
pugi::xml_node Node(void* p) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p)); }

pugi::xml_node FirstElement(pugi::xml_node parent, std::string_view name) {
  // Text, comments and declarations can be siblings of the elements in pugixml, hence the type
  // test.
  for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element && std::string_view(n.name()) == name) return n;
  return {};
}
}  // namespace

std::string XmlElement::name() const { return node_ ? Node(node_).name() : ""; }

XmlElement XmlElement::Child(std::string_view name) const {
  if (!node_) return {};
  pugi::xml_node n = FirstElement(Node(node_), name);
  return n ? XmlElement(doc_, n.internal_object()) : XmlElement();
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute())
    if (std::string_view(a.name()) == name) return std::string(a.value());
  return std::nullopt;
}

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> out;
  if (!node_) return out;
  for (pugi::xml_node n = Node(node_).first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element) out.push_back(XmlElement(doc_, n.internal_object()));
  return out;
}

std::vector<std::string> XmlElement::AttributeNames() const {
  std::vector<std::string> out;
  if (!node_) return out;
  for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute()) out.push_back(a.name());
  return out;
}

int XmlElement::line() const { return node_ && doc_ ? doc_->LineAt(Node(node_).offset_debug()) : 0; }

XmlDocument::XmlDocument() : doc_(std::make_shared<XmlElement::Tree>()) {}

bool XmlDocument::Parse(std::string_view text, std::string* error) {
  // A new tree each time: elements taken from the previous one stay valid.
  auto tree = std::make_shared<XmlElement::Tree>();
  tree->IndexLines(text);
  // load_buffer parses a copy of its own, so `text` need not outlive the call.
  pugi::xml_parse_result r = tree->doc.load_buffer(text.data(), text.size(), pugi::parse_default);
  if (!r) {
    if (error) *error = "line " + std::to_string(tree->LineAt(r.offset)) + ": " + r.description();
    // pugixml keeps what it read before the error, so the partial tree is dropped for an empty
    // one.
    doc_ = std::make_shared<XmlElement::Tree>();
    return false;
  }
  doc_ = std::move(tree);
  return true;
}

XmlElement XmlDocument::Root(std::string_view name) const {
  pugi::xml_node n = FirstElement(doc_->doc, name);
  return n ? XmlElement(doc_, n.internal_object()) : XmlElement();
}

}  // namespace platform
