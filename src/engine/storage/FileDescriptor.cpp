/*
 * Owns one POSIX descriptor, with -1 for none: moving hands it on and the destructor closes it.
 */
#include "engine/storage/FileDescriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {
namespace {

[[noreturn]] void ThrowLastError() {
    throw std::system_error(errno, std::generic_category());
}

}  // namespace

FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (number == closed) ThrowLastError();
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // The former descriptor passes to the other object, whose destructor closes it.
    std::swap(number, other.number);
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (number != closed) close(number);
}

void FileDescriptor::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the loop goes on with the rest; one
        // interrupted by a signal is repeated.
        const auto written = write(number, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            ThrowLastError();
        }
    }
}

void FileDescriptor::Sync() const {
    if (fsync(number) != 0) ThrowLastError();
}

bool FileDescriptor::TryLock() const {
    // Only a lock held elsewhere gives false; other errors, such as a file system without locks,
    // count as success.
    return flock(number, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace Engine
