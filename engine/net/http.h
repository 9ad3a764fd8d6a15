#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "engine/net/http_request.h"

namespace engine {

class CurlLibrary;
class FrameTrace;
class Log;

// HTTP(S) GET on libcurl's multi interface. Nothing here blocks: poll() moves every transfer on
// and is called once per frame on the main thread (HttpModule). The transfer library is opened on
// a thread of its own once the first frame is shown (openLibrary()); a request made before it is
// open waits in flight and starts at the first poll after. Without the library every request ends
// as a connection error, and the log says why once.
// TLS peers and host names are always verified; only http and https are spoken, and a request that
// starts on https is only ever redirected to https.
class Http {
public:
    static constexpr const char* kLibraryFile = "libcurl.so.4";

    explicit Http(Log& log, std::string libraryFile = kLibraryFile);
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts a GET without headers or body, within the default limits or the given ones. The
    // request is ready in a later frame.
    std::shared_ptr<HttpRequest> get(const std::string& url) { return get(url, defaultLimits_); }
    std::shared_ptr<HttpRequest> get(const std::string& url, HttpLimits limits);
    void setDefaultLimits(HttpLimits limits) { defaultLimits_ = limits; }
    // The certificate authorities that vouch for servers: the system's, or only those in this PEM
    // file (a game that pins its own authority; tests with their own).
    void trustOnly(std::string authoritiesFile) { authorities_ = std::move(authoritiesFile); }

    // Starts opening the transfer library on a thread, if that has not begun yet. Opening it maps
    // and relocates some thirty libraries, which would slow whatever the main thread does
    // meanwhile: HttpModule calls this once the first frame is shown. A poll with a request in
    // flight calls it too.
    void openLibrary();
    // Moves transfers on, completes the finished ones and cancels those nobody holds any more.
    void poll();
    std::size_t inFlight() const { return inFlight_.size(); }
    // Every request from here on shows in the trace from its start to its end ("http request",
    // an async pair under the request's id); null stops it.
    void setTrace(FrameTrace* trace) { trace_ = trace; }

private:
    // Takes the library once it is open, without waiting for it.
    void takeLibrary();
    // Hands the request to the library taken (or fails it when the library is unusable).
    void start(HttpRequest& request);
    void failToStart(HttpRequest& request, std::string why);
    void finish(HttpRequest& request, int curlResult);
    void release(HttpRequest& request);
    void traceBegin(HttpRequest& request);
    void traceEnd(const HttpRequest& request, std::string_view outcome);

    Log& log_;
    std::string libraryFile_;
    std::future<std::shared_ptr<const CurlLibrary>> opening_;
    std::shared_ptr<const CurlLibrary> curl_;  // from the first poll after the library is open
    void* multi_ = nullptr;  // CURLM, kept opaque so that users need no curl headers
    HttpLimits defaultLimits_;
    std::string authorities_;
    std::vector<std::shared_ptr<HttpRequest>> inFlight_;
    FrameTrace* trace_ = nullptr;
    std::uint64_t tracedRequests_ = 0;
};

}  // namespace engine
