#include "engine/render/MeshRenderer.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
}

const Asset<Mesh>& MeshRenderer::GetMesh() const {
    // Many renderers hold their own mesh and have no filter; only a component added since can be one.
    if (!filter && filterSearched != Object().ComponentsAdded()) {
        filter = GetComponent<MeshFilter>();
        filterSearched = Object().ComponentsAdded();
    }
    return filter ? filter->mesh : mesh;
}

void MeshRenderer::SetMesh(Asset<Mesh> value) {
    filter = GetComponent<MeshFilter>();
    (filter ? filter->mesh : mesh) = std::move(value);
}

Bounds MeshRenderer::WorldBounds() const {
    const Asset<Mesh>& shown = GetMesh();
    if (!shown) return {};
    if (const Stamp now = CurrentStamp(); now != boundsStamp) {
        bounds = shown->LocalBounds().Transformed(GetTransform().LocalToWorld());
        boundsStamp = now;
    }
    return bounds;
}

void MeshRenderer::Collect(DrawList& list) {
    const Asset<Mesh>& shown = GetMesh();
    if (!shown || shown->SubmeshCount() == 0) return;
    const bool still = IsStill();
    // What shows small is drawn from whichever of its gathered copy and the coarser form for its distance has the fewer
    // triangles.
    const Bounds world = WorldBounds();
    const Mesh& form = shown->Coarser(list.NearestDistance(world));
    const int cells = list.CellsAcross(world);
    const Mesh& gathered = cells > 0 ? shown->Distant(cells) : *shown;
    const Mesh& drawn = gathered.IndexCount() < form.IndexCount() ? gathered : form;
    const int lastSubmesh = drawn.SubmeshCount() - 1;
    for (int slot = 0; slot < std::ssize(SharedMaterials()); ++slot) {
        DrawItem item = Item(drawn, GetTransform().LocalToWorld(), slot, std::min(slot, lastSubmesh));
        item.still = still;
        list.Add(item);
    }
}

MeshRenderer::Stamp MeshRenderer::CurrentStamp() const {
    return {GetTransform().Version(), GetMesh()->Revision()};
}

bool MeshRenderer::IsStill() {
    // Long enough that an obstacle which pauses between its moves is not merged and parted again each time.
    constexpr int settleFrames = 3 * Time::stepsPerSecond;
    const int frame = Time::FrameCount();
    const Stamp before = std::exchange(drawnStamp, CurrentStamp());
    if (std::exchange(drawnFrame, frame) >= frame - 1 && before != drawnStamp) stillFromFrame = frame + settleFrames;
    return frame >= stillFromFrame;
}

}  // namespace Engine
