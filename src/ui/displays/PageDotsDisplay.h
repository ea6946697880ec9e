#pragma once

#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Vessa {

/// A dot for each page, with the current one lit.
class PageDotsDisplay final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void SetPageIndex(int index);
    [[nodiscard]] int CurrentPageIndex() const { return currentPageIndex; }

private:
    Color normalPageColor{0.5f, 0.5f, 0.5f};
    Color currentPageColor = Color::white;
    std::vector<Engine::Ref<Engine::Image>> pageDots;
    int currentPageIndex = 0;
};

}  // namespace Vessa
