/*
 * Finds what a player could see and tap by walking the canvases from back to front. Visible
 * gathers the objects, the queries narrow that list by path or label, and Obstacle asks the event
 * system whether a tap in an object's middle would reach it. The order of the list matters
 * throughout: later objects lie on top, so the searches for a tap begin at its end.
 */
#include "Interface.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/device/Screen.h"

namespace Drive::Interface {
namespace {

using namespace Engine;

/// Below this share of its opacity or its size, an object is not seen.
constexpr float faint = 0.05f;

// A turned or mirrored rectangle can have its corners swapped on the screen, hence the min and
// max. Any overlap counts, but merely touching the edge does not.
bool IsOnScreen(const RectTransform& rect) {
    const Vector2 a = rect.ScreenPoint({0.0f, 0.0f});
    const Vector2 b = rect.ScreenPoint({1.0f, 1.0f});
    const Vector2 min = glm::min(a, b);
    const Vector2 max = glm::max(a, b);
    return max.x > 0.0f && max.y > 0.0f && min.x < Screen::Width() && min.y < Screen::Height();
}

// Opacity multiplies on the way down: a group at 0.2 inside another at 0.2 gives 0.04, below the
// limit, and ends the whole branch. An object off the screen is left out, yet its children are
// still visited, since they may reach beyond it.
void CollectVisible(SceneObject& object, float alpha, std::vector<SceneObject*>& found) {
    if (const CanvasGroup* const group = FindEnabled<CanvasGroup>(object)) alpha *= group->alpha;
    if (alpha < faint) return;
    const auto rect = object.GetComponent<RectTransform>();
    if (!rect || IsOnScreen(*rect)) found.push_back(&object);

    for (const Transform* child : object.GetTransform().Children()) {
        // The limit is on the area: 0.04 by 0.04 is 0.0016, under 0.0025, and is skipped, while 1
        // by 0.01 stays. Nested canvases are left to Visible, which starts from the canvases
        // themselves.
        const bool isShrunk = std::abs(child->LocalScale().x * child->LocalScale().y) < faint * faint;
        if (child->Object().IsActiveSelf() && !isShrunk && !child->Object().GetComponent<Canvas>()) {
            CollectVisible(child->Object(), alpha, found);
        }
    }
}

std::string Simplified(std::string text) {
    for (char& c : text) c = c == '\n' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsCalled(const SceneObject& object, std::string_view name) {
    return object.Name() == name || std::ranges::any_of(object.Components(), [name](const auto& component) {
               return component->GetComponentType().Name() == name;
           });
}

// Matches from the right: the last part must name the object itself, and the rest may match at any
// ancestor, with others in between. For "ScreenPause/Close" the walk goes up from Close until
// something is called ScreenPause.
bool MatchesPath(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return IsCalled(object, path);
    if (!IsCalled(object, path.substr(slash + 1))) return false;
    for (const Transform* above = object.GetTransform().Parent(); above; above = above->Parent()) {
        if (MatchesPath(above->Object(), path.substr(0, slash))) return true;
    }
    return false;
}

bool Matches(const SceneObject& object, const Query& query) {
    if (!query.isLabel) return MatchesPath(object, query.text);
    const Text* const label = FindEnabled<Text>(object);
    // The whole label must match, not a part of it: "Play\nnow" equals "play now" but not "play".
    return label && label->color.a >= faint && Simplified(label->PlainText()) == Simplified(query.text);
}

bool AreRelated(const SceneObject& a, const SceneObject& b) {
    return a.GetTransform().IsChildOf(b.GetTransform()) || b.GetTransform().IsChildOf(a.GetTransform());
}

/// What stands in the way of a tap on the object; nothing when it would work.
std::optional<std::string> Obstacle(const SceneObject& object) {
    if (!EventSystem::Current()) return "the interface is switched off";
    const Vector2 point = MiddleOf(object);
    if (!Rect::Between({}, Screen::Size()).Contains(point)) return "its middle is off the screen";

    const Ref<SceneObject> hit = EventSystem::HitTest(point);
    const Ref<SceneObject> pressed = EventSystem::PressTarget(point);
    // A press may be taken by a parent, as when a label sits in a button, or by a child in the
    // middle of a panel, so either relation counts as reaching the object.
    if (!pressed || !AreRelated(*pressed, object)) {
        return hit && !AreRelated(*hit, object) ? "it is covered by " + hit->Path() : "nothing there takes a tap";
    }
    const Control* const control = FindEnabled<Control>(*pressed);
    if (control && !control->Reacts()) return "it is not interactable";
    return {};
}

}  // namespace

std::vector<SceneObject*> Visible() {
    std::vector<SceneObject*> found;
    for (const Canvas* canvas : Canvas::BackToFront()) {
        if (canvas->mode != Canvas::Mode::World || canvas->GetCamera()) CollectVisible(canvas->Object(), 1.0f, found);
    }
    return found;
}

std::vector<SceneObject*> FindVisible(const Query& query) {
    std::vector<SceneObject*> found = Visible();
    std::erase_if(found, [&](const SceneObject* object) { return !Matches(*object, query); });
    return found;
}

std::vector<SceneObject*> Tappable() {
    std::vector<SceneObject*> found = Visible();
    std::erase_if(found, [](const SceneObject* object) {
        // Stricter than Obstacle: the press must go to this very object, so a panel with a button
        // in its middle is not listed for the button's sake.
        return !FindEnabled<PointerHandler>(*object) || Obstacle(*object) ||
               EventSystem::PressTarget(MiddleOf(*object)) != object;
    });
    return found;
}

std::optional<Vector2> FindTapPoint(const Query& query) {
    const std::vector<SceneObject*> matches = FindVisible(query);
    const auto match =
        std::find_if(matches.rbegin(), matches.rend(), [](const SceneObject* object) { return !Obstacle(*object); });
    return match != matches.rend() ? std::optional(MiddleOf(**match)) : std::nullopt;
}

std::string WhyNotTappable(const Query& query) {
    const std::vector<SceneObject*> matches = FindVisible(query);
    // Speaks for the topmost match only, and is empty when nothing hinders that one.
    return matches.empty() ? "it is not visible" : Obstacle(*matches.back()).value_or("");
}

Vector2 MiddleOf(const SceneObject& object) {
    // An object without a rectangle of its own borrows the nearest one above it; there must be
    // one, as the result is used unchecked.
    return object.GetComponentInParent<RectTransform>()->ScreenPoint();
}

}  // namespace Drive::Interface
