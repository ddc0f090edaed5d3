/*
 * Converts the one loosely typed argument of a by-name call to the parameter type the bound method
 * takes. A kind with no conversion gives zero, empty or null rather than an error.
 */
#include "platform/core/Methods.h"

#include <cstdlib>

namespace platform {

int MethodTable::AsInt(const MethodArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  // Drops the fraction: 2.9 gives 2 and -2.9 gives -2.
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  // Text without a leading number gives 0, so a bool method, bound through AsInt, gets false for
  // "true".
  if (auto* s = std::get_if<std::string>(&a)) return std::atoi(s->c_str());
  return 0;
}

float MethodTable::AsFloat(const MethodArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* s = std::get_if<std::string>(&a)) return static_cast<float>(std::atof(s->c_str()));
  return 0.0f;
}

std::string MethodTable::AsString(const MethodArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
  return {};
}

GameObject* MethodTable::AsObject(const MethodArg& a) {
  if (auto* o = std::get_if<GameObject*>(&a)) return *o;
  return nullptr;
}

}  // namespace platform
