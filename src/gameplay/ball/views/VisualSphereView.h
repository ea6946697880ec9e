#pragma once

#include <array>
#include <string>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

class JetpackPresenter;
class PlayerPositionSphereDisplay;

/// How a ball model looks, wherever it is shown: a shadow, a placeholder while its three parts load, and the parts
/// in a hierarchy that turns to the heading, tilts to the ground and rolls. One controller at a time moves it.
class VisualSphereView : public Engine::Component {
public:
    struct PartDetailsVO {
        std::string path;
        std::string name;
    };

    /// The model's own folder of parts; "Generic" for `none` and for a model whose parts are not made yet.
    static std::string ModelFolder(VessaSphereModels model);

    /// Builds the hierarchy; a non-empty name also gets a name label.
    void Init(const std::string& playerName);

    /// Shows or hides the ball and its shadow; the view's object stays as it is.
    void SetVisible(bool visible);
    void SetActiveShadows(bool active);
    virtual void SetActive(bool state);
    /// The model's extras follow at once, or as soon as the parts are in.
    virtual void SetFXActive(bool state);
    virtual void UpdateAfterLoad();
    /// On the view and everything below it.
    virtual void SetLayer(int layer);
    /// A yaw, in degrees, that turns the model to face the camera where it is shown standing.
    [[nodiscard]] virtual float GetRotationOffsetY() const { return 0.0f; }
    /// Fixes the model this view shows; the base keeps the model it stands for (`none` unless told otherwise).
    virtual void SetSphereName();
    /// The controller that `SphereManager::PrepareForGame` attaches.
    [[nodiscard]] virtual const Engine::ComponentType& GetGameControllerType() const;
    /// Loads the three parts afresh.
    virtual bool LoadVisuals();
    [[nodiscard]] virtual PartDetailsVO GetNameAndPathForPart(const std::string& partType) const;
    virtual Engine::Ref<Engine::SceneObject> LoadPartResource(const PartDetailsVO& details);
    /// Drops the parts and shows the placeholder again.
    void ReleaseVisual();

    void ShowJetpack(bool show);
    void AddJetPack();
    void UpdateJetpack(bool active, float chargePercent);

    /// A place above 0 shows the race-position label; 0 or less removes it.
    void SetPlayerPosition(int position);
    void SetPlayerPositionTint(const Color& color);

    [[nodiscard]] VessaSphereModels GetSphereModel() const { return sphereModel; }
    /// Lets this view stand for a model that has no class of its own: its parts, and none of its extras. Given before
    /// `Init`, and kept by every later `SetSphereName`, so a parked view is found again by that model.
    void StandFor(VessaSphereModels model) { sphereModel = standsFor = model; }
    [[nodiscard]] int PartsLoaded() const { return partsLoaded; }
    [[nodiscard]] bool IsShowingJetpack() const { return showingJetpack; }

    Engine::Ref<Engine::SceneObject> tirePart;
    Engine::Ref<Engine::SceneObject> bodyPart;
    Engine::Ref<Engine::SceneObject> corePart;
    Engine::Ref<Engine::SceneObject> tiltContainer;
    Engine::Ref<Engine::SceneObject> headingContainer;
    Engine::Ref<Engine::SceneObject> spinContainer;
    std::string sphereName;

protected:
    void OnDestroy() override;

    VessaSphereModels sphereModel = VessaSphereModels::none;
    Engine::Ref<JetpackPresenter> jetpackPresenter;
    bool showingJetpack = false;
    Engine::Ref<Engine::SceneObject> sphereShadowCaster;
    Engine::Ref<Engine::SceneObject> loadingVisualGO;
    bool sfxActive = false;
    Engine::Ref<PlayerPositionSphereDisplay> playerPositionDisplay;

private:
    enum Part { Tire, Body, Core, PartCount };

    struct PartLoad {
        Engine::AssetRequest<Engine::Template> handle;
        bool released = true;
        /// Tells a completion that arrives after a release from the load it belongs to.
        int generation = 0;
    };

    void ReleasePart(Part part);
    void OnPartLoaded(Part part, int generation, const Engine::Asset<Engine::Template>& loaded);
    [[nodiscard]] Engine::Ref<Engine::SceneObject>& PartField(Part part);

    std::array<PartLoad, PartCount> loads;
    int partsLoaded = 0;
    VessaSphereModels standsFor = VessaSphereModels::none;
};

}  // namespace Vessa
