#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The latest few texts: when it is full, a new one overwrites the oldest.
class StringRingBuffer {
public:
    explicit StringRingBuffer(int capacity) : buffer(static_cast<std::size_t>(capacity)) {}

    [[nodiscard]] int Capacity() const { return static_cast<int>(buffer.size()); }
    [[nodiscard]] int Count() const { return static_cast<int>(count); }

    void Push(std::string value);
    void Clear() { index = count = 0; }

    /// Oldest first, or newest first when reversed.
    [[nodiscard]] std::string ToJoinedString(std::string_view separator, bool reverse) const;

private:
    std::vector<std::string> buffer;
    /// The slot that the next text takes.
    std::size_t index = 0;
    std::size_t count = 0;
};
