#include "ui/widgets/WidthAndHeightAsUV1.h"

#include "ui/widgets/UIAngledImage.h"

REGISTER_COMPONENT(WidthAndHeightAsUV1);

namespace {

constexpr Color marked = Color32{255, 0, 0, 100}.ToColor();
constexpr float firstCornerShift = 30.0f;

}  // namespace

void WidthAndHeightAsUV1::ModifyMesh(Engine::CanvasMesh& mesh) {
    // The canvas cuts the image's slants itself, from the image's own fields, so the width and height are kept here
    // rather than in spare channels of every vertex: the canvas's vertices have none, and no shader would read them.
    recordedSize = Engine::RectTransform::Of(Object()).Size();
    bool first = true;
    for (const Engine::CanvasMesh::Polygon& polygon : mesh.Polygons()) {
        for (Engine::CanvasMesh::Vertex& vertex : mesh.VerticesOf(polygon)) {
            vertex.color = marked;
            if (std::exchange(first, false)) vertex.position.x += firstCornerShift;
        }
    }
}

void WidthAndHeightAsUV1::OnEnable() {
    RebuildImage();
}

void WidthAndHeightAsUV1::OnDisable() {
    RebuildImage();
}

void WidthAndHeightAsUV1::LateUpdate() {
    if (Engine::RectTransform::Of(Object()).Size() != recordedSize) RebuildImage();
}

void WidthAndHeightAsUV1::RebuildImage() {
    if (const auto image = GetComponent<UIAngledImage>()) image->Refresh();
}
