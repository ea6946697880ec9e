#pragma once

// Windows and displays of the interface, each opened from its template on a canvas of its own.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "support/EngineTest.h"

/// A test of what a window or a display shows, and of what its buttons say when they are tapped.
class ScreenTest : public EngineTest {
protected:
    /// The first `Item` of the template, on a fresh canvas, not shown yet.
    template <class Item>
    Item& Place(std::string_view path) {
        Engine::SceneObject& root = Build(fmt::format(R"({{"Canvas": {{}}, "children": [{{"use": "{}"}}]}})", path));
        RunFrames();
        return *root.GetComponentInChildren<Item>(true);
    }

    /// The same, shown at once.
    template <class Item>
    Item& Open(std::string_view path) {
        Item& item = Place<Item>(path);
        item.Show(true);
        RunFrames();
        return item;
    }

    /// A path with a slash is followed from the item; a lone name is the nearest below it that has the name.
    static Engine::Transform& At(const Engine::Component& item, std::string_view path) {
        const Engine::Ref<Engine::Transform> found = path.find('/') == std::string_view::npos
                                                         ? item.GetTransform().FindDescendant(path)
                                                         : item.GetTransform().Find(path);
        return *found;
    }
    static const Engine::Text& TextAt(const Engine::Component& item, std::string_view path) {
        return *At(item, path).Object().GetComponent<Engine::Text>();
    }
    static void Tap(const Engine::Component& item, std::string_view button) {
        At(item, button).Object().GetComponent<Engine::Button>()->onClick();
    }

    /// An action that writes `word` down in `heard`.
    Engine::Action<> Hear(std::string word) {
        return {*this, [this, word = std::move(word)] { heard.push_back(word); }};
    }

    std::vector<std::string> heard;
};
