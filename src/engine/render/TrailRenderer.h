#pragma once

#include "engine/render/Ribbon.h"

namespace Engine {

/// A band from its object back along where that has lately been.
class TrailRenderer final : public Ribbon {
public:
    void Describe(Fields& fields) override;

    void Clear() { marks.clear(); }

    float time = 0.5f;  // s that a point lasts
    float minVertexDistance = 0.1f;
    bool emitting = true;

private:
    struct Mark {
        Vector3 position;
        float madeAt;
    };

    void LateUpdate() override;
    [[nodiscard]] std::vector<Vector3> WorldPoints() const override;

    std::vector<Mark> marks;  // newest first
};

}  // namespace Engine
