#include "engine/render/Mesh.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/DistantMesh.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelNode.h"
#include "engine/render/model/Shapes.h"

namespace Engine {
namespace {

template <class T>
T EntryOr(const std::vector<T>& list, size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

/// Which lists of the pieces hold anything: those that none of them has stay empty in what they make.
struct Kept {
    bool normals = true;
    bool uvs = false;
    bool colors = false;
    bool finishes = false;
};

/// Makes room for the pieces' vertices and indices at once, rather than growing the lists as they come. A piece copies
/// at most its mesh's vertices, and no more than its indices. With `shapeAlone`, the positions alone are kept.
Kept Prepare(Mesh::Lists& combined, std::span<const Mesh::Piece> pieces, bool shapeAlone = false) {
    Kept kept{.normals = !shapeAlone};
    size_t vertices = combined.positions.size();
    for (const Mesh::Piece& piece : pieces) {
        const Mesh::Lists& source = piece.mesh->Read();
        if (!shapeAlone) {
            kept.uvs = kept.uvs || !source.uvs.empty();
            kept.colors = kept.colors || !source.colors.empty();
            kept.finishes = kept.finishes || !source.finishes.empty();
        }
        vertices += std::min(source.positions.size(), source.submeshes.at(piece.submesh).size());
    }
    combined.positions.reserve(vertices);
    if (kept.normals) combined.normals.reserve(vertices);
    if (kept.uvs) combined.uvs.reserve(vertices);
    if (kept.colors) combined.colors.reserve(vertices);
    if (kept.finishes) combined.finishes.reserve(vertices);
    return kept;
}

/// Where each vertex of a piece's mesh went in the combined lists. Kept from piece to piece, and marked by the piece
/// that wrote it, so that a small submesh of a large mesh, gathered every frame, pays for the vertices that it uses
/// rather than for all of its mesh's.
class CopiedVertices {
public:
    /// Starts a piece of a mesh of `count` vertices: none of them is copied yet.
    void Start(size_t count) {
        if (++piece == 0) {
            std::ranges::fill(copiedBy, 0U);
            piece = 1;
        }
        if (copiedBy.size() < count) {
            copiedBy.resize(count, 0U);
            copiedTo.resize(count);
        }
        vertices = count;
    }
    /// Where the vertex went, if this piece copied it.
    std::optional<uint32_t> Find(uint32_t vertex) const {
        if (vertex >= vertices) throw std::out_of_range("a submesh names a vertex that its mesh does not have");
        return copiedBy[vertex] == piece ? std::optional(copiedTo[vertex]) : std::nullopt;
    }
    void Note(uint32_t vertex, uint32_t at) {
        copiedBy[vertex] = piece;
        copiedTo[vertex] = at;
    }

private:
    std::vector<uint32_t> copiedBy;
    std::vector<uint32_t> copiedTo;
    uint32_t piece = 0;
    size_t vertices = 0;
};

/// Copies only the vertices that the piece's submesh uses.
void AppendPiece(Mesh::Lists& combined, const Mesh::Piece& piece, Kept kept) {
    thread_local CopiedVertices copies;
    const Mesh::Lists& source = piece.mesh->Read();
    const glm::mat3 linear(piece.matrix);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const std::vector<uint32_t>& sourceIndices = source.submeshes.at(piece.submesh);
    std::vector<uint32_t>& indices = combined.submeshes.back();
    const size_t start = indices.size();
    indices.reserve(start + sourceIndices.size());

    copies.Start(source.positions.size());
    for (const uint32_t index : sourceIndices) {
        if (const std::optional<uint32_t> copied = copies.Find(index)) {
            indices.push_back(*copied);
            continue;
        }
        const auto at = static_cast<uint32_t>(combined.positions.size());
        copies.Note(index, at);
        indices.push_back(at);
        combined.positions.emplace_back(piece.matrix * Vector4(source.positions[index], 1.0f));
        if (kept.normals)
            combined.normals.push_back(
                Math::Normalized(normalMatrix * EntryOr(source.normals, index, Vector3(0, 1, 0))));
        if (kept.uvs) combined.uvs.push_back(EntryOr(source.uvs, index, Vector2(0.0f)));
        if (kept.colors) combined.colors.push_back(EntryOr(source.colors, index, Color{1, 1, 1, 1}));
        if (kept.finishes) combined.finishes.push_back(EntryOr(source.finishes, index, Finish{}));
    }
    if (glm::determinant(linear) >= 0.0f) return;
    for (size_t i = start; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

/// The meshes that keep a recipe, and may let their lists go. Never destroyed, as meshes held by other statics may
/// outlive it at the program's end.
std::unordered_set<Mesh*>& WithRecipes() {
    static auto* meshes = new std::unordered_set<Mesh*>;
    return *meshes;
}

}  // namespace

Mesh::Mesh() = default;

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      gpu(other.gpu),
      lists(other.Read()),
      indexCounts(other.indexCounts),
      recipe(other.recipe),
      coarser(other.coarser),
      bounds(other.bounds),
      revision(other.revision) {
    lastRead = Time::FrameCount();
    if (recipe) WithRecipes().insert(this);
    TallyLists();
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    gpu = other.gpu;
    lists = other.Read();
    listsGone = false;
    indexCounts = other.indexCounts;
    recipe = other.recipe;
    coarser = other.coarser;
    if (recipe) {
        WithRecipes().insert(this);
    } else {
        WithRecipes().erase(this);
    }
    lastRead = Time::FrameCount();
    bounds = other.bounds;
    revision = other.revision;
    distant.clear();
    TallyLists();
    return *this;
}

Mesh::~Mesh() {
    if (recipe) WithRecipes().erase(this);
}

std::shared_ptr<Mesh> Mesh::FromJson(const Json& json) {
    std::shared_ptr<Mesh> mesh = BuildModel(json).Build();
    // The recipe is kept as its text, a few hundred bytes, which reads back as the same numbers.
    mesh->KeepRecipe(
        [text = json.Dump()] { return std::move(BuildModel(Json::Parse(text, "a model")).Build()->lists); });
    // Coarser forms are the model with other values of its params, for four, 16 and 64 times the distance that it is
    // laid for, in turn; the last serves all farther off.
    if (const Json coarser = json["coarser"]; !coarser.IsNull()) {
        ModelNode node(coarser);
        const float laidFor = node.Length("laidFor", 1.0f);
        const std::vector<Json> forms = node.List("with");
        node.RejectUnusedKeys();
        constexpr size_t mostForms = 3;
        if (forms.empty() || forms.size() > mostForms) coarser.Fail("a model has one to three coarser forms");
        for (const Json& with : forms) {
            for (const auto& [name, value] : with.Members()) {
                if (!json["params"].Has(name)) value.Fail("the model has no such param");
            }
        }
        std::vector<std::string> withs;
        for (const Json& with : forms) withs.push_back(with.Dump());
        // A form is first built when it is first drawn, so its faults name the model's own file.
        mesh->KeepCoarserRecipe(
            laidFor, [text = json.Dump(), withs = std::move(withs), place = json.Place()](float farther) {
                const auto step = std::ranges::lower_bound(coarserSteps, farther) - coarserSteps.begin();
                const size_t form = std::min(static_cast<size_t>(step), withs.size() - 1);
                const Json model = Json::Parse(text, place);
                return std::move(BuildModel(model, Json::Parse(withs[form], place + " coarser form")).Build()->lists);
            });
    }
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    static const auto quad = Shapes::Quad({1, 1}).Build();
    return quad;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    static const auto cube = Shapes::Box({1, 1, 1}).Build();
    return cube;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    static const auto sphere = Shapes::Sphere(0.5f, {.segments = 40}).Build();
    return sphere;
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const Piece> pieces, bool mergeSubmeshes) {
    auto combined = std::make_shared<Mesh>();
    Lists& made = combined->lists;
    const Kept kept = Prepare(made, pieces);
    for (const Piece& piece : pieces) {
        if (!mergeSubmeshes || made.submeshes.empty()) made.submeshes.emplace_back();
        AppendPiece(made, piece, kept);
    }
    // A piece that shares its mesh's vertices with other submeshes copies fewer than were made room for.
    for (auto* list : {&made.positions, &made.normals}) list->shrink_to_fit();
    made.uvs.shrink_to_fit();
    made.colors.shrink_to_fit();
    made.finishes.shrink_to_fit();
    combined->Changed();
    return combined;
}

void Mesh::Lists::ClearVertices() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    finishes.clear();
}

void Mesh::BecomeCombined(std::span<const Piece> pieces, bool shapeAlone) {
    Lists& made = Edit();
    made.ClearVertices();
    made.submeshes.resize(1);
    made.submeshes.front().clear();
    const Kept kept = Prepare(made, pieces, shapeAlone);
    for (const Piece& piece : pieces) AppendPiece(made, piece, kept);
    Changed();
}

const Mesh::Lists& Mesh::Read() const {
    const int now = Time::FrameCount();
    if (now != lastRead && framesRead < 2) ++framesRead;
    lastRead = now;
    if (listsGone && recipe) {
        lists = (*recipe)();
        listsGone = false;
        // Read again after it let them go: it is one that keeps being read, and keeps them the longer while.
        framesRead = 2;
        TallyLists();
    }
    return lists;
}

Mesh::Lists& Mesh::Edit() {
    Read();
    listsGone = false;
    if (recipe) WithRecipes().erase(this);
    recipe.reset();
    coarser.reset();
    return lists;
}

void Mesh::KeepRecipe(Recipe made) {
    recipe = std::make_shared<const Recipe>(std::move(made));
    lastRead = Time::FrameCount();
    framesRead = 0;
    WithRecipes().insert(this);
}

void Mesh::LetIdleListsGo() {
    // Reading lists again costs a model a few milliseconds at most, so those that are read again and again (by the
    // batcher, a distant copy) go only after they have lain unread for a few seconds. Most are read in one frame
    // alone, by their upload, while a level is built: those go within a third of a second, before the driver's first
    // draws of the level add what they hold.
    constexpr int idleFrames = 180;
    constexpr int onceReadFrames = 20;
    constexpr int framesApart = 10;
    const int now = Time::FrameCount();
    if (now % framesApart != 0) return;
    for (Mesh* mesh : WithRecipes()) {
        const int idle = mesh->framesRead < 2 ? onceReadFrames : idleFrames;
        if (!mesh->listsGone && now - mesh->lastRead > idle) mesh->DropLists();
    }
}

int Mesh::SubmeshCount() const {
    return static_cast<int>(listsGone ? indexCounts.size() : lists.submeshes.size());
}

size_t Mesh::IndexCount(int submesh) const {
    if (submesh < 0 || submesh >= SubmeshCount()) return 0;
    return listsGone ? indexCounts[submesh] : lists.submeshes[submesh].size();
}

size_t Mesh::IndexCount() const {
    size_t count = 0;
    for (int submesh = 0; submesh < SubmeshCount(); ++submesh) count += IndexCount(submesh);
    return count;
}

const Mesh& Mesh::Distant(int cellsAcross) const {
    // Simplifying smaller meshes would save the driver little: its cost is in the triangles.
    constexpr size_t fewestIndices = 360;
    if (cellsAcross <= 0) return *this;
    auto copy = std::ranges::find(distant, cellsAcross, &DistantCopy::cellsAcross);
    if (copy == distant.end()) copy = distant.insert(distant.end(), {.cellsAcross = cellsAcross});
    if (std::exchange(copy->revision, revision) != revision) {
        copy->mesh.reset();
        if (IndexCount() >= fewestIndices) {
            std::shared_ptr<Mesh> gathered = Gathered(*this, cellsAcross);
            if (gathered->IndexCount() * 3 <= IndexCount() * 2) {
                // The copy is gathered again from this mesh's lists, which change only with its revision, when it
                // has let its own go; it lives no longer than this mesh, which holds it.
                gathered->KeepRecipe([this, cellsAcross] { return std::move(Gathered(*this, cellsAcross)->lists); });
                copy->mesh = std::move(gathered);
            }
        }
    }
    return copy->mesh ? *copy->mesh : *this;
}

void Mesh::KeepCoarserRecipe(float nearest, CoarserRecipe made) {
    coarser = std::make_shared<const CoarserForms>(CoarserForms{.nearest = nearest, .recipe = std::move(made)});
}

const Mesh& Mesh::Coarser(float distance) const {
    // A form is kept only where it saves a fair share of the triangles: each costs its buffers on the card.
    constexpr const std::array<float, 3>& farther = coarserSteps;
    if (!coarser || !(distance >= coarser->nearest * farther.front())) return *this;
    size_t level = 0;
    while (level + 1 < farther.size() && distance >= coarser->nearest * farther[level + 1]) ++level;
    std::optional<std::shared_ptr<Mesh>>& form = coarser->forms[level];
    if (!form) {
        auto made = std::make_shared<Mesh>();
        made->name = name;
        // A faulty recipe is reported once, and the mesh itself drawn from then on.
        form = nullptr;
        try {
            made->Edit() = coarser->recipe(farther[level]);
        } catch (const DataError& error) {
            Log::Write(Log::Level::Error, fmt::format("a coarser form of {}: {}", name, error.what()));
            return *this;
        }
        made->Changed();
        if (made->IndexCount() * 4 <= IndexCount() * 3) {
            // Made again from the recipe when it has let its lists go; the forms live no longer than this mesh.
            made->KeepRecipe([forms = coarser, times = farther[level]] { return forms->recipe(times); });
            form = std::move(made);
        } else {
            form = nullptr;
        }
    }
    return *form ? **form : *this;
}

void Mesh::Changed() {
    Read();
    static uint64_t lastRevision = 0;
    revision = ++lastRevision;
    bounds = {};
    for (const Vector3& position : lists.positions) bounds.Encapsulate(position);
    listsGone = false;
    TallyLists();
}

MemoryTally& Mesh::Tally() {
    static MemoryTally tally("meshes");
    return tally;
}

void Mesh::TallyLists() const {
    double bytes = BytesOf(lists.positions) + BytesOf(lists.normals) + BytesOf(lists.uvs) + BytesOf(lists.colors) +
                   BytesOf(lists.finishes);
    for (const std::vector<uint32_t>& submesh : lists.submeshes) bytes += BytesOf(submesh);
    held.Set(bytes);
}

void Mesh::Clear() {
    Lists& cleared = Edit();
    cleared.ClearVertices();
    cleared.submeshes.clear();
    Changed();
}

void Mesh::DropLists() const {
    // The counts of indices stay, so that lists that went still say what would be drawn.
    indexCounts.clear();
    for (const std::vector<uint32_t>& submesh : lists.submeshes) indexCounts.push_back(submesh.size());
    // Moving empty lists in frees their room, which clearing them would keep.
    lists = Lists();
    listsGone = true;
    TallyLists();
}

void Mesh::LetListsGo() {
    DropLists();
}

void Mesh::RecalculateNormals() {
    Lists& edited = Edit();
    edited.normals.assign(edited.positions.size(), Vector3(0.0f));
    for (const std::vector<uint32_t>& indices : edited.submeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 a = edited.positions.at(indices[i]);
            const Vector3 area =
                glm::cross(edited.positions.at(indices[i + 1]) - a, edited.positions.at(indices[i + 2]) - a);
            for (size_t corner = 0; corner < 3; ++corner) edited.normals[indices[i + corner]] += area;
        }
    }
    // Sums of small areas are too short for `Normalized`, yet have a direction.
    for (Vector3& normal : edited.normals) {
        if (const float length = glm::length(normal); length > 0.0f) normal /= length;
    }
    Changed();
}

}  // namespace Engine
