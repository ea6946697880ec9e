#pragma once

#include "engine/render/Ribbon.h"

namespace Engine {

/// A line through given points. With the material "Materials/Beam" it glows.
class LineRenderer final : public Ribbon {
public:
    void Describe(Fields& fields) override;

    std::vector<Vector3> points;
    bool useWorldSpace = false;
    bool loop = false;

private:
    [[nodiscard]] std::vector<Vector3> WorldPoints() const override;
};

}  // namespace Engine
