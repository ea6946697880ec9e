/*
 * Serves icon tables whose entries hold no image. The enum overloads of `SetIcon` look their entry
 * up by enum value and pass its image to the texture overload, which does nothing.
 */
#include "gameplay/authoring/tools/IconManager.h"

#include <algorithm>

namespace IconManager {

const std::vector<IconContent>& labelIcons() {
    static const std::vector<IconContent> icons = GetTextures("sv_label_", "", 0, 8);
    return icons;
}

const std::vector<IconContent>& largeIcons() {
    static const std::vector<IconContent> icons = GetTextures("sv_icon_dot", "_pix16_gizmo", 0, 16);
    return icons;
}

void SetIcon(Engine::SceneObject& gObj, LabelIcon icon) {
    // `Purple` is 7, the last of the 8 entries; `at` throws beyond the table.
    SetIcon(gObj, labelIcons().at(static_cast<std::size_t>(icon)).image);
}

void SetIcon(Engine::SceneObject& gObj, Icon icon) {
    SetIcon(gObj, largeIcons().at(static_cast<std::size_t>(icon)).image);
}

void SetIcon(Engine::SceneObject& /*gObj*/, const std::shared_ptr<Engine::Texture>& /*texture*/) {}

std::vector<IconContent> GetTextures(std::string_view /*baseName*/, std::string_view /*postFix*/, int /*startIndex*/,
                                     int count) {
    // A negative count gives an empty table.
    return std::vector<IconContent>(static_cast<std::size_t>(std::max(count, 0)));
}

}  // namespace IconManager
