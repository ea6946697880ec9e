/*
 * Looks up the piece's renderer when it is first needed and keeps it; one already set in the field
 * goes before the object's own.
 */
#include "gameplay/terrain/ThemedPiece.h"

#include "engine/render/Renderer.h"

namespace Vessa {

void ThemedPiece::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("theRenderer", theRenderer);
}

Engine::Renderer* ThemedPiece::FindRenderer() {
    if (!theRenderer) theRenderer = GetComponent<Engine::Renderer>();
    return theRenderer;
}

}  // namespace Vessa
