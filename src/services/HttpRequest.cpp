/*
 * Builds the query text of one request. The appendPara overloads collect the raw parameter text in
 * sb, and appendParaEnd closes it and files the encoded copy in _param under DATA. toJson then
 * joins that copy with the action, the sequence number and a check value computed from sb. Until
 * appendParaEnd has run, toJson sends an empty data value.
 */
#include "src/services/HttpRequest.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "src/services/HashHttpRequest.h"
#include "src/services/HttpData.h"
#include "src/services/HttpUtil.h"

namespace Tarvo::Network {

HttpRequest::HttpRequest(HttpRequestNo no, int32_t swVersion, std::string platform, std::string urladd)
    : BaseHttpRequest(no), _act(static_cast<int32_t>(no)), _Version(swVersion),
      _PlatformId(std::move(platform)), _url(std::move(urladd)) {}

void HttpRequest::appendPara(std::shared_ptr<BaseRequestParam> reqParam) {
    _paramMem = std::move(reqParam);
    appendParaBegin();
    // A null object is allowed and leaves "[]".
    if (_paramMem)
        appendPara(_paramMem->generatePara());
    appendParaEnd();
}

void HttpRequest::appendParaBegin() {
    sb = "[";
}

void HttpRequest::appendPara(const std::string& json) {
    sb += json;
}

void HttpRequest::appendParaEnd() {
    sb += "]";
    setParameter(DATA, sb);
}

std::string HttpRequest::paramToJson() const {
    // Drops the brackets: "[7]" gives "7" and "[]" gives an empty text.
    return sb.size() < 2 ? sb : sb.substr(1, sb.size() - 2);
}

bool HttpRequest::setParameter(const std::string& key, const std::optional<std::string>& value) {
    if (!value)
        return false;
    try {
        // The right side is evaluated first, so text that fails to encode leaves the entry already
        // stored under key as it was.
        _param[key] = *HttpUtil::UrlEncodeUnicode(value);
        return true;
    } catch (const std::exception& e) {
        engine::log::error("http: the parameter \"" + key + "\" cannot be encoded: " + e.what());
        return false;
    }
}

std::string HttpRequest::toJson(HttpData_Completeness* seq) const {
    // The number is fetched once per call, so the check value and the "no" field carry the same
    // one.
    const int32_t no = seq ? seq->getHttpRequestNo(this) : 1;
    const std::string act = std::to_string(_act), version = std::to_string(_Version), n = std::to_string(no);
    const std::string crc = HashHttpRequest::Compute(act, version, sb, n, _PlatformId);
    const auto data = _param.find(DATA);
    std::string text;
    text.append(ACTION).append("=").append(act);
    text.append("&").append(NO).append("=").append(n);
    text.append("&").append(VERSION).append("=").append(version);
    text.append("&").append(CRC).append("=").append(crc);
    text.append("&").append(UNIQUE_PLATFORM_ID).append("=").append(_PlatformId);
    text.append("&").append(RESOURCE_VERSION).append("=1");
    text.append("&").append(CACHE).append("=").append(std::to_string(RequestTypeToCache()));
    text.append("&").append(DATA).append("=").append(data != _param.end() ? data->second : std::string());
    return text;
}

} // namespace Tarvo::Network
