#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A component whose kind keeps a list of those that are active and enabled, in the order they became so.
template <class T>
class Roster : public Component {
public:
    /// The live list: copy it before a loop that enables or disables any.
    static const std::vector<T*>& All() { return all; }

protected:
    void OnEnable() override { all.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(all, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> all;
};

}  // namespace Engine
