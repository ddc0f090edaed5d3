#include "platform/net/XmlDocument.h"

#include <pugixml.hpp>

namespace platform {

namespace {
pugi::xml_node Node(void* p) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(p)); }

pugi::xml_node FirstElement(pugi::xml_node parent, std::string_view name) {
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

XmlDocument::XmlDocument() : doc_(std::make_shared<pugi::xml_document>()) {}

bool XmlDocument::Parse(std::string_view text, std::string* error) {
  // A new tree each time: elements taken from the previous one stay valid.
  auto doc = std::make_shared<pugi::xml_document>();
  pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size(), pugi::parse_default);
  if (!r) {
    if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
    doc_ = std::make_shared<pugi::xml_document>();
    return false;
  }
  doc_ = std::move(doc);
  return true;
}

XmlElement XmlDocument::Root(std::string_view name) const {
  auto* doc = static_cast<pugi::xml_document*>(doc_.get());
  pugi::xml_node n = FirstElement(*doc, name);
  return n ? XmlElement(doc_, n.internal_object()) : XmlElement();
}

}  // namespace platform
