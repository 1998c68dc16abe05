#pragma once
// The per-action sequence numbers of user-centre requests, kept per account
// in the enciphered local file "htn.bin". A new action starts at 1; numbers
// run modulo 9999. Without an account folder reads give nothing and saves
// answer false; an unreadable file gives empty numbers.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "src/data/DataObject.h"

namespace Tarvo::Data {
class LocalIOManager;
}

namespace Tarvo::Network {

class HttpRequest;

struct HttpDataNoElement {
    int32_t no = 0;
    int32_t act = 0;
};

class HttpData_No : public Data::DataObject {
public:
    static constexpr const char* kFileName = "htn.bin";
    std::vector<HttpDataNoElement> httpNo;

    Relevant KindOfRelevant() const override { return Relevant::AccountRelevant; }
    std::string localFileName() const override { return kFileName; }
    std::unique_ptr<DataObject> newInstance() const override { return std::make_unique<HttpData_No>(); }

protected:
    void writeFields(engine::io::json::Json& obj) const override;
    void readFields(const engine::io::json::Json& obj) override;
};

class HttpDataMgr {
public:
    static void load(Data::LocalIOManager* persist, std::map<int32_t, int32_t>& out);
    static bool save(Data::LocalIOManager* persist, const std::vector<HttpDataNoElement>& data);
};

class HttpData_Completeness {
public:
    static constexpr int32_t MAX_NO = 9999;

    explicit HttpData_Completeness(Data::LocalIOManager* persist);

    // The act's number, entering 1 for an act without one; 0 for no request.
    int32_t getHttpRequestNo(const HttpRequest* request);
    void incHttpRequestNo(const HttpRequest* request);
    // Writes the numbers to "htn.bin".
    bool save() const;

    void OnUnregister() { HttpDataNo.clear(); }
    void OnLogin() {}
    void OnDayChanged() {}
    void OnLevelChanged() {}

    Data::LocalIOManager* persistManager;
    std::map<int32_t, int32_t> HttpDataNo;
};

} // namespace Tarvo::Network
