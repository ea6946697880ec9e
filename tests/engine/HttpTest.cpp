/*
 * Exercises the HTTP client against a loopback socket on which the test itself plays the server.
 * Send starts a request whose callback fills response, while Serve runs frames and makes one
 * non-blocking accept and read in each, gathering the bytes in received. Nothing answers by
 * itself: a test that wants a reply writes it to client by hand.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include "engine/device/Http.h"
#include "support/EngineTest.h"

namespace Http = Engine::Http;

/// With a server on this machine that is stepped between frames.
struct HttpTest : EngineTest {
    HttpTest() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // The port is left at zero, so the system picks a free one; getsockname then writes it
        // into address, which is why the URL is built only afterwards.
        EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
                    getsockname(listener, generic, &size) == 0);
        url = fmt::format("http://127.0.0.1:{}/save", ntohs(address.sin_port));
    }
    ~HttpTest() override {
        close(client);
        close(listener);
    }

    void Send(const Engine::Owner& owner, const Http::Request& request) {
        Http::Send(owner, request, [this](const Http::Response& answer) { response = answer; });
    }

    /// Runs frames, in real time, until the condition holds.
    bool Serve(const std::function<bool()>& condition) {
        return RunUntil(
            [&] {
                usleep(1000);
                // Accepting gives -1 while nobody has connected, so it is tried again in the next
                // frame; once a client is there, no other is taken.
                if (client < 0) client = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
                std::array<char, 1024> buffer{};
                const ssize_t count = read(client, buffer.data(), buffer.size());
                if (count > 0) received.append(buffer.data(), static_cast<std::size_t>(count));
                // Only a read of 0 means that the other side closed. With no data waiting, or no
                // client yet, read gives -1.
                wasHungUpOn = count == 0;
                return condition();
            },
            100);
    }

    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int client = -1;
    bool wasHungUpOn = false;
    std::string url;
    std::string received;
    std::optional<Http::Response> response;
};

TEST_F(HttpTest, PostsABodyAndReadsTheAnswer) {
    Send(*this, {.method = "POST", .url = url, .headers = {{"Content-Type", "application/json"}}, .body = "{}"});
    // A request may arrive in several reads, so the wait is for the body behind the blank line.
    ASSERT_TRUE(Serve([&] { return received.ends_with("\r\n\r\n{}"); }));
    EXPECT_THAT(received, testing::AllOf(testing::StartsWith("POST /save "), testing::HasSubstr("application/json")));

    const std::string_view answer = "HTTP/1.1 409 Conflict\r\nContent-Length: 2\r\n\r\nno";
    ASSERT_EQ(write(client, answer.data(), answer.size()), std::ssize(answer));
    ASSERT_TRUE(Serve([&] { return response.has_value(); }));
    EXPECT_EQ(response->status, 409);
    EXPECT_EQ(response->body, "no");
}

TEST_F(HttpTest, IsAbandonedWithItsOwner) {
    std::optional<Engine::Owner> owner(std::in_place);
    Send(*owner, {.url = url});
    // The request must be under way before its owner goes, or the hang-up would prove nothing.
    ASSERT_TRUE(Serve([&] { return !received.empty(); }));
    owner.reset();
    EXPECT_TRUE(Serve([&] { return wasHungUpOn; }));
    EXPECT_FALSE(response);
}

TEST_F(HttpTest, SilenceAndTheOutsideWorldGiveErrors) {
    for (const std::string& address : {url, std::string("https://example.com/")}) {
        response.reset();
        Send(*this, {.url = address, .timeoutSeconds = 0.02f});
        ASSERT_TRUE(Serve([&] { return response.has_value(); }));
        // Status 0 stands for having no HTTP answer at all; the reason is in error.
        EXPECT_EQ(response->status, 0);
        EXPECT_NE(response->error, "");
    }
}
