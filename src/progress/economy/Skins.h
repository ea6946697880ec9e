#pragma once

#include <vector>

namespace Vessa {

enum class SkinsBox { PlaceHolder, Case, Cardbox, Safebox };
enum class SkinsCrate { PlaceHolder, Sofa, Bookcase, Tire };
enum class SkinsWall { PlaceHolder, Brickwall, WoodFence, MetalFence, Roadblock };
enum class SkinsSpike { PlaceHolder, Pillar, Roadcone };
enum class SkinsSlider { PlaceHolder, Sawblade, SunDisk, NinjaStar };
enum class SkinsHammer { PlaceHolder, Mace, Nordic, Toy };
enum class SkinsPropeller { PlaceHolder, Sweeper, Sausage, TreeLog };
enum class SkinsBarrier { PlaceHolder, Spike, BaseballBat };

/// The looks of the bonus-portal level. Each is a fixed, repeating order, so a visit's number always gives one look.
namespace EconomySettings {

/// `length` numbers from 1 to `count`, in runs that hold each once. It leaves the shared generator as it was.
std::vector<int> GetUniqueNumberSequence(int seed, int length, int count, bool scramble);

SkinsBox GetSkinBox(int progress);
SkinsCrate GetSkinCrate(int progress);
SkinsWall GetSkinWall(int progress);
SkinsSpike GetSkinSpike(int progress);
SkinsSlider GetSkinSlider(int progress);
SkinsHammer GetSkinHammer(int progress);
SkinsPropeller GetSkinPropeller(int progress);
SkinsBarrier GetSkinBarrier(int progress);
/// An environment id from 11 to 20.
int GetRealisticEnvironment(int progress);
/// A level theme id from 1 to 4.
int GetRealisticLevelTheme(int progress);

}  // namespace EconomySettings
}  // namespace Vessa
