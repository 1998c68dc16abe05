#include "src/data/DataObject.h"

namespace Tarvo::Data {

engine::io::json::Json DataObject::toJson() const {
    auto obj = engine::io::json::Json::object();
    writeFields(obj);
    engine::io::json::Write(obj, "Path", Path);
    return obj;
}

bool DataObject::fromJson(const engine::io::json::Json& obj) {
    if (!obj.is_object())
        return false;
    readFields(obj);
    // "Path" is written with every object but is set by the IO manager, never read back.
    return true;
}

} // namespace Tarvo::Data
