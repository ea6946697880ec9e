// A picture of the assets, PNG or SVG, as a texture loads it. The first byte of the input chooses which.

#include <stdexcept>

#include "FuzzSupport.h"
#include "engine/render/Bitmap.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    if (input.empty()) return;
    const std::string file = DataFolder() + (input.front() == 's' ? "/picture.svg" : "/picture.png");
    input.remove_prefix(1);
    ClearData();
    WriteDataFile(file.substr(DataFolder().size() + 1), input);
    try {
        const Vector2Int size = Engine::Bitmap::SizeOf(file);
        Require(size.x > 0 && size.y > 0, "a picture has a size");
        // A texture is drawn at most this wide; an SVG is drawn to it.
        constexpr int largest = 256;
        const Engine::Bitmap bitmap = Engine::Bitmap::Load(file, std::min(size.x, largest), std::min(size.y, largest));
        Require(bitmap.width > 0 && bitmap.height > 0, "a picture that loads has pixels");
    } catch (const std::runtime_error& error) {
        Require(std::string_view(error.what()).find(file) != std::string_view::npos, "a fault names the file",
                error.what());
    }
    TakeMessages();
}
