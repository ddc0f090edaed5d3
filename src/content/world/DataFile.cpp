/*
 * Reads one XML file and turns its attributes into checked values. The constructor parses the file
 * and finds the root; after that the typed reads go through Raw, report problems to Fail and
 * return a fallback instead of stopping. Fail keeps the first message alone, so callers may read
 * on, but must test ok() before relying on what they got.
 */
#include "content/world/DataFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace content::world {
using platform::XmlElement;

namespace {
// Stream formatting keeps limits short in messages: 0.01 stays 0.01, where std::to_string would
// give 0.010000.
std::string Number(float v) {
  std::ostringstream o;
  o << v;
  return o.str();
}
}  // namespace

DataFile::DataFile(const std::string& path, const std::string& root) : path_(path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error_ = path + ": cannot be read";
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  if (!doc_.Parse(text.str(), &why)) {
    error_ = path + ":" + why.substr(why.rfind("line ", 0) == 0 ? 5 : 0);
    return;
  }
  root_ = doc_.Root(root);
  if (!root_) error_ = path + ":1: expected the root element <" + root + ">";
}

void DataFile::Fail(const XmlElement& e, const std::string& expected) {
  if (!error_.empty()) return;
  error_ = path_ + ":" + std::to_string(e.line()) + ": <" + e.name() + ">: expected " + expected;
}

void DataFile::OnlyAttributes(const XmlElement& e, std::initializer_list<const char*> known) {
  for (const std::string& a : e.AttributeNames()) {
    bool found = false;
    std::string list;
    // Collected to the end without leaving the loop early, because the message names every allowed
    // attribute.
    for (const char* k : known) {
      found = found || a == k;
      list += std::string(list.empty() ? "" : ", ") + k;
    }
    if (!found) Fail(e, "only the attributes " + list + ", not '" + a + "'");
  }
}

std::optional<std::string> DataFile::Raw(const XmlElement& e, const char* name, bool required) {
  std::optional<std::string> v = e.Attribute(name);
  if (!v && required) Fail(e, std::string("the attribute '") + name + "'");
  return v;
}

std::string DataFile::Text(const XmlElement& e, const char* name) {
  std::optional<std::string> v = Raw(e, name, true);
  if (v && v->empty()) Fail(e, std::string("a non-empty '") + name + "'");
  return v.value_or("");
}

std::string DataFile::TextOr(const XmlElement& e, const char* name, const std::string& fallback) {
  return Raw(e, name, false).value_or(fallback);
}

int DataFile::IntOr(const XmlElement& e, const char* name, int min, int max, int fallback) {
  std::optional<std::string> v = Raw(e, name, false);
  if (!v) return fallback;
  const std::string expected = std::string("'") + name + "' a whole number from " + std::to_string(min) +
                               " to " + std::to_string(max) + ", got '" + *v + "'";
  char* end = nullptr;
  errno = 0;
  long n = std::strtol(v->c_str(), &end, 10);
  // *end catches trailing characters as in "12a", and errno catches numbers too large for a long.
  if (v->empty() || *end || errno || n < min || n > max) {
    Fail(e, expected);
    // The result stays within the limits even when the fallback lies outside them: with 0 to 9 and
    // fallback -1, "12" returns 0.
    return fallback < min || fallback > max ? min : fallback;
  }
  return static_cast<int>(n);
}

int DataFile::Int(const XmlElement& e, const char* name, int min, int max) {
  if (!Raw(e, name, true)) return min;
  return IntOr(e, name, min, max, min);
}

float DataFile::FloatOr(const XmlElement& e, const char* name, float fallback, float min, float max) {
  std::optional<std::string> v = Raw(e, name, false);
  if (!v) return fallback;
  char* end = nullptr;
  errno = 0;
  float f = std::strtof(v->c_str(), &end);
  // strtof also accepts "nan" and "inf", which isfinite turns away.
  if (v->empty() || *end || errno || !std::isfinite(f) || f < min || f > max) {
    Fail(e, std::string("'") + name + "' a number from " + Number(min) + " to " + Number(max) + ", got '" +
                *v + "'");
    return min;
  }
  return f;
}

float DataFile::Float(const XmlElement& e, const char* name, float min, float max) {
  if (!Raw(e, name, true)) return min;
  return FloatOr(e, name, min, min, max);
}

platform::Vector2 DataFile::Pair(const XmlElement& e, const char* name) {
  std::optional<std::string> v = Raw(e, name, true);
  if (!v) return {};
  std::istringstream in(*v);
  float a = 0, b = 0;
  std::string rest;
  // Reading a third word has to fail: "3 4" passes, "3 4 5" does not.
  if (!(in >> a >> b) || (in >> rest) || !std::isfinite(a) || !std::isfinite(b)) {
    Fail(e, std::string("'") + name + "' two numbers, got '" + *v + "'");
    return {};
  }
  return {a, b};
}

}  // namespace content::world
