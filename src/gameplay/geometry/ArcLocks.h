#pragma once

// The axes that an arc bends in; an arc needs exactly two.

namespace Vessa::BBCurve {

struct ArcLocks {
    bool arcX = false;
    bool arcY = false;
    bool arcZ = false;

    int LockCount() const { return static_cast<int>(arcX) + static_cast<int>(arcY) + static_cast<int>(arcZ); }
    bool IsInvalidArc() const { return LockCount() == 1; }
    bool IsValidArc() const { return LockCount() == 2; }
};

}  // namespace Vessa::BBCurve
