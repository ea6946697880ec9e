#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// The root component of one of the interface's four canvases: it names the items that the registry takes over.
template <class Items>
class UIPropsCanvas : public Engine::Component, public Items {
public:
    void Describe(Engine::Fields& fields) override { Items::DescribeItems(fields); }
};

}  // namespace Vessa
