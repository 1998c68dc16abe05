#include "src/services/HttpClient.h"

#include <chrono>
#include <regex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/device/Network.h"
#include "engine/scene/World.h"
#include "src/services/HttpRequest.h"

namespace Tarvo::Network {

namespace {

struct Peer {
    std::string scheme;
    std::string host;
};

Peer peerOf(const std::string& url) {
    static const std::regex re(R"(^([A-Za-z][A-Za-z0-9+.-]*)://(\[[^\]]*\]|[^/:?#]*))");
    std::smatch m;
    if (!std::regex_search(url, m, re))
        return {};
    std::string scheme = m[1].str();
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return {scheme, m[2].str()};
}

bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

} // namespace

const std::string& HttpClient::BaseUrl() {
    if (baseUrl.empty())
        baseUrl = USER_CENTER;
    return baseUrl;
}

std::optional<std::string> HttpClient::doRequest(const HttpRequest& req, HttpData_Completeness* seq) {
    return doRequest(req.toJson(seq), req._url.empty() ? BaseUrl() : req._url);
}

std::optional<std::string> HttpClient::doRequest(const std::string& param, const std::string& hostAddress) {
    const Peer peer = peerOf(hostAddress);
    const std::string host = peer.host.empty() ? std::string("(no host)") : peer.host;
    if (engine::World::onMainThread()) {
        engine::log::error("http: a request to " + host + " on the main thread is refused");
        return std::nullopt;
    }
    const bool loopback = isLoopback(peer.host);
    if (peer.host.empty() || !(peer.scheme == "https" || (peer.scheme == "http" && loopback))) {
        engine::log::error("http: refused: " + host + " is not an https address");
        return std::nullopt;
    }
    if (!loopback &&
        engine::device::Network::Reachability() == engine::device::NetworkReachability::NotReachable) {
        engine::log::warning("http: no network for " + host);
        return std::nullopt;
    }
    engine::io::HttpRequest urlReq;
    if (param.size() <= MAX_URL_LENGTH) {
        urlReq.url = hostAddress + (hostAddress.find('?') != std::string::npos ? "&" : "?") + param;
    } else {
        urlReq.url = hostAddress;
        urlReq.body = param;
    }
    urlReq.userAgent = USERAGENT;
    urlReq.maxResponseBytes = MAX_ANSWER_BYTES;
    urlReq.noProxy = loopback;
    std::lock_guard guard(lock_);
    urlReq.timeoutMs = timeoutMs_;
    return doRequest(urlReq, 1, host);
}

std::optional<std::string> HttpClient::doRequest(const engine::io::HttpRequest& urlReq, int32_t times,
                                                 const std::string& host) {
    for (;; ++times) {
        engine::io::HttpResponse r = client_.Post(urlReq);
        if (r.ok()) {
            engine::log::info("http: " + host + " answered");
            return decode(std::move(r.body));
        }
        if (r.failure == engine::io::HttpFailure::Send) {
            engine::log::warning("http: the request to " + host + " could not be sent");
            return std::nullopt;
        }
        if (times >= RETRY_TIMES) {
            engine::log::warning("http: " + host + " gave no answer");
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(RETRY_PAUSE_MS));
    }
}

std::string HttpClient::decode(std::string body) {
    if (body.rfind("\xEF\xBB\xBF", 0) == 0)
        body.erase(0, 3);
    if (body.size() >= 4 && body.rfind("???", 0) == 0)
        body.erase(0, 3);
    return body;
}

} // namespace Tarvo::Network
