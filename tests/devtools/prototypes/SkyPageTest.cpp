/*
 * Checks a menu that compares versions of the same skies. The menu keeps a list type and an index:
 * pressing the shown type moves the index on, and pressing another type changes the list at the
 * same index. What is shown is read back through the Skybox component by material name, so names
 * made of a list letter and a number reveal both parts at once.
 */
#include "devtools/prototypes/pages/GUISkyboxMenu.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace {

using Type = GUISkyboxMenu::SkyboxType;
using Engine::Texture;

/// Three skies, each with a picture of its own, in the original list and in three comparison lists; the last is one
/// short.
class SkyPageTest : public EngineTest {
protected:
    // The menu already exists here, because its member initializer runs before this body. The
    // lists are filled only after its first frames.
    SkyPageTest() {
        RunFrames();
        menu.originalMaterials = {Sky("o0"), Sky("o1"), Sky("o2")};
        menu.firstComparison = {Sky("m0"), Sky("m1"), Sky("m2")};
        menu.secondComparison = {Sky("b0"), Sky("b1"), Sky("b2")};
        menu.thirdComparison = {Sky("q0"), Sky("q1")};
    }

    // Every sky gets its own material and texture, so changing the filter of one picture cannot
    // affect another.
    static Engine::Asset<Engine::Material> Sky(const std::string& name) {
        auto material = std::make_shared<Engine::Material>();
        material->name = name;
        auto texture = std::make_shared<Texture>(Engine::Bitmap(2, 2));
        texture->name = name + " picture";
        material->SetMainTexture(texture);
        return material;
    }

    // Gives an empty name when no material is set, so a failing comparison prints instead of
    // crashing.
    [[nodiscard]] std::string Shown() const { return menu.Skybox->material ? menu.Skybox->material->name : ""; }

    GUISkyboxMenu& menu = *Build(R"({"Skybox": {}, "GUISkyboxMenu": {}})").GetComponent<GUISkyboxMenu>();
};

TEST_F(SkyPageTest, TheShownTypesButtonStepsThroughTheSkiesAndAnotherKeepsTheStep) {
    menu.SetMaterial();
    EXPECT_EQ(Shown(), "o0");
    std::vector<std::string> shown;
    for (int press = 0; press < 4; ++press) {
        menu.PressType(Type::original);
        shown.push_back(Shown());
    }
    // Three skies wrap after index 2, so the four presses leave the index at 1, which the other
    // lists then take over.
    EXPECT_EQ(shown, (std::vector<std::string>{"o1", "o2", "o0", "o1"}));

    menu.PressType(Type::mitchell);
    EXPECT_EQ(Shown(), "m1");
    menu.PressType(Type::bilinear);
    EXPECT_EQ(Shown(), "b1");
    EXPECT_EQ(menu.materialIndex, 1);
}

TEST_F(SkyPageTest, ASkyMissingFromAShortListKeepsTheSkyShownAndSaysWhichList) {
    menu.materialIndex = 2;
    menu.PressType(Type::bilinear);
    EXPECT_EQ(Shown(), "b2");
    menu.PressType(Type::mitchell_high_compression);
    // The list has no index 2, so the picture stays with the bilinear sky although the menu has
    // moved to the new type.
    EXPECT_EQ(Shown(), "b2");
    EXPECT_TRUE(TookWarning("mitchell_high_compression"));
    // The step past the end starts the lists again, where the short one has its sky.
    menu.PressType(Type::mitchell_high_compression);
    // The second press counts as pressing the shown type, so the index goes from 2 round to 0. Had
    // the failed press not changed the type, this would be a switch at index 2 again and b2 would
    // stay.
    EXPECT_EQ(Shown(), "q0");
}

TEST_F(SkyPageTest, TheFilterCyclesOnlyOnAResampledPicture) {
    menu.SetMaterial();
    // Reads through the menu each time, so it follows whichever material is shown at that moment.
    const auto filterOf = [&] { return menu.Skybox->material->MainTexture()->filter; };
    const Texture::Filter original = filterOf();
    menu.CycleFilter();
    EXPECT_EQ(filterOf(), original) << "the original's picture is left as it ships";

    menu.PressType(Type::mitchell);
    // Fixes the starting point, so the order does not depend on a texture's default. Three presses
    // then lead through Trilinear and Bilinear back to Point.
    menu.Skybox->material->MainTexture()->filter = Texture::Filter::Point;
    std::vector<Texture::Filter> filters;
    for (int press = 0; press < 3; ++press) {
        menu.CycleFilter();
        filters.push_back(filterOf());
    }
    EXPECT_EQ(filters, (std::vector{Texture::Filter::Trilinear, Texture::Filter::Bilinear, Texture::Filter::Point}));
}

}  // namespace
