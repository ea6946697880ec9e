/*
 * Turns the ball's speed into accelerations, one difference a physics step, and holds them in
 * memory until Save writes them out. The label shows the count gathered until the first save, and
 * from then on the result of the last one.
 */
#include "devtools/sound/SoundSampleRecorder.h"

#include "devtools/sound/VariationHistoryTest.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "gameplay/ball/Gameplay.h"

REGISTER_COMPONENT(SoundSampleRecorder);

void SoundSampleRecorder::Describe(Engine::Fields& fields) {
    fields("maxSamples", maxSamples);
}

void SoundSampleRecorder::FixedUpdate() {
    const Engine::Ref<Vessa::Gameplay> gameplay = Vessa::Gameplay::Instance();
    // A full list ends the recording: it holds the first maxSamples values and does not slide on.
    if (!gameplay || std::ssize(samples.accelerationSamplesList) >= maxSamples) return;
    const float speed = gameplay->GetSphereSpeed();
    // The first step only sets lastSpeed. After it, a rise from 10 to 10.2 m/s in a step of 0.02 s
    // gives 10.
    if (lastSpeed >= 0) samples.accelerationSamplesList.push_back((speed - lastSpeed) / Engine::Time::FixedDeltaTime());
    lastSpeed = speed;
}

void SoundSampleRecorder::Save() {
    if (!PersistendSoundSampleSaver::SaveSoundTestData(samples)) {
        status = "Not saved";
        return;
    }
    status = fmt::format("Saved {} samples", samples.accelerationSamplesList.size());
    // Only after a successful write, since the plots read the file and not this list.
    for (const auto& plot : Engine::Scene::FindComponents<VariationHistoryTest>()) plot->Load();
}

void SoundSampleRecorder::OnGui() {
    using namespace Engine;
    const Vector2 screen = Screen::Size();
    Gui::SetFontSize(screen.y / 40);
    const Rect button{screen.x * 0.04f, screen.y * 0.88f, screen.x * 0.4f, screen.y * 0.06f};
    if (Gui::Button(button, "Save samples")) Save();
    Gui::Label({screen.x * 0.48f, button.y, screen.x * 0.48f, button.height},
               status.empty() ? fmt::format("{} gathered", samples.accelerationSamplesList.size()) : status,
               {.align = Vector2{0.5f, 0.5f}, .background = Color::Hex(0x101830, 0.8f)});
}
