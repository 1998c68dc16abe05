#pragma once
// An array protobuf table: the file holds one family message; the rows are
// kept as an array in file order. The array is none until the first read that
// decodes a family; a read replaces it whole, a failed read keeps it.

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/ConfigBase.h"
#include "src/data/ProtoTableFile.h"

namespace Tarvo::Data {

template <class Row, class Family> class ArrayProtoBase : public ConfigBase {
public:
    using RowType = Row;
    using FamilyType = Family;
    using Rows = std::vector<std::shared_ptr<Row>>;

    std::size_t rowCount() const override { return instance ? instance->size() : 0; }
    bool loadFromConfig() override {
        const std::string resolved = existingBasePath(configPath());
        return !resolved.empty() && readFile(resolved);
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
