/*
 * Turns a type_info into a readable name by demangling it and, for the short form, cutting off the
 * enclosing scopes.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    if (name.ends_with('*')) name.pop_back();
    return name;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searches only up to the first '<', so "A::Box<B::Item>" gives "Box<B::Item>" and not
    // "Item>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Engine
