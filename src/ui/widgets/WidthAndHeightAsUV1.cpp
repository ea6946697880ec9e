#include "ui/widgets/WidthAndHeightAsUV1.h"

#include "ui/widgets/UIAngledImage.h"

REGISTER_COMPONENT(WidthAndHeightAsUV1);

void WidthAndHeightAsUV1::LateUpdate() {
    const Vector2 size = Engine::RectTransform::Of(Object()).Size();
    if (std::exchange(recordedSize, size) == size) return;
    if (const auto image = GetComponent<UIAngledImage>()) image->Refresh();
}
