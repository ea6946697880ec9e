#pragma once

#include <vector>

#include "engine/scene/Component.h"

class StickerMappingController;

namespace Engine {
class Image;
class Material;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// Wires the scene "StickerFaces": two road-trip balls of their own, lit and unlit, whose faces the sticker mapping
/// dresses in working copies of their pictures. SWITCH turns the mapping off, which gives the faces their pictures as
/// made, and on again, which makes it prepare the copies anew; LIST gives it another list of stickers to read, whose
/// stickers the row below shows.
class StickerFacesWatch final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void Switch();
    void NextList();

    Engine::Ref<StickerMappingController> mapping;
    /// The lists that LIST steps through, in turn.
    std::vector<std::string> lists;
    std::size_t list = 0;
    /// The row's pictures, shown for as many stickers as were read.
    std::vector<Engine::Ref<Engine::Image>> row;
    Engine::Ref<Engine::Text> facesLabel;
    Engine::Ref<Engine::Text> stickersLabel;
    Engine::Ref<UIButton> switchButton;
    Engine::Ref<UIButton> listButton;
};

}  // namespace Vessa
