#pragma once

#include <memory>

namespace Engine {

/// For the runtime and `PerRun`.
namespace RunValues {

void DropAtEnd(void (*drop)());
/// Newest first.
void DropAll();

}  // namespace RunValues

/// The one `T` of this run of the engine, made on first use. Unlike a static, it starts afresh after a restart.
template <class T>
T& PerRun() {
    static std::unique_ptr<T> value;
    if (!value) {
        value = std::make_unique<T>();
        RunValues::DropAtEnd([] { value.reset(); });
    }
    return *value;
}

}  // namespace Engine
