/*
 * Runs a small HTTP server on a thread of its own, so a test can point a real client at Url() and
 * then look at what arrived. The constructor binds, learns its port and starts the thread; Serve
 * accepts one client after another, and Handle reads the request, records it and sends the answer.
 * The request list and the handler are shared between threads under lock_, while the counter and
 * the stop flag are atomic.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, one connection at
// a time, for tests of HTTP clients. By default "/ok" echoes what it
// received, "/missing" answers 404 and "/slow" answers after 0.8 s; a test
// may set its own handler. Every request's raw text is kept.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalServer {
public:
    struct Answer {
        std::string status = "200 OK";
        std::string body;
    };
    using Handler = std::function<Answer(const std::string& request)>;

    LocalServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname below reads back the one it chose,
        // which Url needs.
        addr.sin_port = 0;
        int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalServer() {
        // Shutting the socket down makes a blocked accept fail, so Serve returns and join can
        // finish. A request already being handled is completed first.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }
    std::vector<std::string> received() const {
        std::lock_guard g(lock_);
        return received_;
    }
    void handler(Handler h) {
        std::lock_guard g(lock_);
        handler_ = std::move(h);
    }

private:
    void Serve() {
        while (!stop_) {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0)
                return;
            Handle(client);
            ::close(client);
        }
    }
    static std::string ReadRequest(int client) {
        std::string data;
        char buf[4096];
        // npos means the end of the headers has not been seen yet. After that it is the full size:
        // a blank line found at 96 and a Content-Length of 5 give 96 + 4 + 5 = 105 bytes.
        std::size_t need = std::string::npos;
        while (need == std::string::npos || data.size() < need) {
            ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            data.append(buf, static_cast<std::size_t>(n));
            auto end = data.find("\r\n\r\n");
            if (end != std::string::npos && need == std::string::npos) {
                std::size_t length = 0;
                auto cl = data.find("Content-Length: ");
                if (cl != std::string::npos && cl < end)
                    length = std::stoul(data.substr(cl + 16));
                need = end + 4 + length;
            }
        }
        return data;
    }
    static Answer Default(const std::string& request) {
        Answer a{"200 OK", request};
        // The leading space matches where the path follows the method, as in "GET /missing". Any
        // other path keeps the echo, and "/slow" only delays it.
        if (request.find(" /missing") != std::string::npos)
            a = {"404 Not Found", "gone"};
        if (request.find(" /slow") != std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
        return a;
    }
    void Handle(int client) {
        const std::string request = ReadRequest(client);
        Handler h;
        {
            // The handler is copied out and run without the lock, so a slow one does not hold up
            // received(). Recording comes before the answer: a client that has its reply finds its
            // request in the list.
            std::lock_guard g(lock_);
            received_.push_back(request);
            h = handler_;
        }
        ++requests_;
        const Answer a = h ? h(request) : Default(request);
        const std::string answer = "HTTP/1.1 " + a.status +
                                   "\r\nContent-Length: " + std::to_string(a.body.size()) +
                                   "\r\nConnection: close\r\n\r\n" + a.body;
        ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex lock_;
    std::vector<std::string> received_;
    Handler handler_;
    std::thread thread_;
};
