#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/gl/Gl.h"

/// What the driver made of each program, kept on the user's disk between runs, so that a later run hands it back
/// instead of compiling the sources again. The driver's compiler, once it has compiled anything, holds about 7 MB for
/// as long as its context lives; programs handed back never wake it.
namespace Engine::gl::ProgramStore {

/// A kept program as its file holds it: the driver's format, then the driver's bytes.
struct Binary {
    GLenum format;
    std::string_view bytes;
};

/// Nothing if the file is too short to hold a format and some bytes.
std::optional<Binary> Parse(std::string_view file);
/// The file's contents for what the driver gave.
std::string Compose(GLenum format, std::string_view bytes);

/// Links `program` from what was kept for these sources, if anything was and the driver takes it back; a file that it
/// refuses is dropped.
bool Load(GLuint program, std::string_view vertex, std::string_view fragment);
/// Keeps what the driver made of a linked program. A store that can't be written keeps nothing, silently.
void Save(GLuint program, std::string_view vertex, std::string_view fragment);

/// Where the mark goes that the draw told apart by `key` has been prepared by the driver, which keeps what it prepares
/// in a cache of its own on disk (`MESA_SHADER_CACHE_DIR`, part of what the mark tells apart): empty when nothing is
/// kept. For the thread that the draw is noted on.
std::string MarkFor(std::string_view key);
bool IsMarked(const std::string& mark);
/// Leaves the mark, from any thread. A store that can't be written keeps none, silently.
void Mark(const std::string& mark);

/// Where the files go: a folder of the user's caches, unless this sets another; an empty one keeps nothing, and none
/// goes back to the caches.
void SetFolder(std::optional<std::string> folder);

}  // namespace Engine::gl::ProgramStore
