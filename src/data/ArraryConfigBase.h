#pragma once
// A JSON-lines table kept as a list in file order. Reading appends to the
// list; nothing is emptied first.

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "src/data/ConfigBase.h"
#include "src/data/JsonTableFile.h"

namespace Tarvo::Data {

template <class Row> class ArraryConfigBase : public ConfigBase {
public:
    using RowType = Row;
    using Container = std::vector<std::shared_ptr<Row>>;

    std::size_t rowCount() const override { return instance.size(); }
    bool loadFromConfig() override { return readFromLocalFile(configPath(), instance); }

    virtual bool readFromLocalFile(const std::string& path, Container& container) {
        const std::string resolved = existingBasePath(path);
        return !resolved.empty() && readFile(resolved, container);
    }

    virtual bool writeToLocalConfigFile(const Container& container) {
        const std::string path = joinInside(getBasePath(), configPath());
        if (path.empty())
            return false;
        engine::io::DeleteFile(path);
        return writeFile(path, container);
    }

    bool readFile(const std::string& path, Container& container) {
        return JsonTableFile::readRows(path, [&container](const JsonTableFile::Json& j) {
            auto row = std::make_shared<Row>();
            from_json(j, *row);
            container.push_back(std::move(row));
        });
    }

    bool writeFile(const std::string& path, const Container& container) {
        std::vector<JsonTableFile::Json> rows;
        rows.reserve(container.size());
        for (const auto& row : container) {
            JsonTableFile::Json j;
            to_json(j, *row);
            rows.push_back(std::move(j));
        }
        return JsonTableFile::writeRows(path, rows);
    }

    Container instance;
};

} // namespace Tarvo::Data
