#pragma once
// A request to the user-centre service: an action code, its parameters and
// the query text built from them with the action's sequence number and the
// check value. Parameter values are kept URL-encoded; the parameter text
// goes out in that encoded form while the check value covers the raw text.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Tarvo::Network {

class HttpData_Completeness;

enum class HttpRequestNo : int32_t { Internal_Control = -1, Common_Http_Request = 1 };

class BaseHttpRequest {
public:
    explicit BaseHttpRequest(HttpRequestNo no) : _no(no) {}
    virtual ~BaseHttpRequest() = default;
    HttpRequestNo _no;
};

// The base of parameter objects: the object as JSON text.
class BaseRequestParam {
public:
    virtual ~BaseRequestParam() = default;
    virtual std::string generatePara() const = 0;
};

class HttpRequest : public BaseHttpRequest {
public:
    static constexpr const char* ACTION = "act";
    static constexpr const char* DATA = "data";
    static constexpr const char* ERRORCODE = "errorCode";
    static constexpr const char* NO = "no";
    static constexpr const char* VERSION = "v";
    static constexpr const char* CRC = "crc";
    static constexpr const char* UNIQUE_PLATFORM_ID = "upf";
    static constexpr const char* RESOURCE_VERSION = "rv";
    static constexpr const char* CACHE = "cache";

    HttpRequest(HttpRequestNo no, int32_t swVersion, std::string platform, std::string urladd);

    // The parameter text becomes "[" + the object's JSON + "]", stored encoded under "data".
    void appendPara(std::shared_ptr<BaseRequestParam> reqParam);
    void appendParaBegin();
    void appendPara(const std::string& json);
    void appendParaEnd();
    // The parameter text without its first and last character (unchanged when shorter than 2).
    std::string paramToJson() const;

    // Stores the encoded value; false (logged) for nullopt or text that cannot be encoded.
    bool setParameter(const std::string& key, const std::optional<std::string>& value);

    // The query text; its sequence number comes from seq (1 without one).
    std::string toJson(HttpData_Completeness* seq) const;
    int32_t RequestTypeToCache() const { return 0; }

    int32_t _act = 0;
    std::map<std::string, std::string> _param;
    std::string sb;
    int32_t _Version = 0;
    std::string _PlatformId;
    std::shared_ptr<BaseRequestParam> _paramMem;
    std::string _url;
};

} // namespace Tarvo::Network
