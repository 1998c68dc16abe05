/*
 * Sends blocking HTTP POST requests through libcurl and sorts failures into send and receive
 * errors. Each request gets a fresh curl handle, and the client's mutex lets one request run at a
 * time per client. Across clients, a process-wide table limits the requests in flight to each
 * host; a scoped slot takes a place before the transfer and gives it back on return. The answer is
 * gathered by a callback that can stop the transfer when it grows too long.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <condition_variable>
#include <map>
#include <memory>

#include "engine/base/Log.h"

namespace engine::io {

namespace {

struct CurlFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistFree {
    void operator()(curl_slist* s) const { curl_slist_free_all(s); }
};
struct UrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// libcurl's global setup should run once before any handle is made; call_once keeps that true when
// several threads create clients together.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A URL that cannot be parsed is returned whole, so it still serves as a key for the slot table.
std::string HostOf(const std::string& url) {
    std::unique_ptr<CURLU, UrlFree> u(curl_url());
    char* host = nullptr;
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(u.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return url;
    std::string text = host;
    curl_free(host);
    return text;
}

// Counts requests in flight per host for the whole process.
class HostSlots {
public:
    static HostSlots& Shared() {
        static HostSlots slots;
        return slots;
    }
    void Acquire(const std::string& host) {
        std::unique_lock lock(mutex_);
        // The count is looked up again at each wake-up, because another waiter may have taken the
        // freed place first.
        freed_.wait(lock, [&] { return inFlight_[host] < HttpClient::kMaxConnectionsPerHost; });
        ++inFlight_[host];
    }
    void Release(const std::string& host) {
        {
            std::lock_guard lock(mutex_);
            // Dropping the entry at zero keeps the table from growing with every host ever
            // contacted.
            if (--inFlight_[host] == 0)
                inFlight_.erase(host);
        }
        // Waiters for different hosts share this condition, so waking just one could pick a thread
        // whose own host is still full.
        freed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    std::map<std::string, int> inFlight_;
};

// Ties a place to a scope, so that each way out of Post after the slot is taken gives it back.
class HostSlot {
public:
    explicit HostSlot(std::string host) : host_(std::move(host)) { HostSlots::Shared().Acquire(host_); }
    ~HostSlot() { HostSlots::Shared().Release(host_); }
    HostSlot(const HostSlot&) = delete;
    HostSlot& operator=(const HostSlot&) = delete;

private:
    std::string host_;
};

struct Collected {
    std::string* body;
    std::size_t cap; // 0: none
    bool overLong = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* c = static_cast<Collected*>(user);
    const std::size_t n = size * count;
    // Tested before appending: with a cap of 100 and 90 bytes held, 10 more are accepted but 20
    // stop the transfer. The flag lets Post tell this case from other write errors.
    if (c->cap != 0 && c->body->size() + n > c->cap) {
        c->overLong = true;
        return 0; // ends the transfer with a write error
    }
    c->body->append(data, n);
    return n;
}

// With a body, errors before the request is fully out mean it was not sent.
bool IsSendError(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_READ_ERROR:
        return true;
    // Errors such as a timeout land here: the server may already have acted on the request, so it
    // must not be reported as unsent.
    default:
        return false;
    }
}

} // namespace

HttpClient::HttpClient() {
    GlobalInit();
}

HttpResponse HttpClient::Post(const HttpRequest& request) {
    std::lock_guard guard(mutex_);
    HttpResponse response;
    std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl) {
        response.failure = HttpFailure::Send;
        response.message = "cannot create a request";
        return response;
    }
    CURL* h = curl.get();
    std::unique_ptr<curl_slist, SlistFree> headers;
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // Keeps libcurl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, static_cast<long>(kBlockSize));
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.userAgent.empty())
        curl_easy_setopt(h, CURLOPT_USERAGENT, request.userAgent.c_str());
    if (request.noProxy)
        curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
    // libcurl keeps a pointer to the body and does not copy it, so this reference must live until
    // the transfer ends. It also keeps the temporary string alive.
    const std::string& body = request.body ? *request.body : std::string();
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.c_str());
    // An explicit size lets the body contain NUL bytes.
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_slist* list = nullptr;
    if (request.body)
        list = curl_slist_append(list, ("Content-Type: " + request.contentType).c_str());
    list = curl_slist_append(list, "Expect:"); // send the body at once, no 100-continue round
    // The list must outlive the transfer too, as libcurl does not copy it.
    headers.reset(list);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Collect);
    Collected collected{&response.body, request.maxResponseBytes};
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &collected);

    // Waits while the host is full. The wait comes before the transfer starts, so it does not
    // count towards timeoutMs.
    HostSlot slot(HostOf(request.url));
    const CURLcode code = curl_easy_perform(h);
    // Stays 0 when no answer arrived. Redirects are not followed, so a 3xx status is returned as
    // it is and not treated as a failure.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        // A refused connection with a body is a Send failure; without a body, errors from the
        // transfer count as Receive.
        response.failure = request.body && IsSendError(code) ? HttpFailure::Send : HttpFailure::Receive;
        response.message =
            collected.overLong ? "the answer is longer than allowed" : curl_easy_strerror(code);
    } else if (response.status >= 400) {
        response.failure = HttpFailure::Receive;
        response.message = "HTTP status " + std::to_string(response.status);
    }
    if (!response.ok()) {
        // Drops a partial answer or an error page, so a failed response carries no body that could
        // be taken for a result.
        response.body.clear();
        log::warning("io: POST to host " + HostOf(request.url) + " failed: " + response.message);
    }
    return response;
}

} // namespace engine::io
