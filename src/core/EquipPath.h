#pragma once
// Where each kind of equipment lives in the built-in resources: one path
// builder per kind joins the kind's folder and an asset name ("Prefabs/Bow"
// and "Bow01/Bow01" give "Prefabs/Bow/Bow01/Bow01").

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/core/EquipType.h"

namespace Tarvo::Loader {

class IEquipPath {
public:
    virtual ~IEquipPath() = default;
    virtual std::string assetPath(const std::string& asset_name) const = 0;
};

// A builder for one fixed folder.
class EquipFolderPath : public IEquipPath {
public:
    std::string assetPath(const std::string& asset_name) const override;
    const std::string& folder() const { return folder_; }

protected:
    explicit EquipFolderPath(std::string folder) : folder_(std::move(folder)) {}

private:
    std::string folder_;
};

class ArmPath : public EquipFolderPath {
public:
    ArmPath() : EquipFolderPath("Prefabs/Arm") {}
};
class BowPath : public EquipFolderPath {
public:
    BowPath() : EquipFolderPath("Prefabs/Bow") {}
};
class ArrowPath : public EquipFolderPath {
public:
    ArrowPath() : EquipFolderPath("Prefabs/Arrow") {}
};
class CrosshairPath : public EquipFolderPath {
public:
    CrosshairPath() : EquipFolderPath("Prefabs/Crosshair") {}
};

// The builders of the four kinds, kept in the order they were added.
class EquipPathMap {
public:
    using Entry = std::pair<EquipType, std::shared_ptr<const IEquipPath>>;

    // Arm, Arrow, Bow, Crosshair, in that order.
    static EquipPathMap makeDefault();

    void add(EquipType kind, std::shared_ptr<const IEquipPath> builder);
    // The kind's builder, or nullptr.
    const IEquipPath* find(EquipType kind) const;
    // The kind's path of `asset_name`; "" for a kind without a builder.
    std::string assetPath(EquipType kind, const std::string& asset_name) const;

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

} // namespace Tarvo::Loader
