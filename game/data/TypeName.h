#pragma once
// The unqualified C++ name of a type ("MainManager"), for objects named after their component.
#include <string>
#include <typeinfo>

namespace holm {

std::string DemangledTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
  return DemangledTypeName(typeid(T));
}

}  // namespace holm
