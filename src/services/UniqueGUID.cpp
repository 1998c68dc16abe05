#include "src/services/UniqueGUID.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Crypto.h"
#include "src/data/MessageDigest_Algorithm.h"
#include "src/services/DeviceInfo.h"

namespace {
std::unique_ptr<UniqueGUID>& single() {
    static std::unique_ptr<UniqueGUID> instance;
    return instance;
}

// The whole file, or nothing when it cannot be read.
bool readText(const std::string& path, std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return false;
    out = text.str();
    return true;
}
} // namespace

UniqueGUID* UniqueGUID::getInstance() {
    if (!single())
        single() = std::make_unique<UniqueGUID>(DeviceInfo::PersisitFullPath(kFileName));
    return single().get();
}

void UniqueGUID::resetForTests() {
    single().reset();
}

UniqueGUID::UniqueGUID(std::string path) : UNIQUE_PATH(std::move(path)) {}

bool UniqueGUID::isExist() const {
    std::error_code ec;
    return std::filesystem::exists(UNIQUE_PATH, ec);
}

std::string UniqueGUID::NewGuid() {
    engine::io::Bytes b = engine::io::RandomBytes(16);
    b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40); // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80); // the RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < b.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(kHex[b[i] >> 4]);
        text.push_back(kHex[b[i] & 0x0f]);
    }
    return text;
}

std::string UniqueGUID::getUniqueIdetify() {
    if (!unique.empty())
        return unique;
    std::string text;
    if (isExist()) {
        if (!readText(UNIQUE_PATH, text)) {
            engine::log::error("device: the identity file cannot be read; a new identity for this run only");
            unique = Tarvo::Data::MessageDigest_Algorithm::getMd5Hash(NewGuid());
            return unique;
        }
    }
    if (text.empty()) {
        text = NewGuid();
        if (!engine::io::WriteFileAtomic(UNIQUE_PATH, std::string_view(text)))
            engine::log::error(
                "device: the identity file cannot be written; the identity holds for this run only");
    }
    unique = Tarvo::Data::MessageDigest_Algorithm::getMd5Hash(text);
    return unique;
}
