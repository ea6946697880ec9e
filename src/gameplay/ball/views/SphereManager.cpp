/*
 * Makes ball views, keeps them for reuse and fits each to the place it is shown. Init fills the
 * pool; GetSphereView hands out a parked view or makes one; a PrepareFor call gives it the
 * controller of its use; ReleaseSphereView parks it again. `sphereViews` lists views in use as
 * well as parked ones, and what marks one as free is its parent, `spheresViewParent`. Init has to
 * run first, as it creates that parent.
 */
#include "gameplay/ball/views/SphereManager.h"

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/game/Layers.h"
#include "foundation/game/VessaSphereDetails.h"
#include "gameplay/ball/views/VisualSphereBaseController.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereGarageController.h"
#include "gameplay/ball/views/VisualSphereLifeController.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereView.h"

namespace Vessa {
namespace {

constexpr std::string_view namePrefix = "[SphereView] ";

void Rename(VisualSphereView& view, std::string_view name) {
    view.Object().SetName(std::string(namePrefix) + std::string(name));
}

/// Clears the view's controllers, sets its shadows, and attaches the controller of a use.
template <class Controller>
Controller& Attach(VisualSphereView& view, bool shadows, std::string_view name) {
    // A view may come from another use, so its old controller goes before the new one is added;
    // the same view can be prepared again without a release.
    SphereManager::ClearControllers(&view);
    view.SetActiveShadows(shadows);
    auto& controller = view.Object().AddComponent<Controller>();
    controller.SetView(view);
    view.SetVisible(true);
    Rename(view, name);
    return controller;
}

/// The class that shows the model: the generic ball's for `none`, and for a model without a class of its own.
const Engine::ComponentType* ViewTypeOf(VessaSphereModels model) {
    if (model == VessaSphereModels::none) return &Engine::ComponentType::Of<VisualSphereView>();
    const VessaSphereDetails* const details = VessaSphereDetails::GetDetails(model);
    // A null here makes CreateVisualSphere log an error and return nothing, unlike an unregistered
    // class, which still gets a view.
    if (!details) return nullptr;
    if (const Engine::ComponentType* const type = Engine::ComponentType::Find(details->viewType)) return type;
    // A model whose class is not registered still shows its parts, without its extras.
    return &Engine::ComponentType::Of<VisualSphereView>();
}

}  // namespace

void SphereManager::Init(const std::vector<VessaSphereModels>& models) {
    Engine::SceneObject& parking = Engine::SceneObject::Create("Unused Sphere Views");
    parking.SetActive(false);
    spheresViewParent = parking.GetTransform();
    sphereViews.clear();
    // A model listed twice gets two parked views. One without details is left out, so the pool can
    // be smaller than the list.
    for (const VessaSphereModels model : models) {
        const auto view = CreateVisualSphere(model, {});
        if (!view) continue;
        sphereViews.push_back(view);
        view->GetTransform().SetParent(spheresViewParent, false);
        Rename(*view, "unused");
    }
}

Engine::Ref<VisualSphereView> SphereManager::CreateVisualSphere(VessaSphereModels model,
                                                                const std::string& playerName) {
    const Engine::ComponentType* const type = ViewTypeOf(model);
    if (!type) {
        Engine::Log::Error("no sphere details found for model: {}", Engine::EnumName(model));
        return {};
    }
    Engine::SceneObject& object = Engine::SceneObject::Create(std::string(namePrefix));
    // The cast is unchecked: a class named in the details table must derive from VisualSphereView.
    auto& view = static_cast<VisualSphereView&>(object.AddComponent(*type));
    // The plain class serves many models, so it is told which one before Init.
    if (type == &Engine::ComponentType::Of<VisualSphereView>()) view.StandFor(model);
    view.Init(playerName);
    view.SetActive(false);
    view.SetFXActive(false);
    return view;
}

Engine::Ref<VisualSphereView> SphereManager::GetSphereView(VessaSphereModels model) {
    Engine::Ref<VisualSphereView> found;
    for (const auto& view : sphereViews) {
        // The parent tells a free view from one in use: of two Cat views, one in the game and one
        // parked, the parked one is returned. Taking it off the parent at once keeps the next call
        // from returning it too.
        if (view && view->GetSphereModel() == model && view->GetTransform().Parent() == spheresViewParent.Get()) {
            found = view;
            view->GetTransform().SetParent(nullptr);
            Rename(*view, "ready for reuse");
            break;
        }
    }
    // The assignment in the condition is intended: a view is made only when none is free, and the
    // body runs only if that worked. Adding it to the list lets ReleaseSphereView park it later
    // instead of destroying it.
    if (!found && (found = CreateVisualSphere(model, {}))) {
        sphereViews.push_back(found);
        Rename(*found, "ready for use");
    }
    // Pairs with ReleaseVisual in ReleaseSphereView, for reused and new views alike.
    if (found) found->LoadVisuals();
    return found;
}

void SphereManager::ReleaseSphereView(Engine::Ref<VisualSphereView> view) {
    if (!view) return;
    // Compares by address. A view made directly through CreateVisualSphere is not listed, so it is
    // destroyed here instead of being parked.
    if (std::ranges::find(sphereViews, view.Get(), [](const auto& known) { return known.Get(); }) ==
        sphereViews.end()) {
        Engine::Log::Warning("[SphereManager] ReleaseSphereView: sphere not found. Will be destroyed!");
        view->ReleaseVisual();
        return Engine::Destroy(view->Object());
    }
    ClearControllers(view);
    view->ReleaseVisual();
    // This is what makes the view available again; it stayed in `sphereViews` all along.
    view->GetTransform().SetParent(spheresViewParent, false);
    Rename(*view, "unused");
}

void SphereManager::ClearControllers(VisualSphereView* view) {
    if (!view) return;
    // Asks for the base class, so the controllers of the different uses are found, the plain one
    // of PrepareForMisc included.
    for (const auto& controller : view->Object().GetComponents<VisualSphereBaseController>()) {
        Engine::Destroy(*controller);
    }
}

Engine::Ref<VisualSphereGameController> SphereManager::PrepareForGame(VisualSphereView& view) {
    ClearControllers(&view);
    view.SetActiveShadows(true);
    // The view picks its controller class at run time, so Attach, which needs it at compile time,
    // cannot serve and its steps are repeated here. The class must derive from
    // VisualSphereGameController, as the cast is unchecked.
    auto& controller =
        static_cast<VisualSphereGameController&>(view.Object().AddComponent(view.GetGameControllerType()));
    controller.SetView(view);
    view.SetVisible(true);
    view.SetLayer(Layers::VessaSphere);
    Engine::Transform& transform = view.GetTransform();
    // Detached first, so that the local scale and rotation set next are also the world's. The
    // position is not reset here.
    transform.SetParent(nullptr);
    transform.SetLocalScale(1.0f);
    transform.SetLocalRotation(Math::identity);
    Rename(view, "Game");
    return controller;
}

Engine::Ref<VisualSphereGarageController> SphereManager::PrepareForGarage(VisualSphereView& view) {
    auto& controller = Attach<VisualSphereGarageController>(view, true, "Garage");
    view.SetFXActive(true);
    view.SetActive(true);
    view.SetLayer(Layers::VessaSphere);
    Engine::Transform& transform = view.GetTransform();
    // Resets the placement relative to whatever parent the view has, which is not changed here.
    transform.SetLocalPosition(Math::zero);
    transform.SetLocalRotation(Math::identity);
    transform.SetLocalScale(1.0f);
    return controller;
}

Engine::Ref<VisualSphereSpawnpointController> SphereManager::PrepareForSpawnpoint(VisualSphereView& view,
                                                                                  Engine::Transform& parent) {
    constexpr float spareScale = 0.8f;
    constexpr Vector3 sparePlace{0.0f, 0.0f, 1.4f};
    auto& controller = Attach<VisualSphereSpawnpointController>(view, false, parent.Object().Name());
    view.SetFXActive(true);
    view.SetLayer(Layers::Default);
    Engine::Transform& transform = view.GetTransform();
    // The parent comes first because the scale, place and turn below are relative to it: 0.8 of
    // full size, 1.4 along the parent's z axis, and a quarter turn about x.
    transform.SetParent(&parent, false);
    transform.SetLocalScale(spareScale);
    transform.SetLocalPosition(sparePlace);
    transform.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    return controller;
}

Engine::Ref<VisualSphereLifeController> SphereManager::PrepareForLife(VisualSphereView& view, const Vector3& screenPos,
                                                                      Engine::Ref<Engine::Camera> camTransition,
                                                                      Engine::Ref<Engine::Camera> camFinal,
                                                                      int slotIndex) {
    auto& controller = Attach<VisualSphereLifeController>(view, false, "life");
    view.SetFXActive(false);
    controller.SetDetails(screenPos, camTransition, camFinal, slotIndex);
    return controller;
}

Engine::Ref<VisualSphereUIController> SphereManager::PrepareForUI(VisualSphereView& view, const Vector3& screenPos,
                                                                  Engine::Ref<Engine::Camera> cam, const Vector3& scale,
                                                                  float camDistance) {
    auto& controller = Attach<VisualSphereUIController>(view, false, "UI");
    controller.SetDetails(cam, screenPos, scale, camDistance);
    return controller;
}

Engine::Ref<VisualSphereUIController> SphereManager::PrepareForUI(VisualSphereView& view, const Vector3& screenPos,
                                                                  Engine::Ref<Engine::Camera> cam, float scale,
                                                                  float camDistance) {
    // One number scales all three axes alike: 0.5 becomes (0.5, 0.5, 0.5).
    return PrepareForUI(view, screenPos, cam, Vector3(scale), camDistance);
}

Engine::Ref<VisualSphereUIPrizeController> SphereManager::PrepareForUIPrize(VisualSphereView& view,
                                                                            const Vector3& screenPos,
                                                                            Engine::Ref<Engine::Camera> cam,
                                                                            float scale, float camDistance) {
    auto& controller = Attach<VisualSphereUIPrizeController>(view, false, "UI Prize");
    controller.SetDetails(cam, screenPos, scale, camDistance);
    return controller;
}

Engine::Ref<VisualSphereRTController> SphereManager::PrepareForRT(VisualSphereView& view,
                                                                  Engine::Ref<Engine::Camera> cam) {
    // Shadows are on here, unlike for the life, UI and prize uses, which also take a camera.
    auto& controller = Attach<VisualSphereRTController>(view, true, "Render Texture");
    controller.SetDetails(cam);
    return controller;
}

Engine::Ref<VisualSphereLifeRTController> SphereManager::PrepareForLifeRT(VisualSphereView& view,
                                                                          Engine::Transform& parent) {
    auto& controller = Attach<VisualSphereLifeRTController>(view, false, "Life Render Texture");
    controller.SetDetails(parent);
    return controller;
}

Engine::Ref<VisualSphereBaseController> SphereManager::PrepareForMisc(VisualSphereView& view) {
    // Uses the base controller itself, which is handed no details.
    auto& controller = Attach<VisualSphereBaseController>(view, false, "Misc");
    view.SetFXActive(true);
    return controller;
}

}  // namespace Vessa
