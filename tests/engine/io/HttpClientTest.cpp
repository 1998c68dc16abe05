/*
 * Posts to servers on the loopback address and checks what HttpClient returns: status and body on
 * success, or a failure kind with an empty body. LocalServer plays the plain HTTP side and sends
 * the request text back for /ok, which lets the tests inspect what was sent. For TLS, a child
 * process runs openssl with a certificate that nobody has signed but itself, and the client must
 * refuse it.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "engine/io/HttpClient.h"
#include "tests/support/LocalServer.h"

using namespace engine::io;

namespace {

// Skips proxies so that a proxy set on the machine cannot take over loopback requests, and keeps
// the time limit at one second.
HttpRequest Local(const std::string& url) {
    HttpRequest r;
    r.url = url;
    r.userAgent = "TestAgent/1.0";
    r.noProxy = true;
    r.timeoutMs = 1000;
    return r;
}

} // namespace

TEST(HttpClient, PostsQueryAndBody) {
    LocalServer server;
    HttpClient client;
    auto r = client.Post(Local(server.Url("/ok?act=1&no=2")));
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.status, 200);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(r.body.rfind("POST /ok?act=1&no=2 HTTP/1.1\r\n", 0), 0u) << r.body;
    EXPECT_NE(r.body.find("User-Agent: TestAgent/1.0"), std::string::npos);

    auto req = Local(server.Url("/ok"));
    const std::string big(3000, 'd');
    req.body = "data=" + big;
    r = client.Post(req);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_NE(r.body.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // 5 bytes of "data=" and 3000 of filling.
    EXPECT_NE(r.body.find("Content-Length: 3005"), std::string::npos);
    EXPECT_EQ(r.body.substr(r.body.size() - 3005), "data=" + big);
}

TEST(HttpClient, NotFoundAndTimeOutAreFailures) {
    LocalServer server;
    HttpClient client;
    engine::log::Capture cap;
    auto r = client.Post(Local(server.Url("/missing")));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failure, HttpFailure::Receive);
    // The status is kept for a 404 although the body is dropped and the result counts as a
    // failure.
    EXPECT_EQ(r.status, 404);
    EXPECT_TRUE(r.body.empty());

    auto slow = Local(server.Url("/slow"));
    slow.timeoutMs = 200;
    const auto start = std::chrono::steady_clock::now();
    r = client.Post(slow);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failure, HttpFailure::Receive);
    // Well above the 200 ms limit to allow for a busy machine, yet low enough to show that the
    // wait was cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

TEST(HttpClient, ConnectionRefusedIsASendFailureOnlyWithABody) {
    int port;
    {
        LocalServer server; // learn a free port, then close it
        port = std::stoi(server.Url("").substr(17));
    }
    HttpClient client;
    engine::log::Capture cap;
    auto req = Local("http://127.0.0.1:" + std::to_string(port) + "/ok");
    // The same refused connection is reported as Receive without a body and as Send with one.
    EXPECT_EQ(client.Post(req).failure, HttpFailure::Receive);
    req.body = "x=1";
    EXPECT_EQ(client.Post(req).failure, HttpFailure::Send);
}

TEST(HttpClient, AnAnswerLongerThanTheCapIsAFailure) {
    LocalServer server;
    server.handler([](const std::string&) { return LocalServer::Answer{"200 OK", std::string(5000, 'a')}; });
    HttpClient client;
    engine::log::Capture cap;
    auto req = Local(server.Url("/big"));
    // The limit is inclusive: 5000 bytes pass at 5000. One byte less fails, and the body comes
    // back empty, not cut to 4999.
    req.maxResponseBytes = 5000;
    EXPECT_TRUE(client.Post(req).ok());
    req.maxResponseBytes = 4999;
    auto r = client.Post(req);
    EXPECT_EQ(r.failure, HttpFailure::Receive);
    EXPECT_TRUE(r.body.empty());
    EXPECT_TRUE(cap.contains("longer than allowed"));
}

namespace {

// An `openssl s_server` with a fresh self-signed certificate, on a free
// loopback port, ended by its pid when the test is done.
class SelfSignedServer {
public:
    // Makes the key and certificate in the given folder, which must exist, then starts the server
    // and waits for it. If openssl cannot make them, it returns early with pid_ still -1, and
    // ready() is false.
    explicit SelfSignedServer(const std::string& folder) {
        const std::string key = folder + "/key.pem", cert = folder + "/cert.pem";
        const std::string make =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
            " -out " + cert + " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0)
            return;
        port_ = FreePort();
        pid_ = ::fork();
        // The child becomes openssl. If that fails, _exit ends it at once without running the exit
        // handlers it copied from the test program.
        if (pid_ == 0) {
            const std::string accept = "127.0.0.1:" + std::to_string(port_);
            ::execlp("openssl", "openssl", "s_server", "-quiet", "-www", "-accept", accept.c_str(), "-cert",
                     cert.c_str(), "-key", key.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Tries for about two seconds, 100 times 20 ms, since the child needs a moment before it
        // accepts connections.
        for (int i = 0; i < 100 && !Listening(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~SelfSignedServer() {
        // The check matters because kill with -1 would signal every process it is allowed to
        // reach. Waiting afterwards collects the child so that no zombie remains.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return pid_ > 0 && Listening(); }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    // Binding to port 0 lets the system choose a free port, and getsockname reads it back. The
    // socket is closed again so that openssl can take the port.
    static int FreePort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }
    // A plain TCP connect is enough to tell; no TLS handshake is made.
    bool Listening() const {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port_));
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return ok;
    }
    int port_ = 0;
    pid_t pid_ = -1;
};

} // namespace

TEST(HttpClient, UntrustedCertificateIsRefused) {
    // A writable array, because mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/engine_io_tls_XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    {
        // The inner block ends the server before the folder with its key and certificate is
        // removed.
        SelfSignedServer server(folder);
        if (!server.ready())
            GTEST_SKIP() << "the openssl command line is not available";
        HttpClient client;
        engine::log::Capture cap;
        auto req = Local(server.Url());
        const auto r = client.Post(req);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.message.find("certificate"), std::string::npos) << r.message;
    }
    std::filesystem::remove_all(folder);
}
