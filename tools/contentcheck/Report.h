#pragma once
// The problems the content check finds, one line each:
//   <file>[: row <id>][: <field>]: <what is missing>
// Errors fail the check; warnings are printed with a "warning: " prefix and
// let it pass.

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace tools::contentcheck {

class Report {
public:
    struct Where {
        std::string file;
        std::optional<std::string> row;
        std::string field;
    };

    void error(const Where& at, const std::string& what) { add(errors_, at, what); }
    void warning(const Where& at, const std::string& what) { add(warnings_, at, what); }

    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

    static Where in(std::string file, std::string field = {}) {
        return {std::move(file), std::nullopt, std::move(field)};
    }
    template <typename Id> static Where row(std::string file, const Id& id, std::string field = {}) {
        if constexpr (std::is_convertible_v<Id, std::string>)
            return {std::move(file), std::string(id), std::move(field)};
        else
            return {std::move(file), std::to_string(id), std::move(field)};
    }

private:
    static void add(std::vector<std::string>& to, const Where& at, const std::string& what) {
        std::string line = at.file;
        if (at.row)
            line += ": row " + *at.row;
        if (!at.field.empty())
            line += ": " + at.field;
        to.push_back(line + ": " + what);
    }

    std::vector<std::string> errors_, warnings_;
};

} // namespace tools::contentcheck
