#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Bitmap.h"

/// The one texture that holds letters, pictograms and small pictures, so that a screen draws in one go. It is filled on
/// demand, and starts afresh when it is full: at twice the height, then at twice the side, four times the room, and
/// after that at the same. A level and its counters fit in the smallest, which spares the driver 2 MB through the
/// game, and most screens in the next.
namespace Engine::Atlas {

inline constexpr Vector2Int smallestSize{1024, 512};
inline constexpr int largestSide = 2048;
/// The longest side of a picture from a file that goes in the atlas; a larger one, such as the splash's, is a texture
/// of its own, held while it shows, instead of crowding the atlas for the rest of the game.
inline constexpr int largestPicture = 256;

/// The size of the atlas, in pixels.
Vector2Int Size();

struct LetterPlace {
    Rect uv;
    /// From the pen, in ems.
    Rect box;
};

/// Pixels that the graphics card has yet to get, with their alpha multiplied in.
struct Patch {
    Vector2Int corner;
    Bitmap pixels;
};

/// Rises when the atlas starts afresh, which makes all places given out before worthless.
int Generation();

/// The next of a few sizes, at most half as large again, so that a growing picture is not made anew in every frame.
int RoundUpSize(float pixels);

const LetterPlace& Letter(char32_t character);
Rect Pictogram(char32_t character, float pixels);
/// The place of the picture of that name and size; `make` is called when it is not there yet.
Rect Picture(const std::string& name, int size, const std::function<Bitmap()>& make);

std::vector<Patch> TakePatches();
/// How much of the atlas is taken, from 0 to 1, and how many times it has started afresh.
float UsedShare();

}  // namespace Engine::Atlas
