#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "progress/seasons/SeasonDetails.h"
#include "ui/framework/UIItem.h"

namespace Vessa::SeasonBodies {

/// The body of a season's container: one already among its children, else a new one from the template that the
/// current season's details name, or none without details. `made` tells whether it is new, and wants its buttons
/// wired.
template <class Body>
Engine::Ref<Body> Fill(UIItem& container, std::string SeasonDetails::*templatePath, bool* made = nullptr) {
    if (made) *made = false;
    // A container that the interface leaves hidden until it is wanted is hidden as far as its owner is concerned.
    if (!container.Object().IsActiveSelf()) container.isVisible = false;
    if (const Engine::Ref<Body> found = container.Object().GetComponentInChildren<Body>(true)) return found;
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    if (!details || (details->*templatePath).empty()) return nullptr;
    const std::string& path = details->*templatePath;
    const auto asset = Engine::Assets::TryLoad<Engine::Template>(path);
    if (!asset) {
        Engine::Log::Error("{}: the season's template {} is missing", SeasonDetails::assetPath, path);
        return nullptr;
    }
    Engine::SceneObject& object = asset->Instantiate(&container.Rect().GetTransform());
    const Engine::Ref<Body> body = object.GetComponent<Body>();
    if (!body) {
        Engine::Log::Error("{}: {} holds no body of its screen", SeasonDetails::assetPath, path);
        Engine::Destroy(object);
        return nullptr;
    }
    // A part that the template leaves hidden is hidden as far as its owner is concerned, so that it can be shown.
    for (const Engine::Ref<UIItem>& part : object.GetComponentsInChildren<UIItem>(true)) {
        if (!part->Object().IsActiveSelf()) part->isVisible = false;
    }
    if (made) *made = true;
    return body;
}

}  // namespace Vessa::SeasonBodies
