#pragma once
// Reading of a protobuf table file: one read of the whole file into a buffer
// of its exact length, decoded as one family message through VexaProtobuf.

#include <cstdint>
#include <exception>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "src/data/proto/VexaProtobuf.h"

namespace Tarvo::Data {

class ProtoTableFile {
public:
    // Files of this length or more are refused before any buffer is made.
    static constexpr std::int64_t kMaxLength = 2147483648LL;

    template <class Row> struct Decoded {
        bool listed = false; // the family had an element list
        std::vector<std::shared_ptr<Row>> rows;
        auto begin() const { return rows.begin(); }
        auto end() const { return rows.end(); }
    };

    // Opens the file for binary reading; throws std::runtime_error when it
    // cannot be opened.
    static std::ifstream open(const std::string& path);

    // The whole stream in one read. Throws std::length_error for a file of
    // kMaxLength bytes or more, std::runtime_error on a short read.
    static std::vector<std::uint8_t> readWhole(std::ifstream& in);

    // Decodes the file as one Family and gives its rows in list order.
    // Throws what the serializer throws.
    template <class Row, class Family> static Decoded<Row> readRows(std::ifstream& in, const std::string&) {
        const std::vector<std::uint8_t> bytes = readWhole(in);
        Decoded<Row> out;
        auto family = Protobuf::VexaProtobuf::deserializeProtoObj<Family>(bytes);
        if (!family)
            return out;
        auto elements = family->getElement();
        if (!elements)
            return out;
        out.listed = true;
        out.rows.reserve(elements->size());
        for (const auto& element : *elements)
            if (auto row = std::dynamic_pointer_cast<Row>(element))
                out.rows.push_back(std::move(row));
        return out;
    }

    // The error line of a table whose bytes did not decode.
    static void logUndecodable(const std::string& path, const std::exception& e);
};

} // namespace Tarvo::Data
