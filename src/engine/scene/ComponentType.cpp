/*
 * Maps class names to component types through one table that static initialisers fill and name
 * lookups search.
 */
#include "engine/scene/ComponentType.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {
namespace {

// A local static, because registrations run in no fixed order across source files and the first
// must find the map built.
auto& Registry() {
    static std::map<std::string, const ComponentType*, std::less<>> registry;
    return registry;
}

}  // namespace

const std::string& ComponentType::Name() const {
    static std::map<const ComponentType*, std::string> names;
    // Map nodes stay put, so the returned reference survives later insertions.
    std::string& name = names[this];
    if (name.empty()) name = TypeName(*info);
    return name;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool ComponentType::Register(const ComponentType& type) noexcept {
    // `emplace` leaves an existing entry alone, so the first type to claim a name keeps it.
    const bool isNew = Registry().emplace(type.Name(), &type).second;
    if (!isNew) Log::Error("Two components are registered as {}", type.Name());
    return isNew;
}

}  // namespace Engine
