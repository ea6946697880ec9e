#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/MemoryTally.h"
#include "engine/render/GpuCopy.h"

namespace Engine {

class Json;
namespace gl {
class MeshBuffers;
}

/// How a vertex takes the light, each 0..1. With it one material draws matt, shiny and glowing parts of a model.
struct Finish {
    float gloss = 0.0f;
    float metal = 0.0f;
    float glow = 0.0f;

    bool operator==(const Finish&) const = default;
};

/// Triangles with clockwise front faces. Edit the lists, then call `Changed`.
///
/// Every reader asks for the lists through `Read`, every writer through `Edit`. A model keeps its recipe: once its
/// lists have not been read for a few seconds they go, as does what they held, and the next to read them has them made
/// again, the same to the bit. A mesh that is edited forgets its recipe.
class Mesh {
public:
    /// One submesh of a mesh, placed by a matrix.
    struct Piece {
        const Mesh* mesh = nullptr;
        int submesh = 0;
        Matrix4 matrix{1.0f};
    };

    /// What the mesh is made of.
    struct Lists {
        std::vector<Vector3> positions;
        // Each of these is empty or has an entry for every position.
        std::vector<Vector3> normals;
        std::vector<Vector2> uvs;
        std::vector<Color> colors;
        std::vector<Finish> finishes;
        /// Three indices for each triangle.
        std::vector<std::vector<uint32_t>> submeshes;

        /// Empties the lists of the vertices, keeping their room; the submeshes stay.
        void ClearVertices();
    };
    /// Makes the lists of a mesh afresh, the same every time.
    using Recipe = std::function<Lists()>;
    /// Makes the lists of a coarser form of the mesh, the same every time, for being seen from at least `farther`
    /// times as far off as the mesh's own lists are laid for.
    using CoarserRecipe = std::function<Lists(float farther)>;

    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    ~Mesh();

    /// Builds a model; docs/content.md gives the format.
    static std::shared_ptr<Mesh> FromJson(const Json& json);
    /// Shared meshes of size 1. The quad stands in the xy plane and faces -z.
    static std::shared_ptr<Mesh> Quad();
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Sphere();
    /// Copies the pieces into one mesh: all in one submesh, or each in its own.
    static std::shared_ptr<Mesh> Combine(std::span<const Piece> pieces, bool mergeSubmeshes);
    /// Makes this mesh the pieces in one submesh, keeping its name and what the driver holds of it. With `shapeAlone`,
    /// only the positions are copied, for a pass that reads nothing else, as a shadow map's.
    void BecomeCombined(std::span<const Piece> pieces, bool shapeAlone = false);

    /// The lists, made again from the recipe if they went.
    const Lists& Read() const;
    /// The lists to change; the mesh forgets its recipe.
    Lists& Edit();
    /// Lets the lists of this mesh go whenever they have not been read for a while, as `recipe` can make them again.
    /// The lists it holds now must be what the recipe makes.
    void KeepRecipe(Recipe recipe);
    /// Lets go the lists of the meshes with recipes that have not been read for a few seconds, or for a few frames if
    /// they were read in one frame only. Called once a frame.
    static void LetIdleListsGo();

    /// The submeshes and their indices, known without the lists.
    int SubmeshCount() const;
    size_t IndexCount(int submesh) const;
    size_t IndexCount() const;

    /// Works out the bounds again and has the mesh uploaded before it is next drawn.
    void Changed();
    void Clear();
    /// Frees the lists of a mesh that is drawn from its copy on the card alone, keeping its bounds and revision: it
    /// draws as before, but has nothing left to read, combine or upload again until its lists are filled anew.
    void LetListsGo();
    /// Averages the normals of the triangles that share each vertex. Calls `Changed`.
    void RecalculateNormals();

    const Bounds& LocalBounds() const { return bounds; }
    /// What to draw when the mesh shows only a few pixels across: a copy with its vertices gathered into so many cells
    /// along its longest side (`DrawList::CellsAcross`), made when first asked for and again after a change; or the
    /// mesh itself, for no cells or where the copy would save little.
    const Mesh& Distant(int cellsAcross) const;
    /// Lets `Coarser` draw the mesh from forms that `recipe` makes, its own lists being laid for being seen from
    /// `nearest` metres at the least. Any change to the lists forgets it.
    void KeepCoarserRecipe(float nearest, CoarserRecipe recipe);
    /// What to draw of the mesh seen from `distance` metres at the nearest: a coarser form when it has a recipe for
    /// them, made when first asked for, for four, 16 or 64 times the distance that it is laid for; or the mesh itself,
    /// nearer, or where the form would save little.
    const Mesh& Coarser(float distance) const;
    /// The steps of `Coarser`: its forms are for these times the distance that the mesh is laid for.
    static constexpr std::array<float, 3> coarserSteps{4.0f, 16.0f, 64.0f};
    /// Differs after every change, and between any two meshes that were changed apart.
    uint64_t Revision() const { return revision; }

    std::string name;
    GpuCopy<gl::MeshBuffers> gpu;

private:
    static MemoryTally& Tally();
    void TallyLists() const;
    void DropLists() const;

    mutable Lists lists;
    /// While the lists are gone: the indices of each submesh.
    mutable std::vector<size_t> indexCounts;
    mutable bool listsGone = false;
    mutable int lastRead = 0;  // the frame
    /// In how many frames after the one that kept the recipe the lists were read, counted up to 2.
    mutable int framesRead = 0;
    std::shared_ptr<const Recipe> recipe;
    struct CoarserForms {
        float nearest = 0.0f;
        CoarserRecipe recipe;
        /// Made when first asked for: at four, 16 and 64 times the distance. None where it would save little.
        mutable std::array<std::optional<std::shared_ptr<Mesh>>, 3> forms;
    };
    std::shared_ptr<const CoarserForms> coarser;

    Bounds bounds;
    uint64_t revision = 0;
    struct DistantCopy {
        int cellsAcross = 0;
        uint64_t revision = 0;  // of the mesh when it was made
        std::shared_ptr<Mesh> mesh;
    };
    mutable std::vector<DistantCopy> distant;
    mutable MemoryTally::Share held{Tally()};
};

}  // namespace Engine
