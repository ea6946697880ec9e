#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// Keeps things that are dear to make, and hands them out again, the last released first.
/// `T` is a handle; one that has become null while it waited is dropped.
template <class T>
class ObjectPool {
public:
    /// Only `create` is required. They are called by the pool's holder alone, so they need no owner.
    struct Steps {
        std::function<T()> create;
        std::function<void(const T&)> onGet;
        std::function<void(const T&)> onRelease;
        std::function<void(const T&)> onDestroy;
    };

    ObjectPool(Steps steps, int defaultCapacity, int maxIdle) : steps(std::move(steps)), maxIdle(maxIdle) {
        idle.reserve(static_cast<std::size_t>(defaultCapacity));
    }

    T Get() {
        DropDead();
        const T item = idle.empty() ? steps.create() : TakeLast();
        Run(steps.onGet, item);
        return item;
    }

    /// Beyond the most that may wait, it is destroyed.
    void Release(const T& item) {
        Run(steps.onRelease, item);
        DropDead();
        if (IdleCount() < maxIdle) {
            idle.push_back(item);
        } else {
            Run(steps.onDestroy, item);
        }
    }

    /// Makes new ones until `count` are waiting, or as many as may.
    void Prewarm(int count) {
        DropDead();
        for (int made = IdleCount(); made < count && made < maxIdle; ++made) Release(steps.create());
    }

    void Clear() {
        DropDead();
        for (const T& item : std::exchange(idle, {})) Run(steps.onDestroy, item);
    }

    [[nodiscard]] int IdleCount() const { return static_cast<int>(idle.size()); }

private:
    static void Run(const std::function<void(const T&)>& step, const T& item) {
        if (step) step(item);
    }

    void DropDead() {
        std::erase_if(idle, [](const T& item) { return !item; });
    }

    T TakeLast() {
        T item = std::move(idle.back());
        idle.pop_back();
        return item;
    }

    Steps steps;
    int maxIdle;
    std::vector<T> idle;
};

}  // namespace Engine
