#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of a type as the source spells it, without its namespaces and without a trailing `*`.
std::string TypeName(const std::type_info& type);
/// The same with its namespaces.
std::string FullTypeName(const std::type_info& type);

}  // namespace Engine
