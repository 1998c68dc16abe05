#pragma once
// A keyed protobuf table: the file holds one family message whose element
// list is the rows; the rows are kept by their Key (the row's ID) in file
// order. Reading starts from empty.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "src/data/ConfigBase.h"
#include "src/data/OrderedDictionary.h"
#include "src/data/ProtoTableFile.h"

namespace Tarvo::Data {

template <class Row, class Family> class KVProtoBase : public ConfigBase {
public:
    using RowType = Row;
    using FamilyType = Family;
    using Container = OrderedDictionary<int32_t, std::shared_ptr<Row>>;

    std::size_t rowCount() const override { return instance.size(); }
    bool loadFromConfig() override { return readFromLocalFile(configPath(), instance); }

    // path is relative to the data roots (normally configPath). False when no
    // file exists where it resolves.
    virtual bool readFromLocalFile(const std::string& path, Container& container) {
        const std::string resolved = existingBasePath(path);
        return !resolved.empty() && readFile(resolved, container);
    }

    // The row stored under key, or nullptr.
    std::shared_ptr<Row> get(int32_t key) const {
        const auto* row = instance.find(key);
        return row ? *row : nullptr;
    }
    bool ContainsKey(int32_t key) const { return instance.contains(key); }
    // Every key in table order.
    std::vector<int32_t> getKey() const { return instance.keys(); }

    // Empties the container, then stores the file's rows under their keys
    // (a later row with the same key replaces the earlier one in its place).
    // A file that cannot be opened throws; bytes that do not decode are
    // logged and leave the rows stored before the failure. Answers true once
    // the file was opened.
    bool readFile(const std::string& path, Container& container) {
        container.clear();
        std::ifstream in = ProtoTableFile::open(path);
        try {
            for (const auto& row : ProtoTableFile::readRows<Row, Family>(in, path))
                container.set(row->Key(), row);
        } catch (const std::exception& e) {
            ProtoTableFile::logUndecodable(path, e);
        }
        return true;
    }

    Container instance;
};

} // namespace Tarvo::Data
