/*
 * Opens SDL and its codecs at first use, and remembers that SDL was opened.
 */
#include "engine/device/Sdl.h"

#include <atomic>

namespace Engine::Sdl {
namespace {

std::atomic<bool> isOpen = false;

}  // namespace

const Library& Get() {
    static const Library library;
    // Reached only after a successful load, since a failed one throws.
    isOpen = true;
    return library;
}

const Codecs& GetCodecs() {
    Get();
    static const Codecs codecs;
    return codecs;
}

bool IsOpen() {
    return isOpen;
}

}  // namespace Engine::Sdl
