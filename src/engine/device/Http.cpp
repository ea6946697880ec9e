#include "engine/device/Http.h"

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/device/Application.h"

namespace Engine::Http {
namespace {

Action<const Request&, Response&> standIn;
int transfersUnderWay = 0;

template <class T, auto release>
using CurlHandle = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

/// One request in flight. The request must outlive it.
class Transfer {
public:
    explicit Transfer(const Request& request) {
        if (!easy || !multi) throw std::runtime_error("HTTP is not available");
        for (const auto& [name, value] : request.headers) {
            headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0f));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_NOPROXY, "127.0.0.1");
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &body);
        if (!request.body.empty()) {
            Set(CURLOPT_POSTFIELDS, request.body.data());
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        }
        curl_multi_add_handle(multi.get(), easy.get());
        ++transfersUnderWay;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi.get(), easy.get());
        --transfersUnderWay;
    }

    /// Does what can be done without waiting. Gives the response once it is whole.
    std::optional<Response> Advance() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi.get(), &count); code != CURLM_OK) {
            return Response{.error = curl_multi_strerror(code)};
        }
        const CURLMsg* const done = curl_multi_info_read(multi.get(), &count);
        if (!done) return std::nullopt;
        if (done->data.result != CURLE_OK) return Response{.error = curl_easy_strerror(done->data.result)};

        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return Response{.status = static_cast<int>(status), .body = std::move(body)};
    }

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, size * count);
        return size * count;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    std::string body;
    CurlHandle<curl_slist, curl_slist_free_all> headers;
    CurlHandle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    CurlHandle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

bool CanReach(std::string_view url) {
    const Application::Details& application = Application::Current();
    return application.reachability != Application::Reachability::NotReachable &&
           (application.hasDesktop || url.starts_with("http://127.0.0.1:"));
}

Routine SendAndReport(Request request, std::function<void(const Response&)> onCompleted) {
    const Response response = co_await Send(request);
    onCompleted(response);
}

}  // namespace

Task<Response> Send(Request request) {
    co_await NextFrame();
    if (standIn || !CanReach(request.url)) {
        Response response{.error = "The network is not reachable"};
        standIn(request, response);
        co_return response;
    }

    Transfer transfer(request);
    for (;;) {
        if (auto response = transfer.Advance()) co_return std::move(*response);
        co_await NextFrame();
    }
}

RoutineHandle Send(const Owner& owner, Request request, std::function<void(const Response&)> onCompleted) {
    return StartRoutine(owner, SendAndReport(std::move(request), std::move(onCompleted)));
}

int TransfersUnderWay() {
    return transfersUnderWay;
}

void SetStandIn(const Owner& owner, std::function<Response(const Request&)> server) {
    standIn = {owner, [server = std::move(server)](const Request& request, Response& response) {
                   response = server(request);
               }};
}

}  // namespace Engine::Http
