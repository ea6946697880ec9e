/*
 * Hands out balls for simulated players by walking a fixed list with a constant stride. The start
 * and the stride are drawn at random once, then shared by the calls that follow, so each call
 * continues where the last one stopped.
 */
#include "progress/economy/RivalSpheres.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/runtime/PerRun.h"

namespace Vessa {
namespace {

using enum VessaSphereModels;

// The first balls of the game, then the rest by number, then the worlds' balls: the first season's by name and the
// second's by number.
// clang-format off
constexpr std::array order{
    Tarvik, OldBall, Ball8, Cat, Baseball, RoboBall, Melon, Skull, Apple, Hamburger, Bomb, Candy, Basketball,
    Tomato, Lollipop, OilSpill, RoboBall2, Pumpkin, Bling, SoccerBall, Ameoba, Pixel, Football, Money, Dragon,
    Logo, Flash, ChristmasGlobe, Boss, Plasma, Cop, Planet, Cipcip, Cake, Atom, Eyeball, WreckingBall,
    Halloween, Earth, RingsMaster, EasterBunny, RoadTrip, July4, Marble, Soda, Puffer, Cookie, Knot, Flower,
    Chinese, Disco, Astro, BeachBall, PaperBall, Turkey, SocialMedia, Penguin, Million2, Million5, Million10,
    HeartArrow, Bumblebee, Octopus, W_Sphere_Beach, W_Sphere_Cyber, W_Sphere_Deco, W_Sphere_Fabric,
    W_Sphere_Industrial, W_Sphere_Mars, W_Sphere_Nature, W_Sphere_Pixel, W_Sphere_Road, W_Sphere_Sweets,
    W_Sphere_Tribal, W_Sphere_City, W_Sphere_Blocks, W_Sphere_Pirate, W_Sphere_Circus, W_Sphere_Neon,
    W_Sphere_Space, W_Sphere_Toilet, W_Sphere_Western};
// clang-format on
static_assert(order.size() == static_cast<size_t>(W_Sphere_Western), "every ball but none, once");

// It must stay below the list's length: a step equal to the length would return the same ball each
// time.
constexpr int longestStep = 9;

// Range leaves out its upper bound, so the index is a valid entry and the step runs from 1 to 9.
struct Stride {
    int index = Engine::Random::Range(0, std::ssize(order));
    int step = Engine::Random::Range(1, longestStep + 1);
};

}  // namespace

constinit const std::span<const VessaSphereModels> rivalSpheresOrder{order};

VessaSphereModels NextRivalSphere() {
    auto& stride = Engine::PerRun<Stride>();
    const VessaSphereModels model = order[static_cast<size_t>(stride.index)];
    // Wraps round the 82 balls: from index 80 a step of 5 leads to 85 % 82 = 3. An even step meets
    // only half of the list before it repeats.
    stride.index = (stride.index + stride.step) % std::ssize(order);
    return model;
}

}  // namespace Vessa
