#pragma once
// A keyed JSON-lines table: one row object per line, kept by the row's own
// getKey (an int or a text, compared exactly) in the order keys were first
// stored. Reading does not empty the table first: a second read replaces rows
// whose keys reappear and keeps the others.

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "src/data/ConfigBase.h"
#include "src/data/JsonTableFile.h"
#include "src/data/OrderedDictionary.h"

namespace Tarvo::Data {

template <class K, class Row> class KVConfigBase : public ConfigBase {
public:
    using RowType = Row;
    using Container = OrderedDictionary<K, std::shared_ptr<Row>>;

    std::size_t rowCount() const override { return instance.size(); }
    bool loadFromConfig() override { return readFromLocalFile(configPath(), instance); }

    // path is relative to the data roots (normally configPath). False when no
    // file exists where it resolves.
    virtual bool readFromLocalFile(const std::string& path, Container& container) {
        const std::string resolved = existingBasePath(path);
        return !resolved.empty() && readFile(resolved, container);
    }

    // Writes the table to getBasePath() joined with configPath.
    virtual bool writeToLocalConfigFile(const Container& container) {
        const std::string path = joinInside(getBasePath(), configPath());
        if (path.empty())
            return false;
        engine::io::DeleteFile(path);
        return writeFile(path, container);
    }

    // The row stored under key, or nullptr.
    std::shared_ptr<Row> get(const K& key) const {
        const auto* row = instance.find(key);
        return row ? *row : nullptr;
    }

    bool readFile(const std::string& path, Container& container) {
        return JsonTableFile::readRows(path, [&container](const JsonTableFile::Json& j) {
            auto row = std::make_shared<Row>();
            from_json(j, *row);
            const K key = row->getKey();
            container.set(key, std::move(row));
        });
    }

    bool writeFile(const std::string& path, const Container& container) {
        std::vector<JsonTableFile::Json> rows;
        rows.reserve(container.size());
        for (const auto& [key, row] : container) {
            JsonTableFile::Json j;
            to_json(j, *row);
            rows.push_back(std::move(j));
        }
        return JsonTableFile::writeRows(path, rows);
    }

    Container instance;
};

} // namespace Tarvo::Data
