#pragma once

#include <memory>

namespace Engine {

/// The graphics card's copy of an object, made when it is first drawn. A copy of the object starts without one.
template <class T>
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy& /*other*/) {}
    GpuCopy& operator=(const GpuCopy& /*other*/) {
        object.reset();
        return *this;
    }
    ~GpuCopy() = default;

    mutable std::shared_ptr<T> object;
};

}  // namespace Engine
