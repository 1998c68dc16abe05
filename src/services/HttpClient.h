#pragma once
// The synchronous client of the user-centre service. A query text of up to
// 1024 characters goes into the URL (after "?", or "&" when the address
// already holds a query), a longer one into the form body. A failure while
// sending the body ends the call at once; a failure of the answer is tried
// once more after a 500 ms pause. The answer is read as UTF-8, capped in
// size, with a byte-order mark (or its "???" form) dropped.
//
// The peer: addresses other than the loopback must be https; with no network
// a request to another host gives none at once. A request blocks its thread
// for up to twice the time-out, so one from the main thread is refused. Logs
// name the host and the outcome, never the query. One request at a time.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "engine/io/HttpClient.h"
#include "src/core/Singleton.h"

namespace Tarvo::Network {

class HttpRequest;
class HttpData_Completeness;

class HttpClient {
public:
    static constexpr int32_t TIME_OUT = 10000;
    static constexpr int32_t BIT_BUFFER_SIZE = 8192;
    static constexpr int32_t RETRY_TIMES = 2;
    static constexpr std::size_t MAX_URL_LENGTH = 1024;
    static constexpr int32_t RETRY_PAUSE_MS = 500;
    static constexpr std::size_t MAX_ANSWER_BYTES = 1 << 20;

    // The user-centre address and the user agent (settings).
    static inline std::string USER_CENTER;
    static inline std::string USERAGENT = "TarvoArchery/1.0";

    static HttpClient* getInstance() { return Singleton<HttpClient>::Instance(); }

    // The answer, or none.
    std::optional<std::string> doRequest(const HttpRequest& req, HttpData_Completeness* seq);
    std::optional<std::string> doRequest(const std::string& param, const std::string& hostAddress);

    static const std::string& BaseUrl();
    static void BaseUrl(std::string url) { baseUrl = std::move(url); }
    static void RevertToUserCenter() { baseUrl = USER_CENTER; }
    static bool IsStillInUserCenterMode() { return BaseUrl() == USER_CENTER; }

    // Tests only: a shorter time-out than the game's 10 s.
    void timeoutForTests(int32_t ms) { timeoutMs_ = ms; }

private:
    friend class ::Singleton<HttpClient>;
    HttpClient() = default;

    std::optional<std::string> doRequest(const engine::io::HttpRequest& urlReq, int32_t times,
                                         const std::string& host);
    static std::string decode(std::string body);

    static inline std::string baseUrl;
    std::mutex lock_;
    engine::io::HttpClient client_;
    int32_t timeoutMs_ = TIME_OUT;
};

// An empty single instance.
class HttpService {
public:
    static HttpService* getInstance() { return Singleton<HttpService>::Instance(); }
};

} // namespace Tarvo::Network
