#pragma once
// Shaders that field scenery needs put back after loading, chosen by the
// field's name in any letter case:
//
//   Field_Missing::MakeUp("London");   // repairs "London/London/Object043"
//
// Each repair finds the active object at its path across the open scenes and
// sets the named shader on the shared material of its mesh renderer. Unknown
// fields and paths are skipped silently. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/targets/MissingFieldSuit.h"

namespace Tarvo::Missing {

class IField_Missing_Rebuild {
public:
    virtual ~IField_Missing_Rebuild() = default;
    virtual std::vector<MissingFieldSuit> getMissing() const = 0;
};

class Archery_Field_Missing : public IField_Missing_Rebuild {
public:
    std::vector<MissingFieldSuit> getMissing() const override;
};
class City_Field_Missing : public IField_Missing_Rebuild {
public:
    std::vector<MissingFieldSuit> getMissing() const override;
};
class Citynight_Field_Missing : public IField_Missing_Rebuild {
public:
    std::vector<MissingFieldSuit> getMissing() const override;
};
class Field_Field_Missing : public IField_Missing_Rebuild {
public:
    std::vector<MissingFieldSuit> getMissing() const override;
};
class Forest_Field_Missing : public IField_Missing_Rebuild {
public:
    std::vector<MissingFieldSuit> getMissing() const override;
};
class London_Field_Missing : public IField_Missing_Rebuild {
public:
    std::vector<MissingFieldSuit> getMissing() const override;
};

class Field_Missing {
public:
    // The repairs of the field, or nullopt for a field not in the table.
    static std::optional<std::vector<MissingFieldSuit>> getMissing(const std::string& field_name);
    static void MakeUp(const std::string& field_name);

private:
    static std::unique_ptr<IField_Missing_Rebuild> handlerOf(const std::string& lowerName);
};

// The text in lower case (ASCII).
std::string LowerName(std::string text);

} // namespace Tarvo::Missing
