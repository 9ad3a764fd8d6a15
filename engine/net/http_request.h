#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class CurlLibrary;

// What a GET may cost at most. The defaults keep a stalled or hostile server from holding a
// request (and its memory) for ever.
struct HttpLimits {
    // Setting up the connection: name look-up, TCP and the TLS handshake.
    std::chrono::milliseconds connectTimeout{5'000};
    // The whole request, however the server paces its answer: a server that trickles a byte a
    // second is cut off here like one that never answers.
    std::chrono::milliseconds timeout{10'000};
    std::size_t maxBodyBytes = 1024 * 1024;
};

// One HTTP GET in flight or done. A waiting routine can `co_await` it: it is ready once the
// transfer has ended, one way or another. Dropping the last handle to a request that is still in
// flight cancels it.
class HttpRequest {
public:
    enum class State { InFlight, Completed, ConnectionError };

    HttpRequest(std::string url, HttpLimits limits);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const { return url_; }
    const HttpLimits& limits() const { return limits_; }

    bool ready() const { return state_ != State::InFlight; }
    State state() const { return state_; }
    // No response came back: refused, unreachable, timed out, a TLS failure, a body over the cap.
    bool connectionError() const { return state_ == State::ConnectionError; }
    // The response's status (200, 404, 500 ...); 0 without a response.
    long status() const { return status_; }
    // The response text; empty after a connection error.
    const std::string& body() const { return body_; }
    // What went wrong, for diagnostics; empty after a completed transfer.
    const std::string& error() const { return error_; }

private:
    friend class Http;

    // Called by Http as the transfer moves on.
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* request);
    void complete(long status);
    void fail(std::string error);

    std::string url_;
    HttpLimits limits_;
    State state_ = State::InFlight;
    long status_ = 0;
    std::string body_;
    std::string error_;
    bool bodyOverCap_ = false;
    std::uint64_t traceId_ = 0;            // 0 while the request is not in the trace
    std::shared_ptr<const CurlLibrary> curl_;  // set once Http starts the request
    void* easy_ = nullptr;                 // CURL, owned; Http detaches it from its multi handle first
    std::array<char, 256> curlError_{};    // CURL_ERROR_SIZE
};

}  // namespace engine
