#pragma once
// A read-only XML tree: elements found by name, attributes by exact name. Nothing here throws; a
// malformed text leaves an empty document, so every lookup on it finds nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

 private:
  friend class XmlDocument;
  XmlElement(std::shared_ptr<const void> doc, void* node) : doc_(std::move(doc)), node_(node) {}
  std::shared_ptr<const void> doc_;  // keeps the tree alive as long as an element of it is held
  void* node_ = nullptr;
};

class XmlDocument {
 public:
  XmlDocument();
  // Replaces the document by the parsed text. On malformed text returns false with the reason in
  // `error`, and the document is left empty.
  bool Parse(std::string_view text, std::string* error = nullptr);
  // The top-level element of that name, or an empty element.
  XmlElement Root(std::string_view name) const;

 private:
  std::shared_ptr<void> doc_;
};

}  // namespace platform
