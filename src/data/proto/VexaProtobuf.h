#pragma once
// The one way the game writes and reads protobuf messages: match recordings
// (serialize / deserialize) and configuration families (deserializeProtoObj).
// Every call works on its own writer or reader; calls may run on several
// threads at once.

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "src/data/proto/ProConfig.h"
#include "src/data/proto/ProConfigFamilies.h"
#include "src/data/proto/ProManifest.h"
#include "src/data/proto/ProRecords.h"
#include "src/data/proto/ProtoError.h"
#include "src/data/proto/VexaSerialize.h"

namespace Tarvo::Protobuf {

class VexaProtobuf {
public:
    VexaProtobuf() = delete;

    // The bytes of a recording. Throws ProtoError when the match cannot be
    // written (for example an entry of a class the envelope does not carry).
    static std::vector<std::uint8_t> serialize(const ProMatch& match);

    // A recording read from its bytes, or none. Bytes that do not decode give
    // none and one error log entry; a null `m` (no stream) gives none quietly.
    static std::shared_ptr<ProMatch> deserialize(const std::vector<std::uint8_t>* m);
    static std::shared_ptr<ProMatch> deserialize(std::span<const std::uint8_t> m);

    // Any message of the table as bytes. Throws ProtoError on failure.
    template <class T> static std::vector<std::uint8_t> serializeProtoObject(const T& obj) {
        return mSerialize().serializeRoot(typeid(obj), boxForWrite(obj));
    }

    // One message of class T read from the whole of `bytes`. Throws
    // ProtoError on failure, also when the bytes hold a message of another
    // class than T.
    template <class T> static std::shared_ptr<T> deserializeProtoObj(std::span<const std::uint8_t> bytes) {
        return unboxRead<T>(mSerialize().deserializeRoot(typeid(T), bytes));
    }

    // The one serializer instance.
    static const VexaSerialize& mSerialize();

private:
    template <class T> static std::any boxForWrite(const T& obj) {
        if constexpr (std::is_base_of_v<ProConfig, T>)
            return static_cast<const ProConfig*>(&obj);
        else if constexpr (std::is_base_of_v<ProRecord, T>)
            return static_cast<const ProRecord*>(&obj);
        else if constexpr (std::is_base_of_v<ProABManifest, T>)
            return static_cast<const ProABManifest*>(&obj);
        else
            return obj;
    }

    template <class Root, class T> static std::shared_ptr<T> castRoot(const std::any& boxed) {
        auto root = std::any_cast<std::shared_ptr<Root>>(boxed);
        auto result = std::dynamic_pointer_cast<T>(root);
        if (root && !result)
            throw ProtoError(ProtoError::Kind::Cast, "the message read is not of the class asked for");
        return result;
    }

    template <class T> static std::shared_ptr<T> unboxRead(const std::any& boxed) {
        if (!boxed.has_value())
            return nullptr;
        if constexpr (std::is_base_of_v<ProConfig, T>)
            return castRoot<ProConfig, T>(boxed);
        else if constexpr (std::is_base_of_v<ProRecord, T>)
            return castRoot<ProRecord, T>(boxed);
        else if constexpr (std::is_base_of_v<ProABManifest, T>)
            return castRoot<ProABManifest, T>(boxed);
        else
            return std::make_shared<T>(std::any_cast<T>(boxed));
    }
};

} // namespace Tarvo::Protobuf
