#pragma once
// The base of every saved file: it knows its file name, whether it belongs to
// the device or to an account, and how it turns into the JSON object written
// by SharedPrefs and back. The IO manager sets Path before each write.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/Json.h"

namespace Tarvo::Data {

class DataObject {
public:
    enum class Relevant : int32_t { AccountRelevant = 0, DeviceRelevant = 1 };

    static constexpr bool AES_ENCRYPT = true;
    static constexpr bool NO_ENCRYPT = false;

    virtual ~DataObject() = default;

    virtual Relevant KindOfRelevant() const = 0;
    virtual std::string localFileName() const = 0;

    // A new object of the same class with its constructor's values.
    virtual std::unique_ptr<DataObject> newInstance() const = 0;

    // The JSON object of the public fields ("Path" included).
    engine::io::json::Json toJson() const;
    // Reads the members present in obj; absent ones keep their values. False
    // when obj is not an object.
    bool fromJson(const engine::io::json::Json& obj);

    std::string Path;

protected:
    DataObject() = default;
    DataObject(const DataObject&) = default;
    DataObject& operator=(const DataObject&) = default;

    virtual void writeFields(engine::io::json::Json& obj) const = 0;
    virtual void readFields(const engine::io::json::Json& obj) = 0;
};

} // namespace Tarvo::Data
