#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_request.h"

namespace engine {

// HTTP(S) GET on libcurl's multi interface. Nothing here blocks and no thread of ours is started:
// poll() moves every transfer on and is called once per frame on the main thread (HttpModule).
// TLS peers and host names are always verified; only http and https are spoken, and a request that
// starts on https is only ever redirected to https.
class Http {
public:
    Http();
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

    // Moves transfers on, completes the finished ones and cancels those nobody holds any more.
    void poll();
    std::size_t inFlight() const { return inFlight_.size(); }

private:
    void finish(HttpRequest& request, int curlResult);
    void release(HttpRequest& request);

    void* multi_;  // CURLM, kept opaque so that users need no curl headers
    HttpLimits defaultLimits_;
    std::string authorities_;
    std::vector<std::shared_ptr<HttpRequest>> inFlight_;
};

}  // namespace engine
