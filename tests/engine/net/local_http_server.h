#pragma once
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

// A real HTTP (or HTTPS) server on 127.0.0.1 and a free port, serving on its own thread while it
// lives. Routes are added before the first request.
template <class Server = httplib::Server>
class LocalServer {
public:
    template <class... Args>
    explicit LocalServer(Args&&... args) : server_(std::forward<Args>(args)...) {
        server_.set_keep_alive_max_count(1);  // no lingering connections to wait for at stop
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LocalServer() {
        server_.stop();
        thread_.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    Server& server() { return server_; }
    int port() const { return port_; }
    std::string url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Serves a fixed body with a status at the path, counting the requests.
    void serve(const std::string& path, int status, std::string body, std::string type = "application/json") {
        server_.Get(path, [this, status, body, type](const httplib::Request&, httplib::Response& response) {
            ++hits_;
            response.status = status;
            response.set_content(body, type);
        });
    }
    int hits() const { return hits_; }

private:
    Server server_;
    int port_ = 0;
    std::atomic<int> hits_{0};
    std::thread thread_;
};

using LocalHttpServer = LocalServer<httplib::Server>;

// A port on 127.0.0.1 where nothing listens: bound for a moment, then released.
inline int closedLocalPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}
