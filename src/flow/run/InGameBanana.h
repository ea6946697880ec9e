#pragma once

#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

/// The banana mode's counter: how many were gathered, and a bar of the time that is left.
class InGameBanana final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void SetCount(int count);
    void SetProgress(float progress);
    void SetTime(float time, float totalTime);
    [[nodiscard]] float Fill() const;

private:
    Engine::Ref<Engine::Image> imageBg;
    Engine::Ref<Engine::Image> imageProgressBG;
    Engine::Ref<Engine::Image> imageProgress;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> labelCount;
};

}  // namespace Vessa
