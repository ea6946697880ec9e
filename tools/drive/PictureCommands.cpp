// The commands that write pictures: of the screen, and of single models and templates.

#include "Commands.h"
#include "Status.h"
#include "engine/assets/Template.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"

namespace Drive {
namespace {

using namespace Engine;

// Sets the size of the cells; a sheet can come out narrower, since whole pixels are divided among
// the columns and a cell is at most a third of this.
constexpr int sheetWidth = 1400;  // pixels
constexpr Color sheetColor = Color::Hex(0xA9D3F5);

void Screenshot(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Word();
    // Draws a fresh frame first, so the picture shows the game as it stands now.
    driver.Step(true);
    Graphics::Screenshot().SavePng(file);
}

// Instantiates the template in the running scene, lets one step pass, draws its enabled renderers
// alone and removes it again.
Bitmap PictureOfTemplate(Driver& driver, const std::string& path, int size, Vector2 angles) {
    const Ref<SceneObject> object = Instantiate(path);
    driver.Step();
    // What destroys itself on waking is shown asleep.
    const SceneObject& shown = object ? *object : Assets::Load<Template>(path)->Root();
    auto renderers = shown.GetComponentsInChildren<Renderer>();
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) { return !renderer->IsEnabled(); });
    Bounds bounds;
    // The union of all the bounds sets the centre and radius of the portrait, so the whole object
    // is framed whatever its size.
    for (const auto& renderer : renderers) bounds.Encapsulate(renderer->WorldBounds());
    const auto collect = [&](DrawList& list) {
        for (const auto& renderer : renderers) renderer->Collect(list);
    };
    const RenderTexture texture(size, size, true);
    Portrait{collect, bounds.Center(), Math::length(bounds.Extents()), angles}.DrawInto(texture);
    // Comes after the drawing, which still collects from the object's renderers; the picture is
    // already in the texture.
    if (object) DestroyImmediate(*object);
    return texture.ReadPixels();
}

// Follows "use" from file to file until one has a shape of its own, so a variant that only refers
// to a model counts as a model too.
bool IsModel(const Json& json) {
    const auto used = json["use"].IsString() ? Assets::FindJson(json["use"].AsString()) : std::nullopt;
    return json.Has("shape") || json.Has("shapes") || (used && IsModel(*used));
}

Bitmap PictureOf(Driver& driver, const std::string& path, int size, Vector2 angles) {
    const auto json = Assets::FindJson(path);
    if (!json || !IsModel(*json)) return PictureOfTemplate(driver, path, size, angles);
    const auto mesh = Assets::Load<Mesh>(path);
    // A lone model is drawn from four angles, and this test prints its vertex count just once.
    if (angles == Portrait::usualAngles) fmt::print("{}: {} vertices\n", path, mesh->Read().positions.size());
    return Portrait::Of(mesh, size, angles)->ReadPixels();
}

/// A folder stands for all in it, and "File#*" for all members of a file.
std::vector<std::string> Expanded(const std::string& path) {
    std::vector<std::string> paths;
    if (path.ends_with("#*")) {
        const std::string file = path.substr(0, path.size() - 2);
        for (const auto& member : Assets::LoadJson(file).Members()) paths.push_back(file + "#" + member.first);
    } else if (!Assets::FindJson(path)) {
        paths = Assets::List(path);
    }
    // A path that expands to nothing is kept as it is, so the result is never empty.
    return paths.empty() ? std::vector{path} : paths;
}

void ViewAssets(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Word();
    std::vector<std::pair<std::string, Vector2>> cells;
    do {
        for (const std::string& path : Expanded(arguments.Word())) cells.emplace_back(path, Portrait::usualAngles);
    } while (!arguments.IsEmpty());
    // A single picture leaves room on the sheet, so three more views of the same asset join it.
    if (cells.size() == 1) {
        for (const Vector2& angles : {Vector2(10, 90), Vector2(25, 155), Vector2(80, 0)})
            cells.emplace_back(cells[0].first, angles);
    }

    const int count = static_cast<int>(cells.size());
    // Makes the grid about square: 5 cells give 3 columns, and rounding up gives 2 rows.
    const int columns = Math::CeilToInt(std::sqrt(count));
    const int size = std::min(sheetWidth / columns, sheetWidth / 3);
    Bitmap sheet(columns * size, (count + columns - 1) / columns * size, Color32::From(sheetColor));
    for (int i = 0; i < count; ++i) {
        const Bitmap picture = PictureOf(driver, cells[i].first, size, cells[i].second);
        // Rows are counted from the top but y runs from the bottom. With 5 cells of 466 pixels the
        // sheet is 932 high, and cell 4 starts at (466, 0), in the lower row.
        const Vector2Int corner(i % columns * size, sheet.height - (i / columns + 1) * size);
        for (int pixel = 0; pixel < size * size; ++pixel) {
            const Color color = picture.pixels[pixel].ToColor();
            // The picture's alpha weighs it against the sheet's colour, so clear parts show the
            // background and the saved sheet is opaque.
            sheet.At(corner.x + pixel % size, corner.y + pixel / size) =
                Color32::From(Math::Lerp(sheetColor, color.WithAlpha(1.0f), color.a));
        }
    }
    sheet.SavePng(file);
}

const bool addedCommands = AddCommands({{"screenshot", Screenshot}, {"view", ViewAssets}});
const bool addedFields = AddStatusFields({{"drawCalls", []() -> Json { return Graphics::DrawCalls(); }}});

}  // namespace
}  // namespace Drive
