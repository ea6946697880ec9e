// The text of a mesh fingerprint, as the editing tools name shared meshes by it.

#include "FuzzSupport.h"
#include "gameplay/authoring/meshes/MeshFingerprint.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    const Vessa::MeshFingerprint parsed(input);
    if (parsed.isValid) {
        // A text that reads writes one that reads back equal, and writes the same again.
        const std::string text = parsed.ToString();
        const Vessa::MeshFingerprint again(text);
        Require(again.isValid && again == parsed, "a valid fingerprint reads back equal", text);
        Require(again.ToString() == text, "a fingerprint writes the same text again", text);
    } else {
        Require(!(parsed == parsed), "an invalid fingerprint is equal to nothing");
    }
    TakeMessages();
}
