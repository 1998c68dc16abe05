#pragma once
// A blocking HTTP POST over libcurl. TLS peer and host verification are always
// on. Any status of 400 or more, a network or protocol error, the time-out or a
// read error is a failure. One request at a time per client (guarded); at most
// maxConnectionsPerHost simultaneous requests to one host, process-wide.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace engine::io {

struct HttpRequest {
    std::string url;
    // Sent as the body with contentType and its length; without a body the
    // POST is sent empty.
    std::optional<std::string> body;
    std::string contentType = "application/x-www-form-urlencoded";
    std::string userAgent;
    long timeoutMs = 10000;
    // The longest answer taken, in bytes; a longer one is a Receive failure. 0: no cap.
    std::size_t maxResponseBytes = 0;
    // For tests against a local server: bypass any proxy from the environment.
    bool noProxy = false;
};

enum class HttpFailure {
    None,
    // The request (with its body) could not be sent: connecting or writing failed.
    Send,
    // Sent, but the answer failed: an error status, a read error, a protocol
    // error or the time-out.
    Receive,
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    long status = 0;
    std::string body;    // the answer's bytes (empty on failure)
    std::string message; // what went wrong, for the log

    bool ok() const { return failure == HttpFailure::None; }
};

class HttpClient {
public:
    static constexpr int kMaxConnectionsPerHost = 20;
    static constexpr std::size_t kBlockSize = 8192;

    HttpClient();
    HttpResponse Post(const HttpRequest& request);

private:
    std::mutex mutex_;
};

} // namespace engine::io
