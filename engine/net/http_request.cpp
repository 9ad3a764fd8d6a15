/*
 * Gathers a transfer's response: receive() appends chunks as curl hands them over, and complete()
 * or fail() moves the state out of InFlight, which makes ready() true.
 */
#include "engine/net/http_request.h"

#include <utility>

#include "engine/net/curl_library.h"

namespace engine {

HttpRequest::HttpRequest(std::string url, HttpLimits limits) : url_(std::move(url)), limits_(limits) {}

HttpRequest::~HttpRequest() {
    if (easy_) curl_->easyCleanup(static_cast<CURL*>(easy_));
}

std::size_t HttpRequest::receive(char* data, std::size_t size, std::size_t count, void* target) {
    auto& request = *static_cast<HttpRequest*>(target);
    const std::size_t bytes = size * count;
    // Tested before appending, so the body never passes the cap: with 1000 of 1024 bytes held, 24
    // more fit and 25 end the transfer.
    if (request.body_.size() + bytes > request.limits_.maxBodyBytes) {
        request.bodyOverCap_ = true;
        return 0;  // anything but `bytes` makes curl end the transfer with a write error
    }
    request.body_.append(data, bytes);
    return bytes;
}

void HttpRequest::complete(long status) {
    status_ = status;
    state_ = State::Completed;
}

void HttpRequest::fail(std::string error) {
    body_.clear();
    error_ = std::move(error);
    state_ = State::ConnectionError;
}

}  // namespace engine
