#pragma once

// A course as plain data, before it is built: its items in an order where parents come first, and its driving lines.

#include "foundation/math/OrientedPoint.h"
#include "gameplay/authoring/courses/Value.h"
#include "gameplay/geometry/Backbone.h"
#include "gameplay/level/DrivingLine.h"
#include "gameplay/level/LevelSetup.h"

namespace Vessa::Courses {

/// A place on a surface of a planned item, where others can hang.
struct Anchor {
    int item = -1;
    int surface = 0;
    Vector2 point{0.5f};
    OrientedPoint frame{};  // the turned anchoring frame, in the course
};

/// What an item takes from the statements that led to it.
struct Origin {
    std::string place{};
    LevelSetup setup = LevelSetup::Default;
    std::string tag{};
};

struct PlannedItem {
    std::string type;
    Origin origin{};
    Record fields{};
    std::optional<BBCurve::BackboneShape> backbone{};
    int pivotSurface = 0;
    Anchor anchor{};
    OrientedPoint pose{};  // of its pivot, in the course
};

struct CoursePlan {
    std::string name;
    bool isStandIn = false;
    std::vector<PlannedItem> items{};
    DrivingLine::Points line1{};
    DrivingLine::Points line2{};  // empty unless the second setup is driven differently

    /// The same for the same name, on every run.
    std::uint32_t Seed() const {
        std::uint32_t hash = 2166136261U;
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
        }
        return hash;
    }

    /// The game chooses a setup for the campaign's courses, whose names start with their number, and for no others.
    bool ChoosesSetup() const { return !name.empty() && name.front() >= '0' && name.front() <= '9'; }

    /// Returns the item's index.
    int Hang(PlannedItem item, const Anchor& anchor, const OrientedPoint& pose) {
        item.anchor = anchor;
        item.pose = pose;
        items.push_back(std::move(item));
        return static_cast<int>(items.size()) - 1;
    }
};

}  // namespace Vessa::Courses
