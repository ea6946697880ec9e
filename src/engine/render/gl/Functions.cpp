/*
 * Defines the drawing functions' pointers, null at first, and fills them from the two libraries on
 * the first call of LoadFunctions.
 */
#include "engine/render/gl/Functions.h"

#include "engine/device/SharedLibrary.h"

namespace Engine {

#define ENGINE_DEFINE_DRAWING_FUNCTION(name, type, library) type name = nullptr;
ENGINE_DRAWING_FUNCTIONS(ENGINE_DEFINE_DRAWING_FUNCTION)
#undef ENGINE_DEFINE_DRAWING_FUNCTION

namespace gl {
namespace {

struct Libraries {
    // Both libraries, though declared below, are constructed before this body looks anything up in
    // them.
    Libraries() {
#define ENGINE_FIND_DRAWING_FUNCTION(name, type, library) name = library.Find<type>(#name);
        ENGINE_DRAWING_FUNCTIONS(ENGINE_FIND_DRAWING_FUNCTION)
#undef ENGINE_FIND_DRAWING_FUNCTION
    }

    SharedLibrary egl{"libEGL.so.1"};
    SharedLibrary gles{"libGLESv2.so.2"};
};

}  // namespace

void LoadFunctions() {
    // Should the constructor throw, the next call tries again from the start.
    static const Libraries libraries;
}

}  // namespace gl
}  // namespace Engine
