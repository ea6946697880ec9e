#pragma once

#include <string>

#include "ui/framework/UIItem.h"

namespace Engine {
class Text;
}

namespace Vessa {

/// The practice's step: "1 / 2", "2 / 2", then the bare number once the practice is past its two steps.
class InGameDisplayPractice final : public UIItem {
public:
    [[nodiscard]] static std::string FormatLevel(int level);

    void Describe(Engine::Fields& fields) override;
    void SetProgress(int level);

private:
    Engine::Ref<Engine::Text> label;
};

}  // namespace Vessa
