#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

/// Web requests. They advance with the frames, on the main thread, and are abandoned with the routine that awaits them.
/// Without a desktop, so in tests and scripts, only this machine's own address is reached.
namespace Engine::Http {

struct Request {
    std::string method = "GET";
    /// http or https.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// 0 waits for as long as it takes.
    float timeoutSeconds = 0.0f;
};

struct Response {
    /// 0 when no whole answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
};

/// Takes at least a frame.
Task<Response> Send(Request request);
/// Abandoned when `owner` dies.
RoutineHandle Send(const Owner& owner, Request request, std::function<void(const Response&)> onCompleted);

/// The requests that wait on a real server now. A clock that runs faster than the real one, as a script's does, keeps
/// to the real one while there are any, so that a server's answer comes after as much of the game's time as it took.
int TransfersUnderWay();

/// For tests: answers every request in place of the network, for as long as `owner` lives.
void SetStandIn(const Owner& owner, std::function<Response(const Request&)> server);

}  // namespace Engine::Http
