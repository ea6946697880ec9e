/*
 * Checks that a scroller given an invalid material index and texture name warns, falls back to
 * usable ones and moves only its own material.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "foundation/scene/UVScroller.h"
#include "support/EngineTest.h"

using UVScrollerTest = EngineTest;

TEST_F(UVScrollerTest, ScrollsItsOwnCopyOfTheMaterialAndWarnsOfBadSettings) {
    Engine::SceneObject& belt = Engine::Instantiate("Prefabs/_Debug/PoseMarker");
    const auto renderer = belt.GetComponent<Engine::Renderer>();
    const auto shared = std::make_shared<Engine::Material>();
    shared->SetMainTexture(std::make_shared<Engine::Texture>(Engine::Bitmap()));
    renderer->SetSharedMaterial(shared);
    belt.AddComponent<UVScroller>([](UVScroller& scroller) {
        // Set in the callback of AddComponent, before any frame runs the scroller.
        scroller.materialIndex = 5;
        scroller.texturePropertyName = "_Missing";
    });
    RunSeconds(2.5f);

    EXPECT_TRUE(TookWarning("materialIndex 5 out of range (0..0)"));
    // An offset of 0.25 after 2.5 seconds means 0.1 per second.
    EXPECT_THAT(renderer->SharedMaterial()->GetTextureOffset("_BaseMap"), IsNear(Vector2(0.25f, 0), 1e-3f));
    // Other objects may use this material, so it must not move.
    EXPECT_EQ(shared->GetTextureOffset("_BaseMap"), Vector2(0));
}
