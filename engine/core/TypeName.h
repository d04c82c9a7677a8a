#pragma once
#include <string>
#include <typeinfo>

namespace hs {

// The plain class name of T, without namespaces ("EventDispatcher").
std::string PlainTypeName(const std::type_info& type);
template <class T>
std::string PlainTypeName() {
  return PlainTypeName(typeid(T));
}

}  // namespace hs
