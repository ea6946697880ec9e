// vessa-backend: a small stand-in for the game's backend, for the development tools and the tests. It listens on
// 127.0.0.1 only, answers the ten operations below "/Telvane.VessaBackend/api/", and keeps its users and races in
// memory, or in DIR/backend.json with --data. With --bundles it also hands out the level bundles of a folder, by GET
// of "/bundles/FILE".

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "BackendStore.h"

namespace {

constexpr std::string_view prefix = "/Telvane.VessaBackend/api/";
// In bytes, 16 MiB; Serve holds the header and the body together against it.
constexpr std::size_t largestRequest = 16 << 20;

// Each connection runs on a thread of its own, and this lets one operation at a time into the
// store.
std::mutex storeLock;

// A send may take only part of the bytes, so the rest is offered again until nothing is left.
// MSG_NOSIGNAL turns a client that has hung up into a failed send; without it SIGPIPE would end
// the whole server.
bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// A status without a case of its own gets the reason of a 500. The connection carries one answer,
// hence "Connection: close"; a failed send is ignored, since the socket is closed afterwards
// either way.
void Reply(int socket, int status, const std::string& body, std::string_view type = "application/json") {
    const char* const reason = status == 200   ? "OK"
                               : status == 404 ? "Not Found"
                               : status == 400 ? "Bad Request"
                               : status == 405 ? "Method Not Allowed"
                                               : "Internal Server Error";
    SendAll(socket, "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + std::string(type) +
                        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// Holds the connection without a word until the client gives up.
void KeepSilent(int socket) {
    char bytes[4096];
    // What arrives is dropped; recv gives 0 once the client closes its side and -1 on an error,
    // and either ends the wait.
    while (::recv(socket, bytes, sizeof bytes, 0) > 0) {
    }
}

/// A file of the bundles' folder, by its plain name: nothing outside the folder is handed out.
void ServeBundle(int socket, const std::string& folder, std::string_view name) {
    const bool plain = !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != ".." &&
                       name.find('\\') == std::string_view::npos;
    // A refused name, or a server without a folder, opens nothing and so gets the same 404 as a
    // missing file.
    std::ifstream file(plain && !folder.empty() ? folder + "/" + std::string(name) : "", std::ios::binary);
    if (!file) return Reply(socket, 404, "{\"Message\":\"no such bundle\"}");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    Reply(socket, 200, bytes.str(), "application/octet-stream");
}

// Reads one request to its end and answers it at most once. The silent fault comes first, then the
// bundles, then the store; the caller closes the socket.
void Serve(int socket, Backend::BackendStore& store, Backend::Fault fault, const std::string& bundles) {
    std::string received;
    char bytes[65536];
    // Stays npos until the blank line that ends the header has come; the body starts 4 bytes after
    // this offset.
    std::size_t headerEnd = std::string::npos;
    std::map<std::string, std::string> headers;
    std::string method, path;
    std::size_t length = 0;
    bool continued = false;
    for (;;) {
        // With the blank line at 200 and a Content-Length of 50, the request is whole at 254
        // bytes. The test stands before recv because a client that has sent everything sends no
        // more, and the read would block.
        if (headerEnd != std::string::npos && received.size() >= headerEnd + 4 + length) break;
        // A client that sends this header may hold its body back until it hears the interim
        // answer, so that goes out once, before the next read.
        if (headerEnd != std::string::npos && !continued && Lowered(headers["expect"]) == "100-continue") {
            continued = SendAll(socket, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        const ssize_t count = ::recv(socket, bytes, sizeof bytes, 0);
        if (count <= 0) return;
        received.append(bytes, static_cast<std::size_t>(count));
        if (received.size() > largestRequest) return Reply(socket, 400, "{\"Message\":\"too large\"}");
        // A chunk may end inside the separator, so the whole buffer is searched again; once the
        // header is parsed, later chunks only add to the body.
        if (headerEnd != std::string::npos || (headerEnd = received.find("\r\n\r\n")) == std::string::npos) continue;

        std::istringstream head(received.substr(0, headerEnd));
        std::string line;
        std::getline(head, line);
        std::istringstream requestLine(line);
        requestLine >> method >> path;
        while (std::getline(head, line)) {
            // getline cuts at the line feed and leaves the carriage return, except on the last
            // line, which the substr above cut short of it.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            headers[Lowered(line.substr(0, colon))] = line.substr(line.find_first_not_of(' ', colon + 1));
        }
        // A missing header reads as an empty text and gives 0, a request without a body.
        length = std::strtoull(headers["content-length"].c_str(), nullptr, 10);
    }

    if (fault == Backend::Fault::Silent) return KeepSilent(socket);
    constexpr std::string_view bundlePrefix = "/bundles/";
    if (method == "GET" && path.starts_with(bundlePrefix))
        return ServeBundle(socket, bundles, path.substr(bundlePrefix.size()));
    if (method != "POST") return Reply(socket, 405, "{\"Message\":\"only POST\"}");
    if (!path.starts_with(prefix)) return Reply(socket, 404, "{\"Message\":\"no such path\"}");
    std::pair<int, std::string> answer;
    {
        // Held for the call on the store alone, so that a client slow to take its answer doesn't
        // hold up the others.
        const std::lock_guard lock(storeLock);
        // An exception that left the thread's function would terminate the process, so it becomes
        // a 500 for this client alone.
        try {
            answer = store.Handle(path.substr(prefix.size()), received.substr(headerEnd + 4, length), fault);
        } catch (const std::exception& failure) {
            std::cerr << "vessa-backend: " << failure.what() << '\n';
            answer = {500, "{\"Message\":\"the server failed\"}"};
        }
    }
    Reply(socket, answer.first, answer.second);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"A loopback stand-in for Vessa's backend. With --port 0 it prints the port that it took."};
    int port = 0;
    std::string folder;
    std::string faultName = "none";
    app.add_option("--port", port, "The port on 127.0.0.1 (0: any free one, printed)")->check(CLI::Range(0, 65535));
    app.add_option("--data", folder, "Keeps the store in DIR/backend.json");
    std::string bundles;
    app.add_option("--bundles", bundles, "Hands out the files of DIR at /bundles/FILE");
    app.add_option("--fault", faultName,
                   "Misbehaves on every call: unparsable (a body that is no JSON), status500 (fails after doing the "
                   "call on a copy), silent (never answers), userdataonly (gives the user but no data)")
        ->check(CLI::IsMember({"none", "unparsable", "status500", "silent", "userdataonly"}));
    std::string seed;
    app.add_option("--seed", seed,
                   "Starts with a seed of races: world-records (five fastest races for the world-record "
                   "check, their times off by 0 to 3.5 s)")
        ->check(CLI::IsMember({"world-records"}));
    CLI11_PARSE(app, argc, argv);

    const std::map<std::string, Backend::Fault> faults{{"none", Backend::Fault::None},
                                                       {"unparsable", Backend::Fault::Unparsable},
                                                       {"status500", Backend::Fault::Status500},
                                                       {"silent", Backend::Fault::Silent},
                                                       {"userdataonly", Backend::Fault::UserDataOnly}};
    const Backend::Fault fault = faults.at(faultName);

    std::optional<Backend::BackendStore> store;
    try {
        std::optional<std::string> file;
        if (!folder.empty()) {
            std::filesystem::create_directories(folder);
            file = folder + "/backend.json";
        }
        store.emplace(file);
        if (seed == "world-records") store->SeedWorldRecords();
    } catch (const std::exception& failure) {
        std::cerr << "vessa-backend: " << failure.what() << '\n';
        return 1;
    }

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 64) != 0) {
        std::cerr << "vessa-backend: can't listen on 127.0.0.1:" << port << ": " << std::strerror(errno) << '\n';
        return 1;
    }
    // With port 0 the system has picked the port at bind, so it is read back here.
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // Comes after listen, so whoever reads the port can connect at once; endl flushes it, which a
    // reader at the end of a pipe needs.
    std::cout << ntohs(address.sin_port) << std::endl;

    for (;;) {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        // The references stay good because main never leaves the loop; the descriptor is copied,
        // as each round has its own.
        std::thread([connection, &store, fault, &bundles] {
            Serve(connection, *store, fault, bundles);
            ::close(connection);
        }).detach();
    }
}
