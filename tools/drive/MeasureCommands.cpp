// The commands that measure the game as it plays, for tools/benchmarks/run: what its frames cost, how many draws
// they take, and how much memory and how many live objects it holds.

#include <malloc.h>

#include <algorithm>
#include <fstream>

#include "Commands.h"
#include "Status.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/paint/Atlas.h"
#include "engine/core/MemoryTally.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ui/displays/SphereSprites.h"

namespace Drive {
namespace {

using namespace Engine;

/// What the frames since `measure start` cost.
struct Account {
    std::vector<double> updates;  // seconds
    // Add pushes to this list and to updates on each call, so the two match index for index;
    // drawProcessors pairs with draws in the same way.
    std::vector<double> updateProcessors;
    std::vector<double> draws;  // seconds, of the frames that were drawn
    std::vector<double> drawProcessors;
    int mostDrawCalls = 0;
    // This sum and the triangles' cover the drawn frames alone, so Report divides both by
    // draws.size() and not by the number of updates.
    double drawCalls = 0.0;
    double triangles = 0.0;

    // Runs after each step, through the hook that Start sets.
    void Add() {
        const FrameCost cost = Runtime::LastFrameCost();
        updates.push_back(cost.update);
        updateProcessors.push_back(cost.updateProcessor);
        // A frame that was not drawn has no draw cost, and counting it would pull the medians and
        // means towards zero. After 60 steps with 20 drawn, updates holds 60 figures and draws
        // holds 20.
        if (cost.draw > 0.0) {
            draws.push_back(cost.draw);
            drawProcessors.push_back(cost.drawProcessor);
            mostDrawCalls = std::max(mostDrawCalls, Graphics::DrawCalls());
            drawCalls += Graphics::DrawCalls();
            triangles += static_cast<double>(Graphics::Triangles());
        }
    }
};

// Start empties this, the hook fills it and Report reads it. Report leaves it as it is, so a
// second report without a new start repeats the same frame figures.
Account account;

// Takes a copy because nth_element reorders what it works on. With an even count it gives the
// upper of the two middle values: for 1, 2, 3, 4 the index is 2 and the result 3.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

double Milliseconds(double seconds) {
    // Scaling by 1e5 and dividing by 100 turns seconds into milliseconds with two decimals:
    // 0.016667 becomes 1667, then 16.67.
    return std::round(seconds * 1e5) / 100.0;
}

/// A line of /proc/self/status such as "VmRSS:", in megabytes.
double MemoryFigure(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives these figures in kB. stod skips the blanks after the key and stops at
        // the unit, so "VmRSS: 204800 kB" gives 204800 / 1024 = 200.0.
        if (line.starts_with(key)) return std::round(std::stod(line.substr(key.size())) / 1024.0 * 10.0) / 10.0;
    }
    // Reached when the file can't be opened or no line starts with the key.
    return 0.0;
}

Json Memory() {
    return MemoryFigure("VmRSS:");
}

Json PeakMemory() {
    // The high-water mark of the process's resident memory, which Start doesn't reset: a peak from
    // before the measured frames still shows.
    return MemoryFigure("VmHWM:");
}

/// What each kind of thing holds, in megabytes, beside what the heap holds in all, ours and the driver's.
Json Held() {
    Json held = Json::Object();
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts large blocks that it maps on their own in hblkhd, apart from uordblks, so both
    // are added. These megabytes are of 1e6 bytes, whereas MemoryFigure divides kB by 1024, so the
    // two kinds of figure don't compare exactly.
    held.Set("heap in use", std::round(static_cast<double>(heap.uordblks + heap.hblkhd) / 1e5) / 10.0);
    for (const MemoryTally* tally : MemoryTally::All()) {
        held.Set(tally->Name(), std::round(tally->Bytes() / 1e5) / 10.0);
    }
    return held;
}

Json Owners() {
    return Lifetime::LiveCount();
}

Json Textures() {
    return Texture::LiveCount();
}

// Starting again while a measurement runs drops the frames gathered so far.
void Start(Driver& driver, Arguments&) {
    account = {};
    driver.afterStep = [] { account.Add(); };
}

// Prints the account as a single line of JSON, then stops the gathering. The label is optional and
// only names the line.
void Report(Driver& driver, Arguments& arguments) {
    const std::string label = arguments.IsEmpty() ? "frames" : arguments.Word();
    double updates = 0.0;
    for (const double update : account.updates) updates += update;
    const auto frames = static_cast<double>(account.updates.size());
    // Each update counts as one fixed step of game time, however long it really took.
    const double gameSeconds = frames * Runtime::frameSeconds;
    Json line = Json::Object();
    line.Set("measure", label);
    line.Set("frames", frames);
    line.Set("gameSeconds", std::round(gameSeconds * 100.0) / 100.0);
    line.Set("updateSeconds", std::round(updates * 1000.0) / 1000.0);
    // Game seconds per second spent updating: 10 s of game updated in 2 s gives 5. The guard keeps
    // an empty account from dividing by zero.
    line.Set("speed", updates > 0.0 ? std::round(gameSeconds / updates * 10.0) / 10.0 : 0.0);
    double updateProcessors = 0.0;
    for (const double update : account.updateProcessors) updateProcessors += update;
    line.Set("speedProcessor", updateProcessors > 0.0 ? std::round(gameSeconds / updateProcessors * 10.0) / 10.0 : 0.0);
    line.Set("medianUpdateMs", Milliseconds(Median(account.updates)));
    // max_element returns the end iterator for an empty list, which must not be dereferenced,
    // hence the check first.
    line.Set("longestUpdateMs",
             Milliseconds(account.updates.empty() ? 0.0 : *std::ranges::max_element(account.updates)));
    line.Set(
        "longestUpdateProcessorMs",
        Milliseconds(account.updateProcessors.empty() ? 0.0 : *std::ranges::max_element(account.updateProcessors)));
    line.Set("drawnFrames", static_cast<double>(account.draws.size()));
    line.Set("medianDrawMs", Milliseconds(Median(account.draws)));
    line.Set("medianDrawProcessorMs", Milliseconds(Median(account.drawProcessors)));
    line.Set("mostDrawCalls", account.mostDrawCalls);
    line.Set("meanDrawCalls",
             account.draws.empty() ? 0.0 : std::round(account.drawCalls / static_cast<double>(account.draws.size())));
    line.Set("meanTriangles",
             account.draws.empty() ? 0.0 : std::round(account.triangles / static_cast<double>(account.draws.size())));
    // From here on most figures are read at the moment of the report and are not gathered over the
    // frames.
    line.Set("memory", Memory());
    line.Set("peakMemory", PeakMemory());
    line.Set("held", Held());
    line.Set("shaderVariants", Graphics::ShaderVariantsCompiled());
    line.Set("drawStates", Graphics::DrawStatesSeen());
    line.Set("atlasTaken", std::round(Atlas::UsedShare() * 100.0) / 100.0);
    line.Set("objects", Scene::ObjectCount());
    line.Set("owners", Owners());
    line.Set("textures", Textures());
    line.Set("ballPictures", SphereSprites::PicturesMade());
    fmt::print("{}\n", line.Dump());
    // Pushes the line out at once, since output to a pipe or file would otherwise wait in the
    // buffer.
    std::fflush(stdout);
    driver.afterStep = nullptr;
}

/// A checked texture, mipmapped as the game's are.
std::shared_ptr<Texture> Checks() {
    constexpr int size = 256;
    constexpr int square = 32;
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The parity of column plus row alternates the colours over 8 by 8 squares. Pixel (40,
            // 10) lies in column 1, row 0, and the odd sum makes it blue.
            const bool light = (x / square + y / square) % 2 == 0;
            bitmap.At(x, y) = light ? Color32{240, 220, 190, 255} : Color32{90, 140, 200, 255};
        }
    }
    return std::make_shared<Texture>(std::move(bitmap));
}

// A flat rectangle centred on its origin, its corners listed from the lower left round to the
// upper left and shared by two triangles.
std::shared_ptr<Mesh> Quad(float halfWidth, float halfHeight) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Edit().positions = {{-halfWidth, -halfHeight, 0},
                              {halfWidth, -halfHeight, 0},
                              {halfWidth, halfHeight, 0},
                              {-halfWidth, halfHeight, 0}};
    mesh->Edit().normals.assign(4, Math::back);
    mesh->Edit().uvs = {{0, 0}, {2, 0}, {2, 4}, {0, 4}};
    mesh->Edit().submeshes = {{0, 2, 1, 0, 3, 2}};
    // Follows the last edit, so that the mesh is marked as changed with all its lists filled in
    // and matching.
    mesh->Changed();
    return mesh;
}

/// The yardstick of a drawn frame: three textured, lit, half-clear layers over the whole window, drawn alone, far
/// from the game, whose cameras and canvases step aside meanwhile. "measure layers FRAMES [SCREENSHOT]"
void DrawLayers(Driver& driver, Arguments& arguments) {
    const int frames = static_cast<int>(arguments.Number());
    const std::string screenshot = arguments.IsEmpty() ? "" : arguments.Word();

    // Gathered before the yardstick's own camera exists, so that camera is not switched off with
    // the others.
    std::vector<Ref<Component>> asides;
    for (Camera* camera : Camera::All()) asides.emplace_back(camera);
    for (Canvas* canvas : Canvas::BackToFront()) asides.emplace_back(canvas);
    // Only what was enabled stays in the list; otherwise the restore at the end would switch on
    // cameras and canvases that had been off before.
    std::erase_if(asides, [](const Ref<Component>& aside) { return !aside->IsEnabled(); });
    for (const Ref<Component>& aside : asides) aside->SetEnabled(false);

    SceneObject& stand = SceneObject::Create("Layers");
    stand.GetTransform().SetPosition({0.0f, -5000.0f, 0.0f});
    Camera& camera = stand.AddComponent<Camera>();
    camera.clearMode = Camera::ClearMode::SolidColor;
    camera.shadows = false;
    camera.fog = false;
    camera.antiAliasing = false;
    const auto texture = Checks();
    for (int layer = 0; layer < 3; ++layer) {
        const float distance = 2.0f + static_cast<float>(layer);
        // Each layer is sized for its own distance of 2, 3 or 4, with 5% to spare, so that all
        // three cover the whole view and their edges stay outside it.
        const Vector2 half = camera.HalfSizeAt(distance) * 1.05f;
        SceneObject& plane = SceneObject::Create(fmt::format("Layer{}", layer), &stand.GetTransform());
        plane.GetTransform().SetLocalPosition({0.0f, 0.0f, distance});
        auto& renderer = plane.AddComponent<MeshRenderer>();
        renderer.SetMesh(Quad(half.x, half.y));
        // A shader of its own, which no change to the game's shaders moves.
        auto material = std::make_shared<Material>("Yardstick");
        material->SetMainTexture(texture);
        material->SetMainColor(Color{1.0f, 1.0f, 1.0f, 0.6f});
        material->SetBlend(Material::Blend::Alpha);
        renderer.SetSharedMaterial(material);
    }

    std::vector<double> draws;
    std::vector<double> drawProcessors;
    for (int frame = 0; frame < frames; ++frame) {
        driver.Step(true);
        draws.push_back(Runtime::LastFrameCost().draw);
        drawProcessors.push_back(Runtime::LastFrameCost().drawProcessor);
    }
    // Has to come before the stand is destroyed and the game's cameras return, while the layers
    // are still what was drawn last.
    if (!screenshot.empty()) Graphics::Screenshot().SavePng(screenshot);
    // The layers are children of the stand and go with it.
    DestroyImmediate(stand);
    for (const Ref<Component>& aside : asides) {
        // The frames stepped above may have destroyed some of these, so each reference is checked
        // before use.
        if (aside) aside->SetEnabled(true);
    }

    Json line = Json::Object();
    line.Set("measure", "layers");
    line.Set("drawnFrames", frames);
    line.Set("medianDrawMs", Milliseconds(Median(draws)));
    line.Set("medianDrawProcessorMs", Milliseconds(Median(drawProcessors)));
    line.Set("drawCalls", Graphics::DrawCalls());
    fmt::print("{}\n", line.Dump());
    std::fflush(stdout);
}

// The constant exists for its initializer, which registers the commands as the program's static
// objects are set up.
const bool addedCommands = AddCommands({
    {"measure start", Start},
    {"measure report", Report},
    {"measure layers", DrawLayers},
});

// The report calls these same functions, so a figure means the same in the status and in a report.
const bool addedFields = AddStatusFields({
    {"memory", Memory},
    {"peakMemory", PeakMemory},
    {"owners", Owners},
    {"textures", Textures},
});

}  // namespace
}  // namespace Drive
