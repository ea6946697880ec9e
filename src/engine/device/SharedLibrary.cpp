#include "engine/device/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
    std::string errors;
    for (const char* const candidate : names) {
        // Never closed: what the library hands out (its threads, its callbacks) may outlive any owner here.
        handle = dlopen(candidate, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (handle) {
            name = candidate;
            return;
        }
        errors += fmt::format("{}{}", errors.empty() ? "" : "; ", dlerror());
    }
    throw std::runtime_error(fmt::format("Cannot open the system library {}: {}", fmt::join(names, " or "), errors));
}

void* SharedLibrary::Address(const char* symbol) const {
    dlerror();
    void* const address = dlsym(handle, symbol);
    if (!address) throw std::runtime_error(fmt::format("The system library {} has no {}", name, symbol));
    return address;
}

}  // namespace Engine
