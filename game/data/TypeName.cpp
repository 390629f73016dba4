#include "game/data/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace holm {

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && name ? name.get() : type.name();
  // Keep the last component of a qualified name, ignoring template arguments.
  const size_t angle = full.find('<');
  const size_t colon = full.rfind("::", angle);
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace holm
