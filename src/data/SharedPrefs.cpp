/*
 * Saves an object by dumping it to JSON, enciphering the text on request and writing it to the
 * object's own path. Loading reverses those steps and fills a new object made from the prototype.
 * Construction comes first, since it gives Crypto the salt that both directions depend on.
 */
#include "src/data/SharedPrefs.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "src/data/Crypto.h"
#include "src/data/DataFolder.h"
#include "src/data/Salt.h"

namespace Tarvo::Data {

SharedPrefs::SharedPrefs(const std::string& folder, CipherSettings settings, SaveLimits limits)
    : SharedSecret(std::move(settings.sharedSecret)), limits_(limits) {
    salt s(folder);
    _salt = s.getSalt();
    // This is one value for the whole Crypto class, so constructing another SharedPrefs on a
    // different folder changes the salt for existing ones too.
    Crypto::_salt = _salt;
}

bool SharedPrefs::saveValue(const DataObject* obj, bool encrypt, FileMode mode) {
    if (obj == nullptr)
        return false;
    try {
        std::string text = engine::io::json::Dump(obj->toJson());
        if (text.empty())
            return false;
        // The flag is not recorded in the file, so loadValue must be given the matching decrypt
        // value.
        if (encrypt)
            text = Crypto::EncryptStringAES(text, SharedSecret);
        // Only Create replaces the file atomically; Append adds to what is already there.
        const bool ok = mode == FileMode::Append ? engine::io::AppendAllText(obj->Path, text)
                                                 : engine::io::WriteFileAtomic(obj->Path, text);
        if (!ok)
            engine::log::error("SharedPrefs: cannot write " + obj->Path);
        return ok;
    } catch (const std::exception& e) {
        engine::log::error("SharedPrefs: cannot write " + obj->Path + ": " + e.what());
        return false;
    }
}

std::unique_ptr<DataObject> SharedPrefs::loadValue(const std::string& path, const DataObject& prototype,
                                                   bool decrypt) {
    try {
        auto text = DataFolder::ReadCappedText(path, limits_.maxBytes);
        if (!text)
            return nullptr;
        if (decrypt)
            *text = Crypto::DecryptStringAES(*text, SharedSecret);
        auto json = engine::io::json::Parse(*text, path);
        if (!json)
            return nullptr;
        auto obj = prototype.newInstance();
        // An object that rejects the JSON is dropped here, so the caller never receives a
        // half-filled one.
        if (!obj || !obj->fromJson(*json))
            return nullptr;
        return obj;
    } catch (const std::exception& e) {
        engine::log::warning("SharedPrefs: cannot read " + path + ": " + e.what());
        return nullptr;
    }
}

} // namespace Tarvo::Data
