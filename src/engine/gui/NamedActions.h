#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Engine::Gui {

/// Operations of a component that a developer's inspector may call by name, as a scene editor's buttons would.
class NamedActions {
public:
    struct Action {
        std::string_view name;
        std::function<void()> call;
    };

    virtual void DescribeActions(std::vector<Action>& actions) = 0;

protected:
    ~NamedActions() = default;
};

}  // namespace Engine::Gui
