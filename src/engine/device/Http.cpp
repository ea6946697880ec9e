#include "engine/device/Http.h"

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/device/Application.h"
#include "engine/device/SharedLibrary.h"

namespace Engine::Http {
namespace {

Action<const Request&, Response&> standIn;
int transfersUnderWay = 0;

/// The transfer library, with the many it brings along, is opened at the first request that goes out: a run that
/// never sends one never maps them.
struct Library {
    // Must stay the first member, because the initialisers below look their functions up in it.
    SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_easy_init) easyInit = library.Find<decltype(&curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = library.Find<decltype(&curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_setopt) easySetOption = library.Find<decltype(&curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetInfo = library.Find<decltype(&curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyError = library.Find<decltype(&curl_easy_strerror)>("curl_easy_strerror");
    decltype(&curl_multi_init) multiInit = library.Find<decltype(&curl_multi_init)>("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = library.Find<decltype(&curl_multi_cleanup)>("curl_multi_cleanup");
    decltype(&curl_multi_add_handle) multiAdd = library.Find<decltype(&curl_multi_add_handle)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemove =
        library.Find<decltype(&curl_multi_remove_handle)>("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform = library.Find<decltype(&curl_multi_perform)>("curl_multi_perform");
    decltype(&curl_multi_info_read) multiInfoRead =
        library.Find<decltype(&curl_multi_info_read)>("curl_multi_info_read");
    decltype(&curl_multi_strerror) multiError = library.Find<decltype(&curl_multi_strerror)>("curl_multi_strerror");
    decltype(&curl_slist_append) listAppend = library.Find<decltype(&curl_slist_append)>("curl_slist_append");
    decltype(&curl_slist_free_all) listFree = library.Find<decltype(&curl_slist_free_all)>("curl_slist_free_all");
};

const Library& Curl() {
    // If opening throws, the static stays uninitialised and the next call tries again.
    static const Library library;
    return library;
}

// The second argument points to the member of Library that holds the release function, so the
// deleter looks it up at run time and stores nothing in the handle.
template <class T, auto release>
using CurlHandle = std::unique_ptr<T, decltype([](T* handle) { (Curl().*release)(handle); })>;

/// One request in flight. The request must outlive it.
class Transfer {
public:
    explicit Transfer(const Request& request) {
        if (!easy || !multi) throw std::runtime_error("HTTP is not available");
        for (const auto& [name, value] : request.headers) {
            // Appending returns the head of the list, often the same pointer. Releasing it first
            // keeps reset from freeing the list that it is about to hold.
            headers.reset(curl.listAppend(headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // curl keeps the pointer and not a copy, which is why the list is a member that lives as
        // long as the transfer.
        Set(CURLOPT_HTTPHEADER, headers.get());
        // curl takes whole milliseconds: 2.5 seconds become 2500, and 0 sets no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0f));
        // Keeps curl from using signals for its timeouts, as those would hit the whole process.
        Set(CURLOPT_NOSIGNAL, 1L);
        // This address is contacted directly even when the environment names a proxy.
        Set(CURLOPT_NOPROXY, "127.0.0.1");
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &body);
        if (!request.body.empty()) {
            // The body is not copied either, so it is read from the request during the transfer.
            // The explicit size lets it contain zero bytes.
            Set(CURLOPT_POSTFIELDS, request.body.data());
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        }
        curl.multiAdd(multi.get(), easy.get());
        // Comes last: a constructor that throws runs no destructor, so an earlier increment would
        // never be taken back.
        ++transfersUnderWay;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle has to leave the multi handle before the members' destructors clean up
        // either of them.
        curl.multiRemove(multi.get(), easy.get());
        --transfersUnderWay;
    }

    /// Does what can be done without waiting. Gives the response once it is whole.
    std::optional<Response> Advance() {
        int count = 0;
        if (const CURLMcode code = curl.multiPerform(multi.get(), &count); code != CURLM_OK) {
            return Response{.error = curl.multiError(code)};
        }
        const CURLMsg* const done = curl.multiInfoRead(multi.get(), &count);
        // No message means that the transfer is still running.
        if (!done) return std::nullopt;
        // Only a failed transfer ends here. A server's 404 is a whole answer, and goes on below
        // with its status and an empty error.
        if (done->data.result != CURLE_OK) return Response{.error = curl.easyError(done->data.result)};

        long status = 0;
        curl.easyGetInfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return Response{.status = static_cast<int>(status), .body = std::move(body)};
    }

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* body) {
        // Called once for each piece that arrives, so it appends. Returning any other number than
        // was given would make curl abort the transfer.
        static_cast<std::string*>(body)->append(bytes, size * count);
        return size * count;
    }

    // The option function is variadic and converts nothing, so the value must already have the
    // exact type that curl reads. Hence the casts to long and the 1L above.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl.easySetOption(easy.get(), option, value);
    }

    const Library& curl = Curl();
    std::string body;
    CurlHandle<curl_slist, &Library::listFree> headers;
    CurlHandle<CURLM, &Library::multiCleanup> multi{curl.multiInit()};
    // Declared after multi so that it is destroyed before it.
    CurlHandle<CURL, &Library::easyCleanup> easy{curl.easyInit()};
};

bool CanReach(std::string_view url) {
    const Application::Details& application = Application::Current();
    // NotReachable refuses local addresses too. Without a desktop the URL must be plain http with
    // an explicit port.
    return application.reachability != Application::Reachability::NotReachable &&
           (application.hasDesktop || url.starts_with("http://127.0.0.1:"));
}

// Takes its arguments by value, so that the coroutine owns them while it is suspended.
Routine SendAndReport(Request request, std::function<void(const Response&)> onCompleted) {
    const Response response = co_await Send(request);
    onCompleted(response);
}

}  // namespace

Task<Response> Send(Request request) {
    co_await NextFrame();
    if (standIn || !CanReach(request.url)) {
        // A server given to SetStandIn replaces this response whole, its error included.
        Response response{.error = "The network is not reachable"};
        standIn(request, response);
        co_return response;
    }

    // Refers to the request in this coroutine's frame. Destroying the frame midway destroys the
    // transfer as well, which takes it out of the count.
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
