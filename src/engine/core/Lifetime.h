#pragma once

#include <cstdint>

namespace Engine {

/// Tells whether an owner still lives. It is two integers, and stays safe to ask after the owner is gone.
class Lifetime {
public:
    [[nodiscard]] bool IsAlive() const { return generation != 0 && slots[index].generation == generation; }

    /// A number that no other owner has had or will have.
    [[nodiscard]] std::uint64_t Id() const { return (std::uint64_t{generation} << 32U) | index; }

    bool operator==(const Lifetime&) const = default;

    /// How many owners live now, for finding leaks.
    [[nodiscard]] static std::uint32_t LiveCount();

private:
    friend class Owner;

    struct Slot {
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    static Lifetime Begin();
    void End() const;

    // A plain array, so that static objects can begin and end their lives in any order.
    static constexpr std::uint32_t slotCount = 1U << 22U;
    static Slot slots[slotCount];

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

/// Base of everything that a `Ref` can point to and that can own callbacks, routines and tweens.
class Owner {
public:
    Owner() : lifetime(Lifetime::Begin()) {}
    /// A copy is somebody else: what the original owns stays with the original.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner() { lifetime.End(); }

    [[nodiscard]] Lifetime GetLifetime() const { return lifetime; }
    [[nodiscard]] bool IsAlive() const { return lifetime.IsAlive(); }

protected:
    /// Dies ahead of the destructor: handles read as empty and all that it owns is dropped.
    void EndLifetime() { lifetime.End(); }

private:
    Lifetime lifetime;
};

/// An owner for the callbacks of namespaces and other things that last as long as the process.
const Owner& Forever();

}  // namespace Engine
