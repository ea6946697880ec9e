/*
 * Hands out ball pictures by model or by a stride through the table, making each one on first
 * request. A model is turned into its index in the progression, and that index also picks the slot
 * in the cache of pictures. An empty slot gets a sprite over a render texture, whose parts are
 * loaded later by the texture's own callback. The pictures belong to the component that woke last,
 * so sprites need it to exist, while choosing a model needs only the static table.
 */
#include "ui/displays/SphereSprites.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Random.h"
#include "engine/render/Portrait.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/PerRun.h"

REGISTER_COMPONENT(SphereSprites);

using enum Vessa::VessaSphereModels;

// The position here is the index into pictures, and the first entry is the fallback for a model
// not found. Keep picturesCount equal to the number of names: with too few names the array still
// compiles, and its tail holds the enum's zero value.
const std::array<Vessa::VessaSphereModels, SphereSprites::picturesCount> SphereSprites::spheresSpritesProgression{
    Tarvik,
    OldBall,
    Ball8,
    Cat,
    Baseball,
    RoboBall,
    Melon,
    Skull,
    Apple,
    Hamburger,
    Bomb,
    Candy,
    Basketball,
    Tomato,
    Lollipop,
    OilSpill,
    RoboBall2,
    Pumpkin,
    Bling,
    SoccerBall,
    Ameoba,
    Pixel,
    Football,
    Money,
    Dragon,
    Logo,
    Flash,
    ChristmasGlobe,
    Boss,
    Plasma,
    Cop,
    Planet,
    Cipcip,
    Cake,
    Atom,
    Eyeball,
    WreckingBall,
    Halloween,
    Earth,
    RingsMaster,
    EasterBunny,
    RoadTrip,
    July4,
    Marble,
    Soda,
    Puffer,
    Cookie,
    Knot,
    Flower,
    Chinese,
    Disco,
    Astro,
    BeachBall,
    PaperBall,
    Turkey,
    SocialMedia,
    Penguin,
    Million2,
    Million5,
    Million10,
    HeartArrow,
    Bumblebee,
    Octopus,
    W_Sphere_Beach,
    W_Sphere_Cyber,
    W_Sphere_Deco,
    W_Sphere_Fabric,
    W_Sphere_Industrial,
    W_Sphere_Mars,
    W_Sphere_Nature,
    W_Sphere_Pixel,
    W_Sphere_Road,
    W_Sphere_Sweets,
    W_Sphere_Tribal,
    W_Sphere_City,
    W_Sphere_Blocks,
    W_Sphere_Pirate,
    W_Sphere_Circus,
    W_Sphere_Neon,
    W_Sphere_Space,
    W_Sphere_Toilet,
    W_Sphere_Western,
};

namespace {

/// A walk round the pictures by a fixed stride, from a random place. Both are drawn at the first step.
struct Stride {
    // Negative until the first step, which is how Next knows that nothing is drawn yet.
    int index = -1;
    int step = 1;

    int Next() {
        constexpr int longestStep = 9;
        if (index < 0) {
            index = Engine::Random::Range(0, SphereSprites::picturesCount);
            step = Engine::Random::Range(1, longestStep + 1);
        } else {
            // From 80 with a step of 5 the next index is 85 % 82 = 3. As 82 is 2 * 41, an odd step
            // visits all the pictures before repeating, and an even one only the 41 of the same
            // parity.
            index = (index + step) % SphereSprites::picturesCount;
        }
        return index;
    }
};

// Two distinct types, so that PerRun keeps a separate walk for sprites and for models.
struct PictureStride : Stride {};
struct ModelStride : Stride {};

}  // namespace

Engine::Asset<Engine::Sprite> SphereSprites::GetSprite(Vessa::VessaSphereModels sphereModel) {
    if (!instance) {
        Engine::Log::Error("[SphereSprites] instance not found ");
        return nullptr;
    }
    return LoadPicture(GetSphereSpriteIndex(sphereModel));
}

Engine::Asset<Engine::Sprite> SphereSprites::GetNextSprite() {
    // Without an instance the walk is not advanced, so no place in it is lost.
    return instance ? LoadPicture(Engine::PerRun<PictureStride>().Next()) : nullptr;
}

Vessa::VessaSphereModels SphereSprites::GetNextSphereModel() {
    return spheresSpritesProgression[static_cast<std::size_t>(Engine::PerRun<ModelStride>().Next())];
}

int SphereSprites::PicturesMade() {
    // A slot counts once its sprite exists, even if the texture behind it is still to be drawn.
    return instance ? static_cast<int>(std::ranges::count_if(instance->pictures,
                                                             [](const auto& picture) { return picture != nullptr; }))
                    : 0;
}

void SphereSprites::Describe(Engine::Fields& fields) {
    fields("partsPrefix", partsPrefix)("pictureSize", pictureSize);
}

int SphereSprites::GetSphereSpriteIndex(Vessa::VessaSphereModels sphereModel) {
    const auto found = std::ranges::find(spheresSpritesProgression, sphereModel);
    if (found != spheresSpritesProgression.end())
        return static_cast<int>(std::distance(spheresSpritesProgression.begin(), found));
    Engine::Log::Error("[SphereSprites] sprite not found for sphere model: {}", Engine::EnumName(sphereModel));
    return 0;
}

Engine::Asset<Engine::Sprite> SphereSprites::LoadPicture(int index) {
    // The reference is into the cache itself, so the assignment below fills the slot. Callers
    // check instance first, because it is used here unconditionally.
    Engine::Asset<Engine::Sprite>& picture = instance->pictures.at(static_cast<std::size_t>(index));
    if (!picture) picture = instance->DrawPicture(spheresSpritesProgression[static_cast<std::size_t>(index)]);
    return picture;
}

// The parts are drawn as their templates hold them, asleep: nothing of them wakes, moves or is added to the scene.
// They are loaded only when the picture is first drawn, so a page of tiles costs only the balls that it shows.
Engine::Asset<Engine::Sprite> SphereSprites::DrawPicture(Vessa::VessaSphereModels model) const {
    auto texture = std::make_shared<Engine::RenderTexture>(pictureSize, pictureSize, true);
    // The folder is captured by value and the component not at all, so the callback does not
    // depend on this object when it runs.
    texture->drawOnce = [folder = partsPrefix + Engine::EnumName(model)](const Engine::RenderTexture& target) {
        static constexpr std::array parts{"/Tire_5", "/Body_5", "/Core_5"};
        // Holds the loaded templates until the portrait is drawn, since the renderers gathered
        // below belong to them. Both lists go when the callback returns.
        std::vector<Engine::Asset<Engine::Template>> templates;
        std::vector<Engine::Ref<Engine::Renderer>> renderers;
        Engine::Bounds bounds;
        for (const char* const part : parts) {
            auto loaded = Engine::Assets::TryLoad<Engine::Template>(folder + part);
            // A ball may lack some of the parts; it is drawn from those that load.
            if (!loaded) continue;
            for (const auto& renderer : loaded->Root().GetComponentsInChildren<Engine::Renderer>()) {
                if (!renderer->IsEnabled()) continue;
                bounds.Encapsulate(renderer->WorldBounds());
                renderers.push_back(renderer);
            }
            templates.push_back(std::move(loaded));
        }
        if (renderers.empty()) return Engine::Log::Error("[SphereSprites] no parts to draw in {}", folder);
        // The largest half-extent sets the radius, with 8% to spare: extents of 1, 0.9 and 1.2
        // give 1.2 * 1.08 = 1.296.
        const Engine::Portrait portrait{
            .collect =
                [&renderers](Engine::DrawList& list) {
                    for (const auto& renderer : renderers) renderer->Collect(list);
                },
            .centre = bounds.Center(),
            // Round balls fill their picture; what stands out of one may touch its edge.
            .radius = std::max({bounds.Extents().x, bounds.Extents().y, bounds.Extents().z}) * 1.08f,
            .angles = Engine::Portrait::usualAngles,
        };
        portrait.DrawInto(target);
    };
    return Engine::Sprite::FromTexture(std::move(texture));
}
