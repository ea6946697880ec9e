/*
 * Tests whether a server accepts a TCP connection, by trying once per frame until it answers or
 * the time is up. Ping owns a Probe, whose socket never blocks, and closes it however the wait
 * ends. Without a desktop, the application's internetAnswers setting decides instead.
 */
#include "engine/device/Ping.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Time.h"
#include "engine/device/Application.h"

namespace Engine {
namespace {

constexpr std::uint16_t nameServerPort = 53;

class Probe {
public:
    explicit Probe(const std::string& address) : peer{.sin_family = AF_INET, .sin_port = htons(nameServerPort)} {
        // Text that is not a numeric IPv4 address leaves the handle at -1. The first connect then
        // fails, and the answer is false.
        if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) == 1) {
            handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        }
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;
    ~Probe() {
        if (handle >= 0) close(handle);
    }

    /// Nothing while the answer is still out.
    [[nodiscard]] std::optional<bool> Answer() const {
        // Calling connect again on the same socket asks how the first attempt fares: EINPROGRESS
        // at first, EALREADY while it waits, then success or EISCONN. A refusal gives false.
        if (connect(handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 || errno == EISCONN)
            return true;
        if (errno == EINPROGRESS || errno == EALREADY) return std::nullopt;
        return false;
    }

private:
    sockaddr_in peer;
    int handle = -1;
};

}  // namespace

Task<bool> Ping(std::string address, float timeoutSeconds) {
    const double deadline = Time::RealtimeSinceStartup() + timeoutSeconds;
    const Probe probe(address);
    // A timeout of 0 or less gives false without waiting a frame.
    while (Time::RealtimeSinceStartup() < deadline) {
        co_await NextFrame();
        if (Application::Current().hasDesktop) {
            if (const auto answer = probe.Answer()) co_return *answer;
        } else if (Application::Current().internetAnswers) {
            co_return true;
        }
    }
    co_return false;
}

}  // namespace Engine
