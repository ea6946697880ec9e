/*
 * Passes lines to the engine's log, calling the builder only after the check of the kind, so a
 * disabled line builds no text.
 */
#include "foundation/util/Log.h"

#include "engine/scene/Component.h"

void Log::Msg(const Builder& builder) {
    Engine::Log::Info("{}", builder());
}

void Log::Msg(LogTypes type, const Builder& builder, const Engine::SceneObject* context) {
    // A combined type passes if any one of its bits is enabled.
    if ((static_cast<unsigned>(type) & static_cast<unsigned>(Enabled)) == 0) return;
    Engine::Log::Info("[{}] {}{}", Engine::EnumName(type), builder(), context ? " (" + context->Path() + ")" : "");
}
