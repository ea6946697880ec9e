#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// An open file or folder, for what streams can't do: syncing and locking. Failures throw `std::system_error`.
class FileDescriptor {
public:
    FileDescriptor() = default;
    FileDescriptor(const std::string& path, int flags);
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, closed)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    void Write(std::string_view bytes) const;
    /// Returns once what was written has reached the disk.
    void Sync() const;
    /// False when another process holds the lock. It is given up on closing, or with the process.
    [[nodiscard]] bool TryLock() const;

private:
    static constexpr int closed = -1;

    int number = closed;
};

}  // namespace Engine
