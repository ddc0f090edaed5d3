#pragma once
// A read-only XML tree: elements found by name, attributes by exact name. Nothing here throws; a
// malformed text leaves an empty document, so every lookup on it finds nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class XmlElement {
 public:
  XmlElement() = default;
  explicit operator bool() const { return node_ != nullptr; }
  std::string name() const;
  // The first child element of that name, or an empty element.
  XmlElement Child(std::string_view name) const;
  // The attribute's value; nothing when the attribute is missing (an empty value is a value).
  std::optional<std::string> Attribute(std::string_view name) const;
  // Every child element, in document order.
  std::vector<XmlElement> Children() const;
  // The names of this element's attributes, in document order.
  std::vector<std::string> AttributeNames() const;
  // The 1-based line of the text where this element starts; 0 for an empty element.
  int line() const;

 private:
  friend class XmlDocument;
  struct Tree;
  XmlElement(std::shared_ptr<const Tree> doc, void* node) : doc_(std::move(doc)), node_(node) {}
  std::shared_ptr<const Tree> doc_;  // keeps the tree alive as long as an element of it is held
  void* node_ = nullptr;
};

class XmlDocument {
 public:
  XmlDocument();
  // Replaces the document by the parsed text. On malformed text returns false with the reason in
  // `error` ("line N: what is wrong"), and the document is left empty.
  bool Parse(std::string_view text, std::string* error = nullptr);
  // The top-level element of that name, or an empty element.
  XmlElement Root(std::string_view name) const;

 private:
  std::shared_ptr<XmlElement::Tree> doc_;
};

}  // namespace platform
