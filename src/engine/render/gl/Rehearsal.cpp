/*
 * Notes each distinct draw once, by a key made from its captured recipe, and hands it to a crew of
 * threads. A scope switches noting on, provided the driver and the crew allow it; the same keys
 * later tell whether a draw that is really made had been noted. The switches and counters here are
 * plain variables with no lock.
 */
#include "engine/render/gl/Rehearsal.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/gl/Functions.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/ProgramStore.h"
#include "engine/render/gl/rehearsal/Crew.h"
#include "engine/render/gl/rehearsal/OwnContext.h"
#include "engine/render/gl/rehearsal/Recipe.h"

namespace Engine::gl::Rehearsal {
namespace {

bool on = false;
bool checking = false;
int unrehearsed = 0;
int generation = 0;
bool remembering = false;

// The match is exact and case-sensitive: "1" counts as true, while "TRUE" or an unset variable
// does not.
bool IsTrue(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr) return false;
    const std::string_view text(value);
    return text == "1" || text == "true" || text == "yes";
}

/// Why a rehearsal cannot spare anything here, or nothing if it can.
std::string Obstacle() {
    if (!IsSoftware()) return "the driver prepares its code fast enough";
    if (IsTrue("MESA_SHADER_CACHE_DISABLE") || IsTrue("MESA_GLSL_CACHE_DISABLE"))
        return "the driver keeps no code on disk";
    // Zeros stand if the context doesn't know these queries, and 0.0 then fails the test below, as
    // 3.0 does; 3.1 passes.
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (std::tuple(major, minor) < std::tuple(3, 1)) return "the pictures' sizes cannot be asked for";
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!Contains(extensions, "EGL_EXT_platform_base") || !Contains(extensions, "EGL_MESA_platform_surfaceless"))
        return "there is no context to be had without a window";
    return {};
}

}  // namespace

// The obstacle is looked for once, on the first call, which needs a current context. The crew's
// failure is asked for each time, so a yes can turn into a no.
bool IsPossible() {
    static const bool possible = [] {
        const std::string obstacle = Obstacle();
        if (!obstacle.empty()) Log::Info("The driver is readied on the main thread alone: {}", obstacle);
        return obstacle.empty();
    }();
    return possible && !TheCrew().failed;
}

bool IsOn() {
    return on;
}

// An inner scope can't switch off an outer one's rehearsal: `on` stays true whatever it is given,
// and its end restores the value it found.
Scope::Scope(bool rehearse) : wasOn(std::exchange(on, on || (rehearse && IsPossible()))) {}

Scope::~Scope() {
    on = wasOn;
}

void Note() {
    Crew& crew = TheCrew();
    std::optional<Recipe> recipe = Capture();
    if (!recipe) return;
    std::string key = KeyOf(*recipe);
    // A draw already noted ends here, neither counted nor handed over again.
    if (!crew.keys.insert(key).second) return;
    ++crew.noted;
    if (remembering) {
        // The threads, their contexts and the second driver that they start hold about 8 MB while they draw.
        recipe->mark = ProgramStore::MarkFor(key);
        if (ProgramStore::IsMarked(recipe->mark)) return crew.Skip();
    }
    crew.Hand(std::move(*recipe));
}

void RememberAcrossRuns(bool remember) {
    remembering = remember;
}

// Switching either way zeroes the count, so read it before switching checking off.
void SetChecking(bool value) {
    checking = value;
    unrehearsed = 0;
}

bool IsChecking() {
    return checking;
}

void Check() {
    const std::optional<Recipe> recipe = Capture();
    if (recipe && !TheCrew().keys.contains(KeyOf(*recipe))) ++unrehearsed;
}

int UnrehearsedCount() {
    return unrehearsed;
}

int NotedCount() {
    Crew& crew = TheCrew();
    if (crew.failed && !std::exchange(crew.failureLogged, true)) {
        // The lock guards the text of the failure; the exchange before it lets only the first call
        // after a failure log.
        const std::scoped_lock lock(crew.mutex);
        Log::Info("The driver is readied on the main thread alone: {}", crew.failure);
    }
    return crew.noted;
}

int DoneCount() {
    return TheCrew().done;
}

void Stop() {
    TheCrew().Stop();
}

void Hold(bool hold) {
    TheCrew().Hold(hold);
}

// The counts of noted and unrehearsed draws are left as they are, so a draw noted again adds to
// the first.
void Forget() {
    TheCrew().keys.clear();
    ++generation;
}

int Generation() {
    return generation;
}

}  // namespace Engine::gl::Rehearsal
