#pragma once
// A small HTTP/1.1 server on a loopback socket for the tests of everything that talks HTTP: one thread
// per connection, the whole request read (headers and a Content-Length body), every request kept, and
// a handler of the test's own that answers it ("Connection: close" on every answer).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackHttpServer {
public:
    struct Request {
        std::string method, path, contentType, body;
        std::string raw;  // the request as it came, headers and body
    };
    /// Answers one request on `fd` with Send, SendRaw or Hang. Runs on the connection's thread.
    using Handler = std::function<void(LoopbackHttpServer& server, int fd, const Request& request)>;

    explicit LoopbackHttpServer(Handler handler) : handler(std::move(handler)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 16) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("loopback server: cannot listen");
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] { AcceptLoop(); });
    }
    ~LoopbackHttpServer() {
        stop = true;
        acceptor.join();
        for (auto& t : connections) t.join();
        close(listener);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
    }
    uint16_t Port() const { return port; }
    int Connections() const { return connectionCount; }
    /// Connections that opened with a TLS hello (answered "400" in plain text, as a misconfigured
    /// server would).
    int TlsHellos() const { return tlsHellos; }
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex);
        return seen;
    }

    static void Send(int fd, const std::string& status, const std::string& body,
                     const std::string& extraHeaders = "") {
        SendRaw(fd, "HTTP/1.1 " + status + "\r\n" + extraHeaders + "Content-Length: " +
                        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    }
    static void SendRaw(int fd, const std::string& bytes) {
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client closed first (a capped answer)
            sent += static_cast<size_t>(n);
        }
    }
    /// Never answers: holds the connection until the client gives up or the server stops.
    void Hang(int fd) const {
        while (!stop) {
            pollfd wait{fd, POLLIN, 0};
            char byte;
            if (poll(&wait, 1, 10) > 0 && recv(fd, &byte, 1, 0) <= 0) return;
        }
    }

private:
    void AcceptLoop() {
        while (!stop) {
            pollfd wait{listener, POLLIN, 0};
            if (poll(&wait, 1, 10) <= 0) continue;
            const int fd = accept(listener, nullptr, nullptr);
            if (fd < 0) continue;
            ++connectionCount;
            connections.emplace_back([this, fd] {
                Serve(fd);
                close(fd);
            });
        }
    }

    // Reads up to a full request; false when the peer went away or the server is stopping.
    bool ReadRequest(int fd, std::string& data) const {
        size_t headerEnd = std::string::npos;
        size_t needed = SIZE_MAX;
        while (data.size() < needed) {
            pollfd wait{fd, POLLIN, 0};
            if (stop) return false;
            if (poll(&wait, 1, 10) <= 0) continue;
            char buffer[4096];
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) return false;
            data.append(buffer, static_cast<size_t>(got));
            if (data[0] == kTlsHandshake) return true;
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos)
                needed = headerEnd + 4 + ContentLength(data.substr(0, headerEnd));
        }
        return true;
    }

    static size_t ContentLength(const std::string& headers) {
        const std::string value = Header(headers, "content-length");
        return value.empty() ? 0 : std::stoul(value);
    }

    static std::string Header(const std::string& headers, const std::string& lowerName) {
        std::string lower = headers;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t at = lower.find("\r\n" + lowerName + ":");
        if (at == std::string::npos) return {};
        const size_t start = headers.find_first_not_of(' ', at + lowerName.size() + 3);
        return headers.substr(start, headers.find("\r\n", start) - start);
    }

    void Serve(int fd) {
        std::string data;
        if (!ReadRequest(fd, data)) return;
        if (data[0] == kTlsHandshake) {
            ++tlsHellos;
            return SendRaw(fd, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        }
        const size_t headerEnd = data.find("\r\n\r\n");
        const std::string headers = data.substr(0, headerEnd);
        Request request;
        request.method = headers.substr(0, headers.find(' '));
        request.path =
            headers.substr(request.method.size() + 1,
                           headers.find(' ', request.method.size() + 1) - request.method.size() - 1);
        request.contentType = Header(headers, "content-type");
        request.body = data.substr(headerEnd + 4);
        request.raw = data;
        {
            std::lock_guard lock(mutex);
            seen.push_back(request);
        }
        handler(*this, fd, request);
    }

    static constexpr char kTlsHandshake = 0x16;  // first byte of a TLS ClientHello record
    Handler handler;
    int listener = -1;
    uint16_t port = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> connectionCount{0};
    std::atomic<int> tlsHellos{0};
    std::thread acceptor;
    std::vector<std::thread> connections;  // acceptor thread only, then the destructor
    mutable std::mutex mutex;
    std::vector<Request> seen;
};

}  // namespace testsupport
