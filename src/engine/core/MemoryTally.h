#pragma once

#include <string>
#include <vector>

namespace Engine {

/// What the live things of one kind hold in memory, on our side or in the graphics driver's copies, so that a
/// measurement can say where the memory went. Each thing keeps a `Share` of its kind's tally and sets it whenever what
/// it holds changes. Define one as a function-local static, so that it is there before the first thing counted in it.
class MemoryTally {
public:
    explicit MemoryTally(std::string name);
    MemoryTally(const MemoryTally&) = delete;
    MemoryTally& operator=(const MemoryTally&) = delete;

    const std::string& Name() const { return name; }
    double Bytes() const { return bytes; }
    /// The things that hold any of it.
    int Things() const { return things; }

    /// Every tally made so far, in the order they were.
    static const std::vector<const MemoryTally*>& All();

    /// One thing's part of a tally. A copy holds as much as the original until set otherwise.
    class Share {
    public:
        explicit Share(MemoryTally& tally) : tally(&tally) {}
        Share(const Share& other) : tally(other.tally) { Set(other.bytes); }
        Share& operator=(const Share& other) {
            if (this != &other) Set(other.bytes);
            return *this;
        }
        ~Share() { Set(0.0); }

        void Set(double newBytes);
        double Bytes() const { return bytes; }

    private:
        MemoryTally* tally;
        double bytes = 0.0;
    };

private:
    std::string name;
    double bytes = 0.0;
    int things = 0;
};

/// The bytes that a vector holds, the room reserved in it included.
template <class V>
double BytesOf(const V& vector) {
    return static_cast<double>(vector.capacity() * sizeof(typename V::value_type));
}

}  // namespace Engine
