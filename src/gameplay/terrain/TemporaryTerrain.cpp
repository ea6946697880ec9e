/*
 * Takes a piece of road through the states Whole, Fading and Gone. A ball's touch starts the fade,
 * each physics step moves it on, and a respawn or level reset makes the piece whole from whatever
 * state it is in. The fade is drawn by the dissolve amount of the piece's own material copies,
 * which are made at level init and again when a theme arrives in play. The collider goes first, at
 * `fadeTime`, and the renderer when the linger is over.
 */
#include "gameplay/terrain/TemporaryTerrain.h"

#include "engine/animation/Ease.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/opponents/PhysicalGhost.h"

namespace Vessa {
namespace {

/// It is still seen for this long after it has stopped carrying the ball.
constexpr float lingerSeconds = 0.5f;

/// How much of the surface is eaten away when this share of the fade has passed.
float DissolveAt(float share) {
    // A share near 0 gives about 0.1, so the touch shows at once. A share of 1 eases only 0.75 of
    // the curve, to about 0.62, and so ends near 0.47: `last` sets the slope and is not reached.
    constexpr float first = 0.1f;
    constexpr float last = 0.7f;
    constexpr float curveUsed = 0.75f;
    return Math::Lerp(first, last, Engine::Eased(Engine::Ease::InSine, share * curveUsed));
}

}  // namespace

REGISTER_COMPONENT(TemporaryTerrain);

void TemporaryTerrain::Describe(Engine::Fields& fields) {
    ThemedPiece::Describe(fields);
    fields("fadeTime", fadeTime)("theCollider", theCollider);
}

void TemporaryTerrain::OnLevelInit() {
    // Replaces whatever collider the field was given with the one on this object.
    theCollider = GetComponent<Engine::Collider>();
    CopyMaterials();
    // A ball that is put back finds the road whole again.
    if (const auto gameplay = Gameplay::Instance()) {
        // Removed before it is added, so that a second level init does not leave Restore
        // subscribed twice.
        gameplay->OnSphereRespawned.Remove(*this, &TemporaryTerrain::Restore);
        gameplay->OnSphereRespawned.Add(*this, &TemporaryTerrain::Restore);
        // So does a replayed run that jumps back to a spawnpoint.
        PhysicalGhost::OnGhostRespawned.Remove(*this, &TemporaryTerrain::Restore);
        PhysicalGhost::OnGhostRespawned.Add(*this, &TemporaryTerrain::Restore);
    } else {
        Engine::Log::Info("TemporaryTerrain: no gameplay instance found");
    }
}

void TemporaryTerrain::OnLevelDestroy() {
    if (const auto gameplay = Gameplay::Instance())
        gameplay->OnSphereRespawned.Remove(*this, &TemporaryTerrain::Restore);
    // This event belongs to the class and needs no instance, so it is unsubscribed even when the
    // gameplay object has already gone.
    PhysicalGhost::OnGhostRespawned.Remove(*this, &TemporaryTerrain::Restore);
}

void TemporaryTerrain::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(FindRenderer(), theme.terrainTemporary);
    // The fade sets the copies, so they must be the materials the renderer wears after the change.
    // New copies start undissolved; in mid-fade the next physics step brings them up to date.
    if (Engine::Scene::IsPlaying()) CopyMaterials();
}

void TemporaryTerrain::CopyMaterials() {
    if (!FindRenderer()) return;
    materials.clear();
    for (const auto& shared : theRenderer->SharedMaterials()) {
        // An empty slot gets a copy of the default material, so the copies keep the order of the
        // slots and none is null.
        materials.push_back((shared ? shared : Engine::Material::Default())->Copy());
        materials.back()->EnableKeyword(Engine::Material::dissolveKeyword);
        materials.back()->SetFloat(Engine::Material::dissolveAmount, 0.0f);
    }
    theRenderer->SetSharedMaterials(materials);
}

void TemporaryTerrain::OnCollisionEnter(const Engine::Collision& collision) {
    const int layer = collision.Object().Layer();
    if (layer == Layers::VessaSphere || layer == Layers::VessaSphereGhost) Activate();
}

void TemporaryTerrain::Activate() {
    // Further touches must not start the clock again, and a piece that has gone stays so until
    // Restore.
    if (state != State::Whole) return;
    state = State::Fading;
    passedTime = 0.0f;
}

void TemporaryTerrain::FixedUpdate() {
    if (state != State::Fading) return;
    passedTime += Engine::Time::FixedDeltaTime();
    // With a `fadeTime` of 2 s the whole takes 2.5 s: at 2 s the share is 0.8 and the collider
    // goes, at 2.5 s the renderer follows.
    const float share = passedTime / (fadeTime + lingerSeconds);
    if (share >= 1.0f) {
        state = State::Gone;
        SetPresent(false);
        // Sent last, when the state and the collider are settled, so a listener that makes the
        // piece whole again is not overruled here.
        OnTemporaryTerrainDisappeared(theCollider);
        return;
    }
    if (passedTime >= fadeTime && theCollider) theCollider->SetEnabled(false);
    for (const auto& material : materials) material->SetFloat(Engine::Material::dissolveAmount, DissolveAt(share));
}

void TemporaryTerrain::Restore() {
    // `passedTime` can stay as it is, since Activate sets it to zero before the next fade.
    state = State::Whole;
    SetPresent(true);
    for (const auto& material : materials) material->SetFloat(Engine::Material::dissolveAmount, 0.0f);
}

void TemporaryTerrain::SetPresent(bool isPresent) {
    if (theCollider) theCollider->SetEnabled(isPresent);
    if (theRenderer) theRenderer->SetEnabled(isPresent);
}

}  // namespace Vessa
