#include "engine/render/Bitmap.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Format.h"
#include "engine/device/Sdl.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) return std::nullopt;
    return bytes;
}

/// The SVG rasteriser strokes the last dash of a dashed line from directions it never works out, which reads memory
/// that was never written: a stray sliver that differs from one load to the next. Dashes are drawn as shapes instead.
void RefuseDashes(std::string_view text, std::string_view name) {
    if (text.find("stroke-dasharray") != std::string_view::npos) {
        throw std::runtime_error(
            fmt::format("{}: dashed strokes are not drawn reliably; draw each dash instead", name));
    }
}

/// A root tag that another tag opens inside is read one way here and another way by the rasteriser, which may then
/// draw it at any size whatever it is asked. So is a second svg element: the rasteriser takes the size of the last.
void RefuseBrokenRoot(std::string_view text, std::string_view name) {
    const std::size_t open = text.find("<svg");
    if (open == std::string_view::npos) return;
    // "<svg+xmlns" names another element: the rasteriser then finds no root and sizes the drawing by its farthest
    // point, however far that is.
    if (const std::size_t after = open + 4;
        after < text.size() && std::string_view(" \t\r\n/>").find(text[after]) == std::string_view::npos) {
        throw std::runtime_error(fmt::format("{}: the picture's root tag is not an svg element", name));
    }
    const std::size_t close = text.find('>', open);
    if (text.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1).find('<') !=
        std::string_view::npos) {
        throw std::runtime_error(fmt::format("{}: the picture's root tag is not closed before another opens", name));
    }
    if (text.find("<svg", open + 1) != std::string_view::npos) {
        throw std::runtime_error(fmt::format("{}: the picture's root tag holds another svg element", name));
    }
}

/// The root element's width and height, when both are whole pixels that a picture can have.
std::optional<Vector2Int> StatedSize(std::string_view text) {
    const std::size_t open = text.find("<svg");
    const std::size_t close = text.find('>', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
    const std::string tag(text.substr(open, close - open));
    static const std::regex width(R"(\swidth\s*=\s*"(\d+)(px)?")");
    static const std::regex height(R"(\sheight\s*=\s*"(\d+)(px)?")");
    std::smatch w;
    std::smatch h;
    if (!std::regex_search(tag, w, width) || !std::regex_search(tag, h, height)) return std::nullopt;
    // Too many digits, or none of them that counts, leave the size to the drawing.
    const auto stated = [](const std::smatch& match) { return ParseNumber<int>(match[1].str()).value_or(0); };
    if (stated(w) <= 0 || stated(h) <= 0) return std::nullopt;
    return Vector2Int(stated(w), stated(h));
}

/// An SVG drawn at its own size must say what that is, within reason: drawn at the size of whatever it holds, one
/// stray point far away asks for gigabytes.
void RefuseUnsized(std::string_view text, std::string_view name) {
    constexpr float largest = 8192;  // pixels on a side
    std::optional<Vector2> size;
    if (const auto stated = StatedSize(text)) size = Vector2(*stated);
    const std::size_t open = text.find("<svg");
    const std::size_t close = text.find('>', open);
    if (open != std::string_view::npos && close != std::string_view::npos) {
        // The rasteriser takes a size that we would not read, such as "12q" for 12, or the last of two, or one side
        // with the other from the view box: whatever the root tag says of its size, we must read it alike.
        const std::string tag(text.substr(open, close - open));
        static const std::regex widthAttribute(R"(\swidth\s*=)");
        static const std::regex heightAttribute(R"(\sheight\s*=)");
        const auto count = [&tag](const std::regex& attribute) {
            return std::distance(std::sregex_iterator(tag.begin(), tag.end(), attribute), std::sregex_iterator());
        };
        const auto widths = count(widthAttribute);
        const auto heights = count(heightAttribute);
        if ((widths || heights) && (widths != 1 || heights != 1 || !size)) {
            throw std::runtime_error(fmt::format(
                "{}: an SVG drawn at its own size gives its width and height once each, in whole pixels", name));
        }
    }
    if (!size && open != std::string_view::npos && close != std::string_view::npos) {
        // Read by hand: a pattern that backtracks takes minutes over a long tag of commas.
        const std::string_view tag = text.substr(open, close - open);
        constexpr std::string_view attribute = "viewBox=\"";
        if (const std::size_t start = tag.find(attribute); start != std::string_view::npos) {
            std::string box(tag.substr(start + attribute.size()));
            box = box.substr(0, box.find('"'));
            std::ranges::replace(box, ',', ' ');
            std::vector<float> numbers;
            for (const std::string_view part : Split(box, ' ')) {
                if (const auto number = ParseNumber<float>(part)) numbers.push_back(*number);
            }
            if (numbers.size() == 4) size = Vector2(numbers[2], numbers[3]);
        }
    }
    if (!size || !(size->x > 0 && size->x <= largest && size->y > 0 && size->y <= largest)) {
        throw std::runtime_error(fmt::format(
            "{}: an SVG drawn at its own size needs a width and height, or a view box, of at most {} pixels", name,
            largest));
    }
}

/// A PNG's decoder reads on through a chunk for as long as the chunk says, whatever follows: a stated length of a few
/// hundred megabytes in a file of a few dozen bytes kept it busy for minutes. Each chunk must fit in the file.
void RefuseOverlongChunks(std::string_view bytes, std::string_view name) {
    constexpr std::size_t signature = 8;
    constexpr std::size_t frame = 12;  // the length, the type and the check
    for (std::size_t at = signature; at < bytes.size();) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
        };
        if (bytes.size() - at < frame ||
            (byte(0) << 24U | byte(1) << 16U | byte(2) << 8U | byte(3)) > bytes.size() - at - frame) {
            throw std::runtime_error(fmt::format("{}: the picture is cut short: a part of it runs past its end", name));
        }
        if (bytes.substr(at + 4, 4) == "IEND") return;
        at += frame + (byte(0) << 24U | byte(1) << 16U | byte(2) << 8U | byte(3));
    }
}

/// SDL's rows run from the top.
char* Row(const Surface& surface, int y) {
    return static_cast<char*>(surface->pixels) + static_cast<ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
}

/// Decodes what `open` streams, the library once opened.
Bitmap Decode(const std::function<SDL_RWops*(const Sdl::Library&)>& open, bool isSvg, int width, int height,
              std::string_view name) {
    const Sdl::Codecs& codecs = Sdl::GetCodecs();
    const Sdl::Library& sdl = Sdl::Get();
    Surface decoded(nullptr, sdl.freeSurface);
    if (SDL_RWops* const stream = open(sdl)) {
        decoded.reset(isSvg ? codecs.loadSizedSvg(stream, width, height) : codecs.loadPng(stream));
        sdl.rwClose(stream);
    }
    if (!decoded) throw std::runtime_error(fmt::format("{}: cannot read the picture: {}", name, sdl.getError()));

    // A drawing can come out of no pixels at all, as one whose stated width rounds to nothing.
    if (decoded->w <= 0 || decoded->h <= 0)
        throw std::runtime_error(fmt::format("{}: the picture has no pixels", name));
    const Surface surface(sdl.convertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), sdl.freeSurface);
    if (!surface) throw std::runtime_error(fmt::format("{}: cannot read the picture: {}", name, sdl.getError()));
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.At(0, y), Row(surface, y), bitmap.width * sizeof(Color32));
    return bitmap;
}

/// An SVG's text, drawn at the given size or its own.
Bitmap FromText(std::string_view text, int width, int height, std::string_view name) {
    return Decode(
        [&](const Sdl::Library& sdl) { return sdl.rwFromConstMem(text.data(), static_cast<int>(text.size())); }, true,
        width, height, name);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Load(const std::string& file, int width, int height) {
    if (!file.ends_with(".svg")) {
        const std::optional<std::string> bytes = ReadWhole(file);
        if (!bytes || bytes->size() > std::numeric_limits<int>::max()) {
            throw std::runtime_error(fmt::format("{}: cannot read the picture", file));
        }
        RefuseOverlongChunks(*bytes, file);
        return Decode(
            [&](const Sdl::Library& sdl) { return sdl.rwFromConstMem(bytes->data(), static_cast<int>(bytes->size())); },
            false, width, height, file);
    }
    const std::optional<std::string> text = ReadWhole(file);
    if (!text) throw std::runtime_error(fmt::format("{}: cannot read the picture", file));
    RefuseDashes(*text, file);
    RefuseBrokenRoot(*text, file);
    if (width <= 0 && height <= 0) RefuseUnsized(*text, file);
    return FromText(*text, width, height, file);
}

Vector2Int Bitmap::SizeOf(const std::string& file) {
    // A PNG states its size in its first chunk, which must come first.
    if (file.ends_with(".png")) {
        constexpr std::string_view start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        std::array<unsigned char, 24> head{};
        std::ifstream stream(file, std::ios::binary);
        if (stream.read(reinterpret_cast<char*>(head.data()), head.size()) &&
            std::equal(start.begin(), start.end(), head.begin(),
                       [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; })) {
            const auto bigEndian = [&](std::size_t at) {
                return static_cast<int>(head[at] << 24U | head[at + 1] << 16U | head[at + 2] << 8U | head[at + 3]);
            };
            const Vector2Int size(bigEndian(16), bigEndian(20));
            if (size.x > 0 && size.y > 0) return size;
        }
    }
    if (file.ends_with(".svg")) {
        if (const std::optional<std::string> text = ReadWhole(file)) {
            RefuseBrokenRoot(*text, file);
            if (const auto stated = StatedSize(*text)) return *stated;
        }
    }
    const Bitmap bitmap = Load(file);
    return {bitmap.width, bitmap.height};
}

Bitmap Bitmap::FromSvg(std::string_view text, int width, int height) {
    RefuseDashes(text, "inline SVG");
    RefuseBrokenRoot(text, "inline SVG");
    if (width <= 0 && height <= 0) RefuseUnsized(text, "inline SVG");
    return FromText(text, width, height, "inline SVG");
}

Bitmap Bitmap::Painted(Vector2Int size, const std::function<Color(Vector2)>& colorAt) {
    // About eight bands, so that small pictures are shared out too, but none so thin that a thread is not worth it.
    constexpr int bands = 8;
    constexpr int fewestRows = 16;
    const int rowsPerThread = std::max(fewestRows, (size.y + bands - 1) / bands);
    Bitmap bitmap(size.x, size.y);
    const auto paintRows = [&](int first) {
        for (int y = first; y < std::min(first + rowsPerThread, size.y); ++y) {
            for (int x = 0; x < size.x; ++x)
                bitmap.At(x, y) = Color32::From(colorAt((Vector2(x, y) + 0.5f) / Vector2(size)));
        }
    };
    std::vector<std::jthread> threads;
    for (int first = rowsPerThread; first < size.y; first += rowsPerThread) threads.emplace_back(paintRows, first);
    paintRows(0);
    threads.clear();
    return bitmap;
}

void Bitmap::SavePng(const std::string& file) const {
    const Sdl::Codecs& codecs = Sdl::GetCodecs();
    const Sdl::Library& sdl = Sdl::Get();
    const Surface surface(sdl.createRgbSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          sdl.freeSurface);
    for (int y = 0; y < height; ++y) std::memcpy(Row(surface, y), &At(0, y), width * sizeof(Color32));
    if (codecs.savePng(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot write the picture: {}", file, sdl.getError()));
    }
}

}  // namespace Engine
