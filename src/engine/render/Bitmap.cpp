#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL's rows run from the top.
char* Row(const Surface& surface, int y) {
    return static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
}

Bitmap Decode(SDL_RWops* stream, bool isSvg, int width, int height, std::string_view name) {
    Surface decoded(nullptr, SDL_FreeSurface);
    if (stream != nullptr) {
        decoded.reset(isSvg ? IMG_LoadSizedSVG_RW(stream, width, height) : IMG_LoadPNG_RW(stream));
        SDL_RWclose(stream);
    }
    if (!decoded) throw std::runtime_error(fmt::format("{}: cannot read the picture: {}", name, SDL_GetError()));

    const Surface surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.At(0, y), Row(surface, y), bitmap.width * sizeof(Color32));
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& file, int width, int height) {
    return Decode(SDL_RWFromFile(file.c_str(), "rb"), file.extension() == ".svg", width, height, file.string());
}

Bitmap Bitmap::FromSvg(std::string_view text, int width, int height) {
    return Decode(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), true, width, height, "inline SVG");
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    for (int y = 0; y < height; ++y) std::memcpy(Row(surface, y), &At(0, y), width * sizeof(Color32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot write the picture: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Engine
