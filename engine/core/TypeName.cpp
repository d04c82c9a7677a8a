/*
 * Turns a runtime type into its bare class name, falling back to the raw name when demangling
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hs {

std::string PlainTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && d ? d.get() : type.name();
  // Drop template arguments, then namespaces.
  if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
  // Done after the cut, since arguments may hold :: too: hs::A<hs::B> gives A.
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

}  // namespace hs
