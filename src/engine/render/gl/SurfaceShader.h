#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/Program.h"

namespace Engine::gl {

/// A file under Shaders/, set between the core's sources, or one that holds both stages itself (`#define OWN_STAGES`,
/// its vertex stage under `#ifdef VERTEX_STAGE`). Every name that they test with `#ifdef`, `#ifndef` or
/// `defined()` is a switch, and each combination of switches that is drawn with is compiled once.
class SurfaceShader {
public:
    /// Null if its files can't be read, which is logged once.
    static SurfaceShader* Named(const std::string& name);

    explicit SurfaceShader(const std::string& name);

    /// Null if it doesn't compile, which is logged once.
    const Program* Variant(const std::function<bool(std::string_view)>& isOn);
    /// Whether the file itself defines this switch, as an unlit shader does `UNLIT`: it is on in every variant.
    bool Defines(std::string_view name) const { return std::ranges::count(ownDefines, name) != 0; }
    /// Variants of all shaders compiled so far, including those that failed.
    static int CompiledCount();

private:
    static inline int compiledCount = 0;

    std::unique_ptr<Program> Compile(uint64_t bits) const;

    std::string file;
    std::string vertexSource;
    std::string fragmentSource;
    std::vector<std::string> switches;
    std::vector<std::string> ownDefines;
    std::map<uint64_t, std::unique_ptr<Program>> variants;
};

}  // namespace Engine::gl
