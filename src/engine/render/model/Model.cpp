#include "engine/render/model/Model.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/render/Noise.h"
#include "engine/render/model/PaintRegion.h"
#include "engine/render/model/Placement.h"
#include "engine/render/model/Shapes.h"

namespace Engine {
namespace {

using Vertex = MeshBuilder::Vertex;

constexpr int deepestNesting = 32;
// Far more than any shipped model's 60 or so; each copy is also paid for from the budget below.
constexpr size_t mostCopies = 1000;
// A sweep rounder than this is not seen, and its vertices are what a scene full of models costs.
constexpr int mostSegments = 256;
constexpr int mostSubmeshes = 8;

/// What a model may cost to build: the triangles that its shapes, refinements, paints and copies make, each counted
/// as it is made, and the work of its paints' distances, which grows with a coat's copies, seams and spans. The
/// costliest of the shipped models make about 100 000 triangles or ask about 2 000 000 measures; the most that this
/// allows builds in about a second in the fuzzing build. A step that could pass what is left is refused before it is
/// done, and a paint as soon as it passes.
class Budget {
public:
    static constexpr size_t most = 150'000;
    static constexpr size_t mostMeasures = 8'000'000;

    /// The most triangles that the next step may make.
    [[nodiscard]] size_t Left() const { return std::min(left, MeshBuilder::mostTriangles); }
    void Spend(size_t triangles) {
        if (triangles > left) throw OverBudget(Refusal());
        left -= triangles;
    }
    /// The region as it is painted, each distance paid for from the budget.
    MeshBuilder::Region Metered(MeshBuilder::Region region) {
        region.distance = [this, cost = region.cost, distance = std::move(region.distance)](Vector3 point) {
            if (cost > measuresLeft) {
                throw OverBudget(fmt::format(
                    "this paint passes the {} measures of distance that a model may ask, counting each copy, seam "
                    "and span",
                    mostMeasures));
            }
            measuresLeft -= cost;
            return distance(point);
        };
        return region;
    }
    /// Why a step that asked for more than `Left` was refused.
    [[nodiscard]] std::string Refusal(const std::length_error& tooMany) const {
        if (dynamic_cast<const OverBudget*>(&tooMany) != nullptr) return tooMany.what();
        return left < MeshBuilder::mostTriangles ? Refusal() : tooMany.what();
    }

private:
    struct OverBudget : std::length_error {
        using std::length_error::length_error;
    };

    [[nodiscard]] static std::string Refusal() {
        return fmt::format("this passes the {} triangles that a model may make in all, counting each paint and copy",
                           most);
    }

    size_t left = most;
    size_t measuresLeft = mostMeasures;
};

/// What a shape takes from the group that it is in, unless it says otherwise.
struct Style {
    Color color = Color::white;
    Finish finish;
    int submesh = 0;
    int depth = 0;
};

Shapes::Sweep ReadSweep(ModelNode& node, float radius) {
    // Small things get fewer segments: vertices are what a scene full of models costs.
    const int usual = radius < 0.12f ? 12 : (radius < 0.4f ? 20 : 32);
    return {node.Count("segments", usual, 3, mostSegments), node.Length("arc", 360.0f)};
}

MeshBuilder Cylinder(ModelNode& node, bool pointed) {
    const float radius = node.Length("radius", 0.5f);
    return Shapes::Cylinder(radius, node.Get("top", pointed ? 0.0f : radius), node.Length("height", 1.0f),
                            node.Get("round", 0.0f), ReadSweep(node, radius));
}

MeshBuilder Lathe(ModelNode& node) {
    const bool closed = node.Get("closed", false);
    const Outline profile = node.ReadOutline(closed);
    return Shapes::Lathe(profile, closed,
                         ReadSweep(node, std::ranges::max(profile, {}, [](Vector2 p) { return p.x; }).x));
}

MeshBuilder Tube(ModelNode& node) {
    const float radius = node.Length("radius", 0.1f);
    const bool closed = node.Get("closed", false);
    std::vector<Vector4> points;
    for (const Json& point : node.List("points")) {
        points.push_back(point.Size() == 4 ? ValueOf<Vector4>(point) : Vector4(ValueOf<Vector3>(point), radius));
    }
    if (points.size() < 2) node.Fail("a tube needs two points");
    return Shapes::Tube(Outlines::Smoothed(points, closed, node.Count("smooth", 1)), closed,
                        node.Count("segments", 10, 3, mostSegments));
}

constexpr std::pair<std::string_view, MeshBuilder (*)(ModelNode&)> shapes[]{
    {"box", [](ModelNode& node) { return Shapes::Box(node.Get("size", Math::one), node.Get("round", 0.0f)); }},
    {"quad", [](ModelNode& node) { return Shapes::Quad(node.Get("size", Vector2(1.0f))); }},
    {"sphere",
     [](ModelNode& node) {
         const float radius = node.Length("radius", 0.5f);
         return Shapes::Sphere(radius, ReadSweep(node, radius));
     }},
    {"capsule",
     [](ModelNode& node) {
         const float radius = node.Length("radius", 0.5f);
         return Shapes::Capsule(radius, node.Length("height", 2.0f), ReadSweep(node, radius));
     }},
    {"cylinder", [](ModelNode& node) { return Cylinder(node, false); }},
    {"cone", [](ModelNode& node) { return Cylinder(node, true); }},
    {"torus",
     [](ModelNode& node) {
         const float radius = node.Length("radius", 0.5f);
         const Shapes::Sweep sweep = ReadSweep(node, radius);
         // A thin tube seen from afar needs fewer steps round it than its ring does.
         return Shapes::Torus(radius, node.Length("tube", 0.1f), sweep,
                              node.Count("tubeSegments", std::clamp(sweep.segments / 2, 10, 16), 3, mostSegments));
     }},
    {"lathe", Lathe},
    {"extrude",
     [](ModelNode& node) {
         return Shapes::Extrude(node.ReadOutline(true), node.Length("depth", 0.2f), node.Get("bevel", 0.0f));
     }},
    {"tube", Tube},
    {"rail", [](ModelNode& node) { return Shapes::Rail(node.ReadOutline(true), node.ReadPath("path", "pathSmooth")); }},
};

MeshBuilder ReadShape(ModelNode& node, const Json& name) {
    for (const auto& [known, read] : shapes) {
        if (known == name.AsString()) return read(node);
    }
    name.Fail("there is no such shape");
}

Finish ReadFinish(ModelNode& node, Finish finish) {
    return {node.Get("gloss", finish.gloss), node.Get("metal", finish.metal), node.Get("glow", finish.glow)};
}

void Deform(MeshBuilder& mesh, ModelNode& node, Budget& budget) {
    const float taper = node.Get("taper", 0.0f);                 // share of the width lost a metre up
    const float twist = node.Get("twist", 0.0f);                 // degrees a metre up
    const float bend = node.Get("bend", 0.0f) * Math::degToRad;  // towards +x, a metre up
    const float noise = node.Get("noise", 0.0f);
    const float lumpSize = node.Length("noiseSize", std::max(mesh.Extent() * 0.3f, 0.01f));
    const Vector3 shift(static_cast<float>(node.Get("seed", 0)) * 5.17f + 0.41f);
    if (!node["detail"].IsNull()) {
        try {
            budget.Spend(mesh.Subdivide(node.Length("detail", 1.0f), budget.Left()).TriangleCount());
        } catch (const std::length_error& tooFine) {
            node.Fail(budget.Refusal(tooFine));
        }
    }
    if (taper != 0.0f || twist != 0.0f || bend != 0.0f || noise != 0.0f) {
        budget.Spend(mesh.TriangleCount());
        mesh.Deform([=](Vector3 p) {
            const Vector3 at = p / lumpSize + shift;
            p += noise *
                 (Vector3(Noise::Smooth(at), Noise::Smooth(at + 19.3f), Noise::Smooth(at - 31.7f)) * 2.0f - 1.0f);
            const float width = 1.0f - taper * p.y;
            p = Math::AngleAxis(twist * p.y, Math::up) * Vector3(p.x * width, p.y, p.z * width);
            if (bend == 0.0f) return p;
            const float radius = 1.0f / bend - p.x;
            return Vector3(1.0f / bend - radius * std::cos(bend * p.y), radius * std::sin(bend * p.y), p.z);
        });
    }
    if (node.Get("flat", false)) {
        budget.Spend(mesh.TriangleCount());
        mesh.Facet();
    }
}

void Paint(MeshBuilder& mesh, const Json& json, Budget& budget) {
    constexpr Finish unchanged{-1.0f, -1.0f, -1.0f};
    ModelNode coat(json);
    const auto color = coat.Get("color", std::optional<Color>());
    const Finish finish = ReadFinish(coat, unchanged);
    const auto apply = [&](Vertex& vertex, float amount) {
        if (color) vertex.color = Math::Lerp(vertex.color, color->WithAlpha(vertex.color.a), color->a * amount);
        for (float Finish::*part : {&Finish::gloss, &Finish::metal, &Finish::glow}) {
            if (finish.*part >= 0.0f) vertex.finish.*part = Math::Lerp(vertex.finish.*part, finish.*part, amount);
        }
    };

    try {
        if (const Json gradient = coat["gradient"]; !gradient.IsNull()) {
            budget.Spend(mesh.TriangleCount());
            const auto range = ValueOf<Vector2>(gradient);
            const Vector3 axis = coat.Axis("axis");
            mesh.Paint([&](Vertex& v) { apply(v, Math::InverseLerp(range.x, range.y, Math::dot(v.position, axis))); });
        } else if (const float soft = coat.Get("soft", 0.0f); soft > 0.0f) {
            const MeshBuilder::Region region = budget.Metered(ReadPaintRegion(coat));
            budget.Spend(mesh.TriangleCount());
            mesh.Paint([&](Vertex& v) { apply(v, 1.0f - glm::smoothstep(-soft, soft, region.distance(v.position))); });
        } else {
            const auto paint = [&](Vertex& vertex) { apply(vertex, 1.0f); };
            budget.Spend(mesh.Paint(budget.Metered(ReadPaintRegion(coat)), paint, budget.Left()).TriangleCount());
        }
    } catch (const std::length_error& tooFine) {
        coat.Fail(budget.Refusal(tooFine));
    }
    coat.RejectUnusedKeys();
}

MeshBuilder ReadNode(const Json& json, Style style, Budget& budget);

MeshBuilder ReadDocument(const Json& json, const Json& with, const Style& style, Budget& budget) {
    for (const auto& [name, value] : with.Members()) {
        if (!json["params"].Has(name)) value.Fail("the model has no such param");
    }
    if (!json.Has("params")) return ReadNode(json, style, budget);
    return ReadNode(json.Substituted(with.IsNull() ? json["params"] : json["params"].Merged(with)), style, budget);
}

/// One copy of a node, before it is placed.
MeshBuilder ReadBody(ModelNode& node, const Style& style, Budget& budget) {
    MeshBuilder mesh;
    if (const Json name = node["shape"]; !name.IsNull()) {
        mesh = ReadShape(node, name);
        budget.Spend(mesh.TriangleCount());
        mesh.SetSubmesh(style.submesh).Paint([&](Vertex& vertex) {
            vertex.color = style.color;
            vertex.finish = style.finish;
        });
    }
    if (const Json path = node["use"]; !path.IsNull()) {
        const auto used = Assets::FindJson(path.AsString());
        if (!used) path.Fail("there is no such model");
        mesh.Append(ReadDocument(*used, node["with"], style, budget));
    }
    for (const Json& child : node.List("shapes")) mesh.Append(ReadNode(child, style, budget));
    Deform(mesh, node, budget);
    for (const Json& coat : node.List("paint")) Paint(mesh, coat, budget);
    return mesh;
}

MeshBuilder ReadCopies(const Json& json, Style style, Budget& budget) {
    ModelNode node(json);
    node["params"];
    // Read by `Mesh::FromJson` from a model's top; a model used in another is that one's part, at its size.
    node["coarser"];
    if (++style.depth > deepestNesting) node.Fail("the model contains itself");
    style.finish = ReadFinish(node, style.finish);
    style.submesh = node.Count("submesh", style.submesh, 0);
    if (style.submesh >= mostSubmeshes) node.Fail("a model has at most 8 submeshes");

    // Copies take their colours in turn.
    std::vector<Color> colors = node.Get("colors", std::vector<Color>());
    if (colors.empty()) colors.push_back(node.Get("color", style.color));
    std::vector<MeshBuilder> bodies;
    for (const Color& color : colors) {
        style.color = color;
        bodies.push_back(ReadBody(node, style, budget));
    }

    MeshBuilder mesh;
    const std::vector<Matrix4> placements = ReadPlacements(node, mostCopies);
    for (size_t i = 0; i < placements.size(); ++i) {
        // The last copy of each body takes it whole.
        MeshBuilder& body = bodies[i % bodies.size()];
        budget.Spend(body.TriangleCount());
        MeshBuilder copy = i + bodies.size() >= placements.size() ? std::move(body) : body;
        mesh.Append(std::move(copy.Transform(placements[i])));
    }
    node.RejectUnusedKeys();
    return mesh;
}

MeshBuilder ReadNode(const Json& json, Style style, Budget& budget) {
    // A shape, its copies or its parts may pass the triangles that a shape may hold: the node that gathers them is
    // named, unless a paint or a refinement within it named its own place first.
    try {
        return ReadCopies(json, style, budget);
    } catch (const std::length_error& tooMany) {
        json.Fail(tooMany.what());
    }
}

}  // namespace

MeshBuilder BuildModel(const Json& model) {
    return BuildModel(model, {});
}

MeshBuilder BuildModel(const Json& model, const Json& with) {
    Budget budget;
    return ReadDocument(model, with, {}, budget);
}

}  // namespace Engine
