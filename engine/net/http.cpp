/*
 * Runs HTTP GETs through libcurl functions looked up at run time. get() starts a request at once
 * if the library has been taken; otherwise the request waits in inFlight_ for poll(), which drops
 * abandoned requests, takes the library when it is ready, starts the waiting requests and finishes
 * the transfers curl reports as done. A request's curl_ marks it as started, and its easy_ means
 * it has a curl handle. curl holds raw pointers to requests, so inFlight_ must own them while
 * their transfers run.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>

#include "engine/core/frame_trace.h"
#include "engine/core/log.h"
#include "engine/net/curl_library.h"

namespace engine {

namespace {

CURLM* asMulti(void* multi) { return static_cast<CURLM*>(multi); }
CURL* asEasy(void* easy) { return static_cast<CURL*>(easy); }

constexpr long kMaxRedirects = 5;

bool isHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// A limit of 0 would mean "none" to curl: the shortest limit is a millisecond.
// A URL as the trace shows it: without its query, which may carry a key or a token.
std::string_view withoutQuery(std::string_view url) { return url.substr(0, url.find_first_of("?#")); }

long milliseconds(std::chrono::milliseconds limit) { return std::max<long>(1, static_cast<long>(limit.count())); }

void configure(const CurlLibrary& curl, CURL* easy, HttpRequest& request, const HttpLimits& limits,
               const std::string& authorities) {
    const auto setopt = curl.easySetopt;
    setopt(easy, CURLOPT_URL, request.url().c_str());
    setopt(easy, CURLOPT_HTTPGET, 1L);
    setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // What was asked for encrypted is never fetched in the clear on a server's word.
    setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isHttps(request.url()) ? "https" : "http,https");
    setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes curl require that the certificate names the host being contacted.
    setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!authorities.empty()) setopt(easy, CURLOPT_CAINFO, authorities.c_str());
    setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits.connectTimeout));
    setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(limits.timeout));
    setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    // Keeps curl from using signals for its timeouts, which are unsuitable in a process with
    // several threads.
    setopt(easy, CURLOPT_NOSIGNAL, 1L);
    setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decode; the cap counts decoded bytes
}

}  // namespace

Http::Http(Log& log, std::string libraryFile) : log_(log), libraryFile_(std::move(libraryFile)) {}

Http::~Http() {
    // Transfers are detached before the multi handle is cleaned up. Failing each request gives a
    // holder that outlives the client a final result.
    for (const auto& request : inFlight_) {
        release(*request);
        request->fail("the HTTP client shut down");
        traceEnd(*request, "shut down");
    }
    inFlight_.clear();
    if (multi_) curl_->multiCleanup(asMulti(multi_));
}

void Http::openLibrary() {
    // The thread works on its own copy of the file name. A future from std::async waits in its
    // destructor, so destroying the client during the opening blocks until that ends.
    if (!curl_ && !opening_.valid()) opening_ = std::async(std::launch::async, &CurlLibrary::open, libraryFile_);
}

void Http::takeLibrary() {
    // A zero wait only asks whether the result is there. The future can be read once; afterwards
    // curl_ is set, even for an unusable library, so neither the opening nor the log message is
    // repeated.
    if (curl_ || !opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    curl_ = opening_.get();
    if (!curl_->usable()) {
        log_.engine("the HTTP library cannot be loaded (" + curl_->failure() +
                    "); every request ends as a connection error");
        return;
    }
    multi_ = curl_->multiInit();
    if (!multi_) log_.engine("the HTTP library cannot be set up; every request ends as a connection error");
}

std::shared_ptr<HttpRequest> Http::get(const std::string& url, HttpLimits limits) {
    auto request = std::make_shared<HttpRequest>(url, limits);
    // The trace begins before any start, so that a request failing at once still has an id for its
    // end event.
    traceBegin(*request);
    takeLibrary();
    if (curl_) start(*request);  // else it waits in flight until the library is open
    // A request that failed to start is already ready and needs no polling.
    if (!request->ready()) inFlight_.push_back(request);
    return request;
}

void Http::start(HttpRequest& request) {
    // Set before anything can fail: poll() starts only requests without it, so a failed start is
    // not tried again.
    request.curl_ = curl_;
    if (!multi_)
        return failToStart(request, curl_->usable() ? "the HTTP client could not be set up"
                                                    : "the HTTP library cannot be loaded: " + curl_->failure());
    CURL* easy = curl_->easyInit();
    if (!easy) return failToStart(request, "the HTTP client could not be set up");
    request.easy_ = easy;
    configure(*curl_, easy, request, request.limits(), authorities_);
    curl_->easySetopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::receive);
    curl_->easySetopt(easy, CURLOPT_WRITEDATA, &request);
    curl_->easySetopt(easy, CURLOPT_ERRORBUFFER, request.curlError_.data());
    // Lets poll() get from a finished easy handle back to its request. The request is a heap
    // object, so its address stays the same when inFlight_ grows.
    curl_->easySetopt(easy, CURLOPT_PRIVATE, &request);
    if (curl_->multiAddHandle(asMulti(multi_), easy) != CURLM_OK)
        failToStart(request, "the HTTP client refused the request");
}

void Http::failToStart(HttpRequest& request, std::string why) {
    request.fail(std::move(why));
    traceEnd(request, "connection error");
}

void Http::poll() {
    // Nobody waits for these any more: cancel them before moving the others on.
    for (const auto& request : inFlight_) {
        // A count of 1 means that only inFlight_ still holds the request. Its transfer is detached
        // here, before the erase below can destroy it.
        if (request.use_count() > 1) continue;
        release(*request);
        traceEnd(*request, "cancelled");
    }
    std::erase_if(inFlight_, [](const auto& request) { return request.use_count() == 1; });
    if (inFlight_.empty()) return;

    // Reached only with a request in flight, so polling an idle client does not open the library.
    openLibrary();
    takeLibrary();
    if (!curl_) return;  // still opening: the requests wait
    for (const auto& request : inFlight_)
        if (!request->curl_) start(*request);
    if (multi_) {
        int running = 0;
        curl_->multiPerform(asMulti(multi_), &running);
        int queued = 0;
        while (CURLMsg* message = curl_->multiInfoRead(asMulti(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpRequest* done = nullptr;
            curl_->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
            // The result is copied into the call because finish() removes the handle from the
            // multi handle, after which curl's message may no longer be read.
            if (done) finish(*done, message->data.result);
        }
    }
    // Takes out finished transfers and requests that failed to start in this poll.
    std::erase_if(inFlight_, [](const auto& request) { return request->ready(); });
}

// Detaching leaves the easy handle itself alive, so the status can still be read from it. A status
// such as 404 arrives with CURLE_OK and completes the request; only a failed transfer becomes a
// connection error.
void Http::finish(HttpRequest& request, int curlResult) {
    release(request);
    const auto result = static_cast<CURLcode>(curlResult);
    if (result == CURLE_OK) {
        long status = 0;
        curl_->easyGetinfo(asEasy(request.easy_), CURLINFO_RESPONSE_CODE, &status);
        request.complete(status);
    } else if (request.bodyOverCap_ || result == CURLE_FILESIZE_EXCEEDED) {
        request.fail("the response is larger than " + std::to_string(request.limits().maxBodyBytes) + " bytes");
    } else {
        // curl's own message for this transfer is preferred; an empty buffer falls back to the
        // general text for the code.
        const std::string detail = request.curlError_[0] ? request.curlError_.data() : curl_->easyStrerror(result);
        request.fail(detail);
    }
    traceEnd(request, request.connectionError() ? "connection error" : "completed");
}

void Http::traceBegin(HttpRequest& request) {
    if (!trace_) return;
    // Ids start at 1, which leaves 0 to mean that the request began untraced.
    request.traceId_ = ++tracedRequests_;
    trace_->asyncBegin("http request", request.traceId_, withoutQuery(request.url()));
}

void Http::traceEnd(const HttpRequest& request, std::string_view outcome) {
    // A request begun without a trace gets no end event, even if a trace has been set since.
    if (trace_ && request.traceId_ != 0) trace_->asyncEnd("http request", request.traceId_, outcome);
}

// Only a started request has a transfer to detach.
void Http::release(HttpRequest& request) {
    if (request.easy_) curl_->multiRemoveHandle(asMulti(multi_), asEasy(request.easy_));
}

}  // namespace engine
