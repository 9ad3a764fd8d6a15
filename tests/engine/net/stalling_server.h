/*
 * Gives a test a local URL whose server stalls in one chosen way. The constructor binds and
 * listens before it returns, so url() can be used at once; then either idle connections fill the
 * backlog or a thread runs serve(). That thread takes one client and holds it until the destructor
 * sets stop_. The thread reads stop_ and writes sent_ while the test's thread does the reverse, so
 * both are atomic.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

// A server on 127.0.0.1 that holds its clients up, the ways a broken or hostile configuration
// server does:
//  - Connect: its backlog is full, so a connection is never set up (the kernel drops the SYNs);
//  - Answer: it accepts and reads the request, and never answers;
//  - Trickle: it answers a long body one byte per interval, so the transfer never goes idle.
class StallingServer {
public:
    enum class Stall { Connect, Answer, Trickle };

    explicit StallingServer(Stall stall, std::chrono::milliseconds interval = std::chrono::seconds(1))
        : stall_(stall), interval_(interval) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        // The address was bound with port 0, so the kernel picked a free port; getsockname read it
        // back in network byte order. Servers can therefore run side by side without agreeing on
        // ports.
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 0);
        if (stall_ == Stall::Connect) {
            fillBacklog();
        } else {
            thread_ = std::thread([this] { serve(); });
        }
    }
    ~StallingServer() {
        stop_ = true;
        // stop_ must be set before the join, or serve() would not leave its loops. The sockets are
        // closed after it, so the thread does not poll a closed descriptor. With Stall::Connect no
        // thread was started, hence the joinable() test.
        if (thread_.joinable()) thread_.join();
        for (const int socket : fillers_) ::close(socket);
        ::close(listener_);
    }
    StallingServer(const StallingServer&) = delete;
    StallingServer& operator=(const StallingServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config.json"; }
    int bytesSent() const { return sent_; }

private:
    void fillBacklog() {
        for (int i = 0; i < 4; ++i) {
            // Non-blocking, so connect returns at once even when the queue has no room left.
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<std::uint16_t>(port_));
            ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            fillers_.push_back(socket);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the handshakes land
    }

    bool readable(int socket) const {
        pollfd wait{socket, POLLIN, 0};
        return ::poll(&wait, 1, 20) > 0;
    }

    void serve() {
        while (!stop_) {
            if (!readable(listener_)) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            while (!stop_ && !readable(client)) {}
            char request[4096];
            if (::recv(client, request, sizeof request, 0) > 0 && stall_ == Stall::Trickle) trickle(client);
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));  // never answer
            ::close(client);
        }
    }

    void trickle(int client) {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n";
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE could
        // end the test process.
        if (::send(client, head.data(), head.size(), MSG_NOSIGNAL) < 0) return;
        auto next = std::chrono::steady_clock::now();
        while (!stop_) {
            if (std::chrono::steady_clock::now() >= next) {
                if (::send(client, " ", 1, MSG_NOSIGNAL) != 1) return;  // the client gave up
                ++sent_;
                // Counted from the planned time, not from the send, so the 10 ms sleeps do not add
                // up: at one second, bytes are due at 0, 1 and 2 s.
                next += interval_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    Stall stall_;
    std::chrono::milliseconds interval_;
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
    std::atomic<bool> stop_{false};
    std::atomic<int> sent_{0};
    std::thread thread_;
};
