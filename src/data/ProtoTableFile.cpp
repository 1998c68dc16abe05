/*
 * Opens a table file, measures it by seeking to its end and reads it in one go. Problems leave as
 * exceptions, and a separate helper turns a decoding exception into a log line.
 */
#include "src/data/ProtoTableFile.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace Tarvo::Data {

std::ifstream ProtoTableFile::open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open the table file \"" + path + "\"");
    return in;
}

std::vector<std::uint8_t> ProtoTableFile::readWhole(std::ifstream& in) {
    in.seekg(0, std::ios::end);
    // tellg answers -1 on a failed stream, so a failed seek shows up as the negative length tested
    // below.
    const std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    if (length < 0)
        throw std::runtime_error("cannot tell the file's length");
    // A length of 2147483647 passes and 2147483648 throws.
    if (length >= kMaxLength)
        throw std::length_error("Can't Read this file. file length is big than 2147483647");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    // An empty file skips the read and gives an empty vector.
    if (length > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), length))
        throw std::runtime_error("short read");
    return bytes;
}

void ProtoTableFile::logUndecodable(const std::string& path, const std::exception& e) {
    engine::log::error("config: the table file \"" + path + "\" did not decode: " + e.what());
}

} // namespace Tarvo::Data
