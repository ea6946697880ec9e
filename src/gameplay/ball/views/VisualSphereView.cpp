/*
 * Builds the visible ball and loads its model's parts. Init must come first: it makes a chain of
 * containers, heading over tilt over spin, on which the parts and the jetpack hang and which the
 * controllers turn. LoadVisuals then asks for the three parts at once and shows a loading sphere
 * until each request has finished, in whatever order they arrive. ReleasePart is the one way out
 * for a part, whether it is loaded or still on its way. The jetpack and the position label are
 * made only when first needed.
 */
#include "gameplay/ball/views/VisualSphereView.h"

#include "engine/canvas/Image.h"
#include "engine/core/Enum.h"
#include "engine/render/ContactShadow.h"
#include "foundation/game/Layers.h"
#include "foundation/resources/AssetLoadDiagnostics.h"
#include "foundation/scene/SceneExtensions.h"
#include "gameplay/ball/labels/PlayerNameSphereDisplay.h"
#include "gameplay/ball/labels/PlayerPositionSphereDisplay.h"
#include "gameplay/ball/powerups/JetpackPresenter.h"
#include "gameplay/ball/views/SpherePartLoader.h"
#include "gameplay/ball/views/VisualSphereGameController.h"

namespace Vessa {
namespace {

// Indexed by Part in LoadVisuals, so the order must match the values of that enum.
constexpr std::array<const char*, 3> partTypes{"Tire", "Body", "Core"};
/// Where the jetpack hangs on the heading container.
constexpr Vector3 jetpackPosition{0.0f, 0.25f, -0.5f};

// Resets the child's pose, so any offset, turn or scale set in its prefab is dropped.
void PlaceUnder(Engine::SceneObject& child, Engine::SceneObject& parent) {
    Engine::Transform& transform = child.GetTransform();
    transform.SetParent(&parent.GetTransform(), false);
    transform.SetLocalPosition(Math::zero);
    transform.SetLocalRotation(Math::identity);
    transform.SetLocalScale(1.0f);
}

}  // namespace

REGISTER_COMPONENT(VisualSphereView);

// The tire file alone decides whether a model has a folder of its own; a missing body or core
// doesn't bring back the generic ball.
std::string VisualSphereView::ModelFolder(VessaSphereModels model) {
    if (model == VessaSphereModels::none) return "Generic";
    std::string folder = Engine::EnumName(model);
    // A model without parts rolls as the generic ball.
    if (!Engine::Assets::FileExists("Prefabs/_Spheres/" + folder + "/Tire_5.json")) return "Generic";
    return folder;
}

void VisualSphereView::Init(const std::string& playerName) {
    SetSphereName();
    // Each container carries one motion: the tire sits in the innermost and so turns, tilts and
    // rolls, while body and core sit in the tilt container and never roll.
    headingContainer = Engine::SceneObject::Create("heading", &GetTransform());
    tiltContainer = Engine::SceneObject::Create("tilt", &headingContainer->GetTransform());
    spinContainer = Engine::SceneObject::Create("spin", &tiltContainer->GetTransform());

    // Hung on the root, outside the heading container, so it neither turns nor tilts with the
    // ball. SetVisible has to switch it separately for the same reason.
    if ((sphereShadowCaster = ResourceHandler::LoadSpherePart("SphereShadowCaster"))) {
        sphereShadowCaster->GetTransform().SetParent(&GetTransform(), false);
    }
    if ((loadingVisualGO = ResourceHandler::LoadSpherePart("LoadingSphere"))) {
        PlaceUnder(*loadingVisualGO, *spinContainer);
        loadingVisualGO->SetLayer(spinContainer->Layer());
        loadingVisualGO->SetActive(false);
    }
    if (!playerName.empty()) {
        if (const auto label = ResourceHandler::LoadSpherePart("SpherePlayerNameDisplay")) {
            if (const auto display = label->GetComponent<PlayerNameSphereDisplay>()) display->playerName = playerName;
            label->GetTransform().SetParent(&GetTransform(), false);
        }
    }
    // Comes after the children are made, so that it reaches all of them.
    SetLayer(Layers::VessaSphere);
    GetTransform().SetLocalScale(1.0f);
}

void VisualSphereView::SetVisible(bool visible) {
    // The name and position labels hang on the root and are not hidden by this; SetActive switches
    // the whole object instead.
    if (headingContainer) headingContainer->SetActive(visible);
    if (sphereShadowCaster) sphereShadowCaster->SetActive(visible);
}

void VisualSphereView::SetActiveShadows(bool active) {
    if (!sphereShadowCaster) return;
    // Switches only the shadow component and leaves the caster object active, so this and
    // SetVisible don't undo each other.
    if (const auto shadow = sphereShadowCaster->GetComponent<Engine::ContactShadow>()) shadow->SetEnabled(active);
}

void VisualSphereView::SetActive(bool state) {
    Object().SetActive(state);
}

void VisualSphereView::SetFXActive(bool state) {
    sfxActive = state;
    UpdateAfterLoad();
}

void VisualSphereView::UpdateAfterLoad() {
    // partsLoaded counts finished requests, failed ones too, so a missing part doesn't leave the
    // loading sphere up for good.
    if (partsLoaded == PartCount && loadingVisualGO) loadingVisualGO->SetActive(false);
}

void VisualSphereView::SetLayer(int layer) {
    TelvaneX::ChangeLayerInChildren_(Object(), layer);
}

void VisualSphereView::SetSphereName() {
    // ModelFolder is asked for sphereModel, not standsFor, so a later change to standsFor has no
    // effect on the parts until this runs again.
    sphereModel = standsFor;
    sphereName.clear();
}

const Engine::ComponentType& VisualSphereView::GetGameControllerType() const {
    return Engine::ComponentType::Of<VisualSphereGameController>();
}

VisualSphereView::PartDetailsVO VisualSphereView::GetNameAndPathForPart(const std::string& partType) const {
    PartDetailsVO details;
    details.name = partType + "_5";
    // For the tire of a model without parts this gives Prefabs/_Spheres/Generic/Tire_5.
    details.path = "Prefabs/_Spheres/" + ModelFolder(sphereModel) + "/" + details.name;
    return details;
}

Engine::Ref<Engine::SceneObject> VisualSphereView::LoadPartResource(const PartDetailsVO& details) {
    return ResourceHandler::LoadSpherePart(details.name, details.path);
}

Engine::Ref<Engine::SceneObject>& VisualSphereView::PartField(Part part) {
    switch (part) {
        case Tire: return tirePart;
        case Body: return bodyPart;
        default: return corePart;
    }
}

bool VisualSphereView::LoadVisuals() {
    if (loadingVisualGO) loadingVisualGO->SetActive(true);
    // Lets go of the parts of an earlier call first, so a repeated load doesn't leave two sets on
    // the ball.
    for (const Part part : {Tire, Core, Body}) ReleasePart(part);
    partsLoaded = 0;
    for (const Part part : {Tire, Body, Core}) {
        PartLoad& load = loads[part];
        const std::string path = GetNameAndPathForPart(partTypes[part]).path;
        const std::string context =
            fmt::format("VisualSphereView.LoadVisuals:{}:{}", Engine::EnumName(sphereModel), partTypes[part]);
        load.handle = AssetLoadDiagnostics::LoadAssetAsync<Engine::Template>(path, context);
        // The flag and the generation are set before the callback is registered, so OnPartLoaded
        // would accept a call that came at once.
        load.released = false;
        const int generation = ++load.generation;
        load.handle.OnCompleted({*this, [this, part, generation](const Engine::Asset<Engine::Template>& loaded) {
                                     OnPartLoaded(part, generation, loaded);
                                 }});
    }
    return true;
}

void VisualSphereView::OnPartLoaded(Part part, int generation, const Engine::Asset<Engine::Template>& loaded) {
    // The flag alone isn't enough, because a new load clears it again. If a load carries
    // generation 1, its release raises the count to 2 and the next load to 3; the late callback
    // with 1 is then turned away.
    PartLoad& load = loads[part];
    // A load that was released meanwhile reaches nothing.
    if (load.released || generation != load.generation) return;
    if (loaded) {
        Engine::SceneObject& container = part == Tire ? *spinContainer : *tiltContainer;
        Engine::SceneObject& instance = loaded->Instantiate(&container.GetTransform());
        PlaceUnder(instance, container);
        // Takes the container's present layer, since SetLayer may have moved the ball to another
        // one while the part was loading.
        TelvaneX::ChangeLayerInChildren_(instance, container.Layer());
        PartField(part) = instance;
    }
    ++partsLoaded;
    UpdateAfterLoad();
}

void VisualSphereView::ReleasePart(Part part) {
    PartLoad& load = loads[part];
    // Makes a second release harmless, so the handle is released once even when OnDestroy follows
    // ReleaseVisual.
    if (load.released) return;
    load.released = true;
    ++load.generation;
    if (load.handle.IsValid()) load.handle.Release();
    if (Engine::Ref<Engine::SceneObject>& instance = PartField(part)) {
        // Detached first, so the container has lost the part whenever the destruction itself takes
        // effect.
        instance->GetTransform().SetParent(nullptr);
        Engine::Destroy(*instance);
        instance = {};
    }
}

void VisualSphereView::ReleaseVisual() {
    for (const Part part : {Tire, Core, Body}) ReleasePart(part);
    // Without this reset, a later SetFXActive would find a full count and hide the loading sphere
    // over an empty ball.
    partsLoaded = 0;
    if (loadingVisualGO) loadingVisualGO->SetActive(true);
}

void VisualSphereView::OnDestroy() {
    // Requests still under way are released too, so a callback that comes later finds the flag set
    // and builds nothing.
    for (const Part part : {Tire, Core, Body}) ReleasePart(part);
}

void VisualSphereView::AddJetPack() {
    if (jetpackPresenter) return;
    Engine::SceneObject& jetpack = Engine::Instantiate("Prefabs/Jetpack");
    jetpackPresenter = jetpack.GetComponent<JetpackPresenter>();
    if (!jetpackPresenter) {
        Engine::Log::Error("Prefabs/Jetpack has no JetpackPresenter");
        return Engine::Destroy(jetpack);
    }
    jetpackPresenter->ShowParticles(false);
    // Read before the jetpack gets a parent: this is a world rotation, and under the heading
    // container it would include the ball's heading.
    const Quaternion restRotation = jetpack.GetTransform().Rotation();
    // The presenter is told the same parent and pose that are set on the jetpack below; change
    // both together.
    jetpackPresenter->initialTransformParent = headingContainer->GetTransform();
    jetpackPresenter->initialPosition = jetpackPosition;
    jetpackPresenter->initialRotation = restRotation;
    jetpack.GetTransform().SetParent(&headingContainer->GetTransform(), false);
    jetpack.GetTransform().SetLocalPosition(jetpackPosition);
    jetpack.GetTransform().SetLocalRotation(restRotation);
}

// Repeated calls with the same value do nothing. The jetpack is made at the first show and kept
// when hidden, so later shows reuse it.
void VisualSphereView::ShowJetpack(bool show) {
    if (show) {
        if (showingJetpack) return;
        if (!jetpackPresenter) AddJetPack();
        if (!jetpackPresenter) return;
        jetpackPresenter->Show(true);
        // The jetpack was made after Init set the layers, so they are set again. This puts the
        // whole ball on this layer, even if SetLayer had moved it to another.
        SetLayer(Layers::VessaSphere);
        showingJetpack = true;
    } else if (showingJetpack) {
        showingJetpack = false;
        jetpackPresenter->Show(false);
    }
}

void VisualSphereView::UpdateJetpack(bool active, float chargePercent) {
    // Calls made before the jetpack first appears are dropped.
    if (!jetpackPresenter) return;
    jetpackPresenter->ShowParticles(active);
    jetpackPresenter->UpdateGauge(chargePercent);
}

void VisualSphereView::SetPlayerPosition(int position) {
    // Zero or less means no position: the label is destroyed and the reference cleared, so the
    // next position above zero makes a new one.
    if (position <= 0) {
        if (playerPositionDisplay) Engine::Destroy(playerPositionDisplay->Object());
        playerPositionDisplay = {};
        return;
    }
    if (!playerPositionDisplay) {
        if (const auto label = ResourceHandler::LoadSpherePart("SpherePlayerPositionDisplay")) {
            label->GetTransform().SetParent(&GetTransform(), false);
            label->GetTransform().SetLocalPosition(Math::zero);
            playerPositionDisplay = label->GetComponent<PlayerPositionSphereDisplay>();
        }
    }
    if (playerPositionDisplay) playerPositionDisplay->position = position;
}

void VisualSphereView::SetPlayerPositionTint(const Color& color) {
    // The tint isn't remembered: without a label it is lost, so set the position first, and set
    // the tint again after the label has been removed.
    if (playerPositionDisplay && playerPositionDisplay->nameBg) playerPositionDisplay->nameBg->color = color;
}

}  // namespace Vessa
