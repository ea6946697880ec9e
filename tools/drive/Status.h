#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/Json.h"

namespace Drive {

/// One thing that `status` prints and `expect` can compare.
struct StatusField {
    std::string_view name;
    Engine::Json (*read)();
};

/// Each file lists the fields that it knows about, as it does its commands.
bool AddStatusFields(std::initializer_list<StatusField> fields);

}  // namespace Drive
