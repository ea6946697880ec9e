/*
 * Turns layer names into indices and masks by their position in a list that is loaded on first use
 * and then kept. Data files go through the strict readers, which fail on an unknown layer, while
 * lookups from code get -1 or an empty string.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/assets/Assets.h"

namespace Engine {
namespace {

const std::vector<std::string>& Names() {
    static const auto names = ValueOf<std::vector<std::string>>(Assets::LoadJson("Settings/Layers"));
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    // A blank name gives -1 even if the list has blank entries.
    return name.empty() || found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < std::ssize(Names()) ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

int Layers::Read(const Json& json) {
    const int layer = json.IsString() ? NameToLayer(json.AsString()) : json.AsInt();
    if (layer < 0 || layer >= count) json.Fail("unknown layer " + json.Dump());
    return layer;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name adds no bit, since `Of(-1)` is empty.
    for (const std::string_view name : names) mask = mask | Of(Layers::NameToLayer(name));
    return mask;
}

void FieldTraits<LayerMask>::Read(LayerMask& mask, const Json& json, const ReadContext& context) {
    if (json.IsNumber()) {
        // A bare number is the bits themselves, as `Write` stores them: 3 means layers 0 and 1,
        // but [3] means layer 3.
        ReadValue(mask.bits, json, context);
    } else if (json.IsObject()) {
        mask = ~ValueOf<LayerMask>(json.At("except"));
    } else if (json.IsString()) {
        mask = json.AsString() == "Everything" ? LayerMask::Everything() : LayerMask::Of(Layers::Read(json));
    } else {
        mask = {};
        for (const Json& name : json.Elements()) mask = mask | LayerMask::Of(Layers::Read(name));
    }
}

}  // namespace Engine
