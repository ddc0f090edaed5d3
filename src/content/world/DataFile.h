#pragma once
// One data file being read: its XML tree and the first thing found wrong in it, reported as
// "FILE:LINE: ELEMENT: expected WHAT". Each read gives a usable default once something is wrong, so a
// reader can go on and check ok() at the end.
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/math/Vector.h"
#include "platform/net/XmlDocument.h"

namespace content::world {

class DataFile {
 public:
  // Reads and parses `path`; its root element must be `root`.
  DataFile(const std::string& path, const std::string& root);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  platform::XmlElement root() const { return root_; }

  // Records `expected` against `e` unless something was already wrong.
  void Fail(const platform::XmlElement& e, const std::string& expected);
  // Every attribute of `e` is one of `known`.
  void OnlyAttributes(const platform::XmlElement& e, std::initializer_list<const char*> known);

  std::string Text(const platform::XmlElement& e, const char* name);  // required, not empty
  std::string TextOr(const platform::XmlElement& e, const char* name, const std::string& fallback);
  int Int(const platform::XmlElement& e, const char* name, int min, int max);
  int IntOr(const platform::XmlElement& e, const char* name, int min, int max, int fallback);
  float Float(const platform::XmlElement& e, const char* name, float min = -1e9f, float max = 1e9f);
  float FloatOr(const platform::XmlElement& e, const char* name, float fallback, float min = -1e9f,
                float max = 1e9f);
  // Two numbers separated by blanks.
  platform::Vector2 Pair(const platform::XmlElement& e, const char* name);

 private:
  std::optional<std::string> Raw(const platform::XmlElement& e, const char* name, bool required);

  std::string path_;
  platform::XmlDocument doc_;
  platform::XmlElement root_;
  std::string error_;
};

}  // namespace content::world
