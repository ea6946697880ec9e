#pragma once

// The icons that the authoring tool shows beside scene objects. The game draws no such icons: its tables hold no
// images, and setting an icon shows nothing.

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
class Texture;
}  // namespace Engine

namespace IconManager {

enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };

/// The eight colours of `LabelIcon`, first as circles, then as diamonds.
enum class Icon {
    CircleGray,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple,
};

/// What one icon shows; without an image in the game.
struct IconContent {
    std::shared_ptr<Engine::Texture> image;
};

/// The tables, made on first use, with 8 and 16 entries.
const std::vector<IconContent>& labelIcons();
const std::vector<IconContent>& largeIcons();

void SetIcon(Engine::SceneObject& gObj, LabelIcon icon);
void SetIcon(Engine::SceneObject& gObj, Icon icon);
/// Shows nothing in the game.
void SetIcon(Engine::SceneObject& gObj, const std::shared_ptr<Engine::Texture>& texture);
/// The icons named `baseName` followed by numbers from `startIndex` and by `postFix`: `count` entries, empty in the
/// game, which holds no such images.
std::vector<IconContent> GetTextures(std::string_view baseName, std::string_view postFix, int startIndex, int count);

}  // namespace IconManager
