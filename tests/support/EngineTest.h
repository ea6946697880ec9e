#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/TemporaryFolder.h"

/// A running engine without a display, on a fresh data folder, a fixed seed and a replaced clock.
/// The test fails on any logged error that it did not take. It can own callbacks: `{*this, [&] { ... }}`.
class EngineTest : public testing::Test, public Engine::Owner {
protected:
    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);

    /// Quits and starts again on the same data folder and date.
    void Restart(const std::function<void()>& whileClosed = {});

    /// Instantiates a template written in the test.
    static Engine::SceneObject& Build(std::string_view json);

    /// Takes the logged errors or warnings that contain `text`; false when there were none.
    bool TookError(std::string_view text);
    bool TookWarning(std::string_view text);

    [[nodiscard]] const std::string& DataPath() const { return folder.Path(); }
    [[nodiscard]] std::string ReadDataFile(const std::string& name) const;
    void WriteDataFile(const std::string& name, std::string_view text) const;

private:
    void StartEngine(Engine::DateTime now);

    Engine::TemporaryFolder folder;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::optional<Engine::Runtime> runtime;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

namespace glm {

template <length_t size, class T, qualifier q>
void PrintTo(const vec<size, T, q>& vector, std::ostream* out) {
    for (length_t i = 0; i < size; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm
