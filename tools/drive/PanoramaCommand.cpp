// The command that writes a panorama of the world on show: its sky and far scenery all the way round.

#include <numbers>

#include "Commands.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkyboxManager.h"

namespace Drive {
namespace {

using namespace Engine;

// Each strip of the picture is drawn by a camera turned its own way: narrow enough that a flat picture of it is a
// slice of the cylinder, to a fraction of a pixel.
constexpr int stripWidth = 16;  // pixels
constexpr int supersampling = 2;

Bitmap Downsampled(const Bitmap& large, int factor) {
    Bitmap small(large.width / factor, large.height / factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Color sum{0.0f, 0.0f, 0.0f, 0.0f};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) sum = sum + large.At(x * factor + dx, y * factor + dy).ToColor();
            small.At(x, y) = Color32::From((sum * (1.0f / static_cast<float>(factor * factor))).WithAlpha(1.0f));
        }
    }
    return small;
}

/// `panorama FILE WIDTH HEIGHT [HORIZON]`: a cylinder round the world's sky camera, WIDTH pixels for a whole turn,
/// with what the game camera looks at in the middle and the horizon at HORIZON (0..1 from the bottom, 0.5 unless
/// given). The picture's left and right edges meet, so it can scroll round for ever.
void Panorama(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Word();
    const int width = static_cast<int>(arguments.Number());
    const int height = static_cast<int>(arguments.Number());
    const float horizon = arguments.NumberOr(0.5f);
    if (width < stripWidth || width % stripWidth != 0 || height < 1 || horizon < 0.0f || horizon > 1.0f)
        throw Failure(fmt::format("the width is a multiple of {}, and the horizon lies between 0 and 1", stripWidth));
    driver.Step(true);
    ::SkyboxManager* const sky =
        Vessa::EnvironmentSetter::Exists() ? Vessa::EnvironmentSetter::instance().MainSky() : nullptr;
    if (!sky || !sky->SkyboxCamera || sky->Role() != ::SkyboxManager::BindRole::Main || !sky->MainCamera())
        throw Failure("no world's sky is on show");

    // The sky camera takes the game camera's turn and field of view as it draws, so the game camera is turned.
    Camera& game = *sky->MainCamera();
    Camera& camera = *sky->SkyboxCamera;
    const Quaternion gameRotation = game.GetTransform().Rotation();
    const float gameFieldOfView = game.fieldOfView;
    const Rect gameRect = game.rect;
    const Asset<RenderTexture> skyTarget = camera.targetTexture;
    // What the game camera looks at comes in the middle.
    const float startYaw = Math::EulerAngles(gameRotation).y - 180.0f;

    const int strips = width / stripWidth;
    const float focal = static_cast<float>(width * supersampling) / (2.0f * std::numbers::pi_v<float>);  // pixels
    const int horizonRow = Math::RoundToInt(horizon * static_cast<float>(height * supersampling));
    const int halfHeight = std::max(horizonRow, height * supersampling - horizonRow);
    const float fieldOfView = 2.0f * std::atan(static_cast<float>(halfHeight) / focal) * Math::radToDeg;

    Bitmap large(width * supersampling, height * supersampling);
    for (int strip = 0; strip < strips; ++strip) {
        const float yaw = startYaw + (static_cast<float>(strip) + 0.5f) * 360.0f / static_cast<float>(strips);
        game.GetTransform().SetRotation(Math::Euler(0.0f, yaw, 0.0f));
        game.fieldOfView = fieldOfView - sky->fovOffset;
        game.rect = {0.0f, 0.0f, 1.0f, 1.0f};
        const auto texture = std::make_shared<RenderTexture>(stripWidth * supersampling, halfHeight * 2, true);
        camera.targetTexture = texture;
        camera.Render();
        const Bitmap slice = texture->ReadPixels();
        for (int row = 0; row < slice.height; ++row) {
            const int y = row - halfHeight + horizonRow;
            if (y < 0 || y >= large.height) continue;
            for (int column = 0; column < slice.width; ++column)
                large.At(strip * slice.width + column, y) = slice.At(column, row);
        }
    }
    camera.targetTexture = skyTarget;
    game.GetTransform().SetRotation(gameRotation);
    game.fieldOfView = gameFieldOfView;
    game.rect = gameRect;
    Downsampled(large, supersampling).SavePng(file);
}

const bool addedCommands = AddCommands({{"panorama", Panorama}});

}  // namespace
}  // namespace Drive
