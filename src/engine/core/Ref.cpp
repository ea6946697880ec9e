/*
 * Throws std::logic_error with the handle's type in the message, spelt by TypeName without its
 * star.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace Engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Used an empty handle to " + TypeName(pointerType));
}

}  // namespace Engine
