#pragma once
// An array protobuf table: the file holds one family message; the rows are
// kept as an array in file order. The array is none until the first read that
// decodes a family; a read replaces it whole, a failed read keeps it.

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "src/data/ConfigBase.h"
#include "src/data/ProtoTableFile.h"

namespace Tarvo::Data {

template <class Row, class Family> class ArrayProtoBase : public ConfigBase {
public:
    using RowType = Row;
    using FamilyType = Family;
    using Rows = std::vector<std::shared_ptr<Row>>;

    bool loadFromConfig() override {
        const std::string resolved = getBasePath(configPath());
        if (resolved.empty() || !engine::io::FileExists(resolved))
            return false;
        return readFile(resolved);
    }

    // A file that cannot be opened throws; bytes that do not decode are
    // logged and keep the previous array. A family without an element list
    // (a zero-byte file) keeps it too. Answers true once the file was opened.
    bool readFile(const std::string& path) {
        std::ifstream in = ProtoTableFile::open(path);
        try {
            auto rows = ProtoTableFile::readRows<Row, Family>(in, path);
            if (rows.listed)
                instance = std::move(rows.rows);
        } catch (const std::exception& e) {
            ProtoTableFile::logUndecodable(path, e);
        }
        return true;
    }

    std::optional<Rows> instance;
};

} // namespace Tarvo::Data
