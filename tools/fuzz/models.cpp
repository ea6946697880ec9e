// A model: its tree of shapes, as the mesh of a template names it.

#include <limits>

#include "AssetCheck.h"
#include "engine/render/Mesh.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    CheckAsset(input, "Models/Fuzz.json", [](const Engine::Json& json) {
        const std::shared_ptr<Engine::Mesh> model = Engine::Mesh::FromJson(json);
        // Its farthest coarser form, where it names any, is built as it would be when first drawn.
        const Engine::Mesh& mesh = model->Coarser(std::numeric_limits<float>::max());
        const Engine::Mesh::Lists& lists = mesh.Read();
        const std::size_t count = lists.positions.size();
        Require(lists.normals.empty() || lists.normals.size() == count, "a normal for every position");
        Require(lists.uvs.empty() || lists.uvs.size() == count, "a texture position for every position");
        Require(lists.colors.empty() || lists.colors.size() == count, "a colour for every position");
        for (const std::vector<std::uint32_t>& triangles : lists.submeshes) {
            Require(triangles.size() % 3 == 0, "three indices for each triangle");
            for (const std::uint32_t index : triangles) Require(index < count, "every index names a position");
        }
    });
}
