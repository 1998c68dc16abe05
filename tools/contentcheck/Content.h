#pragma once
// What the content check reads: the compiled tables through the game's own
// table readers, the staged built-in resources (an index of every file by its
// resource path, and the JSON of templates, scenes, materials and
// controllers), and the packed bundle fields with their indexes.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "src/data/AimParamProxy.h"
#include "src/data/ArrowCfgProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/CrosshairCfgProxy.h"
#include "src/data/FieldDataProxy.h"
#include "src/data/FieldShapeProxy.h"
#include "src/data/ItemEffectProxy.h"
#include "src/data/RoundFactorProxy.h"
#include "src/data/SoundProxy.h"
#include "src/data/StringProxy.h"
#include "src/data/TargetDataProxy.h"
#include "src/data/TargetEffectProxy.h"
#include "src/data/TargetGroupProxy.h"
#include "src/data/TargetScoreProxy.h"
#include "tools/contentcheck/Report.h"

namespace tools::contentcheck {

using Json = engine::io::json::Json;

struct Tables {
    Tarvo::Data::ChallengeProxy challenge;
    Tarvo::Data::FieldDataProxy field;
    Tarvo::Data::FieldShapeProxy shape;
    Tarvo::Data::RoundFactorProxy roundFactor;
    Tarvo::Data::TargetGroupProxy targetGroup;
    Tarvo::Data::TargetDataProxy target;
    Tarvo::Data::TargetScoreProxy score;
    Tarvo::Data::TargetEffectProxy effect;
    Tarvo::Data::SoundProxy sound;
    Tarvo::Data::BowCfgProxy bow;
    Tarvo::Data::ArrowCfgProxy arrow;
    Tarvo::Data::CrosshairCfgProxy crosshair;
    Tarvo::Data::ItemEffectProxy itemEffect;
    Tarvo::Data::AimParamProxy aimParam;
    // Language file name ("text_English.cfg") to its table.
    std::map<std::string, std::unique_ptr<Tarvo::Data::StringProxy>> texts;
};

// A bundle field: the packed file's name ("field@field.ab") and its index's asset names.
struct Bundle {
    std::set<std::string> assets;
};

class Content {
public:
    // streaming: the staged streaming folder (holds "ReadWritePath/Config");
    // resources: the staged built-in resources; bundles: the folder of the
    // packed "<ResourceName>.ab" files. Unreadable tables are reported.
    static std::unique_ptr<Content> load(const std::filesystem::path& streaming,
                                         const std::filesystem::path& resources,
                                         const std::filesystem::path& bundles, Report& report);

    Tables tables;

    // Whether a resource path (no extension) names a staged file, of the
    // extension when one is given.
    bool hasResource(const std::string& path, const std::string& extension = {}) const;
    // The staged resource path with its extension ("Prefabs/Targets/Ring.template"), or nothing.
    std::optional<std::string> fileOf(const std::string& path, const std::string& extension) const;
    // Every staged file with that extension, as resource paths with the extension.
    std::vector<std::string> filesWith(const std::string& extension) const;
    // The parsed JSON of a staged file (resource path with extension), or nullptr when it is no JSON.
    const Json* json(const std::string& file) const;
    // The top-level folders of the resources ("Prefabs", "Sound", ...).
    const std::set<std::string>& folders() const { return folders_; }
    const std::map<std::string, Bundle>& bundles() const { return bundles_; }

private:
    std::filesystem::path resources_;
    std::map<std::string, std::set<std::string>> files_; // resource path -> extensions
    std::set<std::string> folders_;
    mutable std::map<std::string, std::optional<Json>> parsed_;
    std::map<std::string, Bundle> bundles_;
};

} // namespace tools::contentcheck
