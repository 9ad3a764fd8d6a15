#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/frame_trace.h"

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

void configure(CURL* easy, HttpRequest& request, const HttpLimits& limits, const std::string& authorities) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // What was asked for encrypted is never fetched in the clear on a server's word.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isHttps(request.url()) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!authorities.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, authorities.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(limits.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(limits.timeout));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decode; the cap counts decoded bytes
}

}  // namespace

Http::Http() : multi_(nullptr) {
    curl_global_init(CURL_GLOBAL_DEFAULT);  // reference-counted by curl; thread-safe since 7.84
    multi_ = curl_multi_init();
}

Http::~Http() {
    for (const auto& request : inFlight_) {
        curl_multi_remove_handle(asMulti(multi_), asEasy(request->easy_));
        request->fail("the HTTP client shut down");
        traceEnd(*request, "shut down");
    }
    inFlight_.clear();
    curl_multi_cleanup(asMulti(multi_));
    curl_global_cleanup();
}

std::shared_ptr<HttpRequest> Http::get(const std::string& url, HttpLimits limits) {
    auto request = std::make_shared<HttpRequest>(url, limits);
    CURL* easy = curl_easy_init();
    if (!easy || !multi_) {
        if (easy) curl_easy_cleanup(easy);
        request->fail("the HTTP client could not be set up");
        return request;
    }
    request->easy_ = easy;
    configure(easy, *request, limits, authorities_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->curlError_.data());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
        request->fail("the HTTP client refused the request");
        return request;
    }
    inFlight_.push_back(request);
    traceBegin(*request);
    return request;
}

void Http::poll() {
    // Nobody waits for these any more: cancel them before moving the others on.
    for (const auto& request : inFlight_) {
        if (request.use_count() > 1) continue;
        release(*request);
        traceEnd(*request, "cancelled");
    }
    std::erase_if(inFlight_, [](const auto& request) { return request.use_count() == 1; });
    if (inFlight_.empty()) return;

    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpRequest* done = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
        if (done) finish(*done, message->data.result);
    }
    std::erase_if(inFlight_, [](const auto& request) { return request->ready(); });
}

void Http::finish(HttpRequest& request, int curlResult) {
    release(request);
    const auto result = static_cast<CURLcode>(curlResult);
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(asEasy(request.easy_), CURLINFO_RESPONSE_CODE, &status);
        request.complete(status);
    } else if (request.bodyOverCap_ || result == CURLE_FILESIZE_EXCEEDED) {
        request.fail("the response is larger than " + std::to_string(request.limits().maxBodyBytes) + " bytes");
    } else {
        const std::string detail = request.curlError_[0] ? request.curlError_.data() : curl_easy_strerror(result);
        request.fail(detail);
    }
    traceEnd(request, request.connectionError() ? "connection error" : "completed");
}

void Http::traceBegin(HttpRequest& request) {
    if (!trace_) return;
    request.traceId_ = ++tracedRequests_;
    trace_->asyncBegin("http request", request.traceId_, withoutQuery(request.url()));
}

void Http::traceEnd(const HttpRequest& request, std::string_view outcome) {
    if (trace_ && request.traceId_ != 0) trace_->asyncEnd("http request", request.traceId_, outcome);
}

void Http::release(HttpRequest& request) { curl_multi_remove_handle(asMulti(multi_), asEasy(request.easy_)); }

}  // namespace engine
