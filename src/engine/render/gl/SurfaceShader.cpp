#include "engine/render/gl/SurfaceShader.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Engine::gl {
namespace {

/// The text of a shader, whose lines the compiler counts from 1.
std::string Source(std::string_view name) {
    const std::string file = fmt::format("Shaders/{}.glsl", name);
    const auto text = Assets::ReadFile(file);
    if (!text) throw DataError(file + ": there is no such shader");
    return fmt::format("#line 1\n{}\n", *text);
}

std::vector<std::string> SwitchesIn(const std::string& source) {
    std::vector<std::string> names;
    for (const std::string_view test : {"#ifdef ", "#ifndef ", "defined("}) {
        for (size_t at = source.find(test); at != std::string::npos; at = source.find(test, at)) {
            at += test.size();
            const std::string name = source.substr(at, source.find_first_of(") \r\n", at) - at);
            if (std::ranges::count(names, name) == 0) names.push_back(name);
        }
    }
    return names;
}

/// The names that a source defines on lines of their own.
std::vector<std::string> DefinesIn(const std::string& source) {
    constexpr std::string_view define = "#define ";
    std::vector<std::string> names;
    for (size_t at = source.find(define); at != std::string::npos; at = source.find(define, at)) {
        at += define.size();
        names.push_back(source.substr(at, source.find_first_of(" \r\n", at) - at));
    }
    return names;
}

// A file that defines this holds both stages itself, and nothing of the core's is set round it.
constexpr std::string_view ownStages = "OWN_STAGES";
constexpr std::string_view vertexStage = "VERTEX_STAGE";

}  // namespace

SurfaceShader* SurfaceShader::Named(const std::string& name) {
    // A shader that can't be read stays missing, and is said to be so once.
    static std::map<std::string, std::unique_ptr<SurfaceShader>> shaders;
    if (const auto known = shaders.find(name); known != shaders.end()) return known->second.get();
    std::unique_ptr<SurfaceShader>& shader = shaders[name];
    Guarded([&] { shader = std::make_unique<SurfaceShader>(name); });
    return shader.get();
}

SurfaceShader::SurfaceShader(const std::string& name)
    : file(fmt::format("Shaders/{}.glsl", name)), ownDefines(DefinesIn(Source(name))) {
    if (Defines(ownStages)) {
        // Both stages are the file's own, told apart by `VERTEX_STAGE`, which is no switch.
        vertexSource = fmt::format("#define {}\n{}", vertexStage, Source(name));
        fragmentSource = Source(name);
        switches = SwitchesIn(fragmentSource);
        std::erase(switches, vertexStage);
    } else {
        vertexSource = Source("Core/Frame") + Source("Core/Vertex");
        fragmentSource =
            fmt::format("#ifdef DEPTH_ONLY\nvoid main() {{}}\n#else\n{}{}{}{}#endif\n", Source("Core/Frame"),
                        Source("Core/Surface"), Source(name), Source("Core/Lighting"));
        switches = SwitchesIn(vertexSource + fragmentSource);
    }
    if (switches.size() > std::numeric_limits<uint64_t>::digits) throw DataError(file + ": too many switches");
}

const Program* SurfaceShader::Variant(const std::function<bool(std::string_view)>& isOn) {
    uint64_t bits = 0;
    for (size_t i = 0; i < switches.size(); ++i) bits |= static_cast<uint64_t>(isOn(switches[i])) << i;
    const auto [variant, isNew] = variants.try_emplace(bits);
    if (isNew) {
        ++compiledCount;
        Guarded([&, &program = variant->second] { program = Compile(bits); });
    }
    return variant->second.get();
}

int SurfaceShader::CompiledCount() {
    return compiledCount;
}

std::unique_ptr<Program> SurfaceShader::Compile(uint64_t bits) const {
    std::string defines;
    for (size_t i = 0; i < switches.size(); ++i) {
        if ((bits >> i & 1U) != 0) defines += fmt::format("#define {}\n", switches[i]);
    }
    return std::make_unique<Program>(file, defines + vertexSource, defines + fragmentSource);
}

}  // namespace Engine::gl
