#include "src/services/HttpData.h"

#include "src/data/LocalIOManager.h"
#include "src/services/HttpRequest.h"

namespace Tarvo::Network {

using engine::io::json::Json;

void HttpData_No::writeFields(Json& obj) const {
    Json list = Json::array();
    for (const HttpDataNoElement& e : httpNo)
        list.push_back(Json{{"no", e.no}, {"act", e.act}});
    obj["httpNo"] = std::move(list);
}

void HttpData_No::readFields(const Json& obj) {
    auto it = obj.find("httpNo");
    if (it == obj.end() || !it->is_array())
        return;
    httpNo.clear();
    for (const Json& e : *it) {
        if (!e.is_object() || !e.value("no", Json()).is_number_integer() ||
            !e.value("act", Json()).is_number_integer())
            continue;
        httpNo.push_back({e["no"].get<int32_t>(), e["act"].get<int32_t>()});
    }
}

void HttpDataMgr::load(Data::LocalIOManager* persist, std::map<int32_t, int32_t>& out) {
    out.clear();
    if (!persist)
        return;
    auto obj = persist->ReadFromLocalFileSystem(HttpData_No(), Data::DataObject::AES_ENCRYPT);
    const auto* data = dynamic_cast<const HttpData_No*>(obj.get());
    if (!data)
        return;
    for (const HttpDataNoElement& e : data->httpNo)
        out[e.act] = e.no;
}

bool HttpDataMgr::save(Data::LocalIOManager* persist, const std::vector<HttpDataNoElement>& data) {
    if (!persist)
        return false;
    HttpData_No obj;
    obj.httpNo = data;
    return persist->WriteToLocalFileSystem(obj, Data::DataObject::AES_ENCRYPT);
}

HttpData_Completeness::HttpData_Completeness(Data::LocalIOManager* persist) : persistManager(persist) {
    HttpDataMgr::load(persistManager, HttpDataNo);
}

int32_t HttpData_Completeness::getHttpRequestNo(const HttpRequest* request) {
    if (!request)
        return 0;
    return HttpDataNo.try_emplace(request->_act, 1).first->second;
}

void HttpData_Completeness::incHttpRequestNo(const HttpRequest* request) {
    if (!request)
        return;
    auto [it, added] = HttpDataNo.try_emplace(request->_act, 1);
    if (!added)
        it->second = (it->second + 1) % MAX_NO;
}

bool HttpData_Completeness::save() const {
    std::vector<HttpDataNoElement> data;
    for (const auto& [act, no] : HttpDataNo)
        data.push_back({no, act});
    return HttpDataMgr::save(persistManager, data);
}

} // namespace Tarvo::Network
