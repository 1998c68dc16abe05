/*
 * Reads the JSON of templates, scenes, materials and controllers and checks that the resources
 * they name exist and that their components hold usable values. checkTemplates passes each parsed
 * file to resourcePaths, templates and scenes also to parts, and files under the two target
 * folders also to targetTemplate. Once the files are done, timeRounds starts from the level table
 * instead and follows it to the templates of the first round's targets. The checks reach nodes and
 * components through the helpers of TemplateTree.h, which stand in empty values for missing parts,
 * so a missing list or field object needs no test of its own.
 */
#include <set>

#include "src/core/EquipPath.h"
#include "src/targets/RendererTuning.h"
#include "src/targets/TargetObjLoader.h"
#include "tools/contentcheck/Rules.h"
#include "tools/contentcheck/TemplateTree.h"

namespace tools::contentcheck {

namespace {

// Without a slash, find gives npos and substr returns the whole text.
std::string firstSegment(const std::string& s) {
    return s.substr(0, s.find('/'));
}

// Every string under the file's JSON that names a resource folder must name a
// staged resource ("Prefabs/Materials/Wood", "Meshes/ring?segments=8" without
// its query), and one that would climb out of the resources to reach one
// ("../Materials/Wood", "/Prefabs/x") is refused; names, tags, layers,
// component types and shown texts are no paths.
void resourcePaths(const Content& c, const std::string& file, const Json& j, Report& report,
                   const std::string& key) {
    // key is the nearest object key above the value. Arrays pass it on unchanged, so an error in
    // an array entry names the field that holds the array. A skipped key is skipped with
    // everything below it.
    if (j.is_object()) {
        for (const auto& [k, v] : j.items())
            if (k != "name" && k != "tag" && k != "layer" && k != "type" && k != "text")
                resourcePaths(c, file, v, report, k);
        return;
    }
    if (j.is_array()) {
        for (const Json& v : j)
            resourcePaths(c, file, v, report, key);
        return;
    }
    if (!j.is_string())
        return;
    std::string s = j.get<std::string>();
    s = s.substr(0, s.find('?'));
    std::string rest = s;
    // rest is the path without its climbing front: "../Materials/Wood" becomes "Materials/Wood".
    // The folder test below needs this, because the first segment of the raw text would be ".."
    // and the path would not be recognised as one.
    while (rest.starts_with("/") || rest.starts_with("../"))
        rest = rest.substr(rest.starts_with("/") ? 1 : 3);
    // Text without a slash, or whose first segment is not among the content's folders, is not
    // taken for a resource path.
    if (rest.find('/') == std::string::npos || !c.folders().contains(firstSegment(rest)))
        return;
    // rest differs from s exactly when something was stripped from the front. The second test
    // catches a climb in the middle, as in "Prefabs/../Meshes/ring".
    if (rest != s || rest.find("/../") != std::string::npos) {
        report.error(Report::in(file, key), "\"" + s + "\" leaves the resources");
        return;
    }
    std::string stem = s;
    // Only a dot after the last slash starts an extension: "Meshes/ring.obj" becomes
    // "Meshes/ring", while "Meshes/v1.2/ring" stays whole. The text is known to hold a slash here,
    // so the second find_last_of cannot give npos.
    if (const auto dot = stem.find_last_of('.'); dot != std::string::npos && dot > stem.find_last_of('/'))
        stem = stem.substr(0, dot);
    if (!c.hasResource(stem))
        report.error(Report::in(file, key), "no resource \"" + s + "\"");
}

// An absent field and one that is no number both give otherwise, so the value a caller passes
// there decides whether a missing field passes or fails its test.
float number(const Json& f, const char* key, float otherwise) {
    const auto it = f.find(key);
    return it != f.end() && it->is_number() ? it->get<float>() : otherwise;
}

bool isInteger(const std::string& s) {
    return !s.empty() && whole(s).has_value();
}

// Rings: colliders named as integers, tagged "target", no more than the score group has.
void targetTemplate(const Content& c, const std::string& file, const Json& tree, Report& report) {
    const Json* data = nullptr;
    int rings = 0;
    forEachNode(tree, [&](const Json& node, const std::string& path) {
        // The walk visits a parent before its children, and the first TargetData met is the one
        // whose groups are checked.
        if (const Json* d = component(node, "TargetData"); d && !data)
            data = d;
        const std::string name = node.value("name", std::string());
        bool collider = false;
        for (const Json& comp : components(node))
            collider = collider || comp.value("type", std::string()).ends_with("Collider");
        // A collider with any other name is not a ring: it is neither counted nor checked for its
        // tag.
        if (!collider || !isInteger(name))
            return;
        ++rings;
        if (node.value("tag", std::string()) != "target")
            report.error(Report::in(file, path), "the ring collider is not tagged \"target\"");
    });
    // Without a TargetData there are no groups to compare with. Tag errors found during the walk
    // stay in the report.
    if (!data)
        return;
    const Json& f = fields(*data);
    // A field left out counts as group 1 and is looked up just like a written one.
    const int32_t effect = f.value("TargetEffectID", 1), group = f.value("TargetScoreAreaGroupID", 1);
    if (!c.tables.effect.get(effect))
        report.error(Report::in(file, "TargetData.TargetEffectID"),
                     "no effect group " + std::to_string(effect) + " in TargetEffectData.cfg");
    // Spare scores are fine, only too few are an error: 8 rings pass against 10 scores, 10 rings
    // fail against 8.
    const auto* scores = c.tables.score.getByGroup(group);
    if (!scores)
        report.error(Report::in(file, "TargetData.TargetScoreAreaGroupID"),
                     "no score group " + std::to_string(group) + " in TargetScore.cfg");
    else if (rings > static_cast<int>(scores->size()))
        report.error(Report::in(file, "TargetData.TargetScoreAreaGroupID"),
                     std::to_string(rings) + " rings but score group " + std::to_string(group) + " scores " +
                         std::to_string(scores->size()));
}

// Searches string values at any depth, node names included. Object keys are not looked at.
bool hasClipEnding(const Json& j, const std::string& suffix) {
    if (j.is_string())
        return j.get<std::string>().ends_with(suffix);
    if (j.is_object() || j.is_array())
        for (const Json& v : j)
            if (hasClipEnding(v, suffix))
                return true;
    return false;
}

// A material-tier component names its renderer's material "<kind>_<grade>" or
// "<kind>_<n>_<grade>", and every grade's material lies in the kind's folder
// ("Bow_PBR", "Bow_3/Bow_3_MOBILEDIFF").
void rendererGather(const Content& c, const std::string& file, const Json& tree, const Json& gather,
                    const std::string& at, Report& report) {
    const Json& f = fields(gather);
    const std::string fit = f.value("Fit_Renderer", std::string());
    // Each step gives null or an empty list when the one before it failed, so the single test on
    // materials covers a missing field, node, renderer and material list.
    const Json* target = fit.empty() ? nullptr : findNode(tree, fit);
    const Json* renderer = target ? component(*target, "MeshRenderer") : nullptr;
    // Binding to a const reference keeps the temporary list alive until the function ends.
    const Json& materials = renderer ? fields(*renderer).value("materials", Json::array()) : Json::array();
    if (materials.empty() || !materials[0].is_string()) {
        report.error(Report::in(file, at + ": RendererGather.Fit_Renderer"),
                     "names no renderer with a material");
        return;
    }
    std::string name = materials[0].get<std::string>();
    // Drops the folders: "Prefabs/Materials/Bow_3_PBR" becomes "Bow_3_PBR".
    name = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    const auto parts = split(name, '_');
    const auto kind = parts.size() >= 2 ? Tarvo::Look::equipFromName(parts[0]) : std::nullopt;
    const auto grade = parts.size() >= 2 ? Tarvo::Look::featureFromName(parts.back()) : std::nullopt;
    // A name of two parts has no number; the 0 only lets it pass the test below and takes no part
    // in the path.
    const auto number = parts.size() == 3 ? whole(parts[1]) : std::optional<int32_t>(0);
    if (parts.size() > 3 || !kind || !grade || !number) {
        report.error(Report::in(file, at + ": RendererGather"),
                     "the material \"" + name + "\" is outside the formula <kind>[_<n>]_<grade>");
        return;
    }
    const std::string stem = parts.size() == 3 ? parts[0] + "_" + parts[1] : parts[0];
    // Built on the first call and reused for the later ones.
    static const Tarvo::Loader::EquipPathMap paths = Tarvo::Loader::EquipPathMap::makeDefault();
    // The three grades are required whichever of them the material itself names.
    for (auto g : {Tarvo::Material_Feature::PBR, Tarvo::Material_Feature::MOBILESPEC,
                   Tarvo::Material_Feature::MOBILEDIFF}) {
        // A numbered kind has a subfolder of its own: "Bow_3_PBR" has the stem "Bow_3" and gives
        // "Bow_3/Bow_3_PBR", while "Bow_PBR" has the stem "Bow" and gives "Bow_PBR".
        const std::string variant =
            (parts.size() == 3 ? stem + "/" : std::string()) + stem + "_" + Tarvo::Look::featureName(g);
        const std::string path = paths.assetPath(*kind, variant);
        if (!c.hasResource(path, ".material"))
            report.error(Report::in(file, at + ": RendererGather"), "no grade material \"" + path + "\"");
    }
}

// The parts every template and scene must have where they appear.
void parts(const Content& c, const std::string& file, const Json& tree, Report& report) {
    forEachNode(tree, [&](const Json& node, const std::string& path) {
        const std::string name = node.value("name", std::string());
        // The root's path is empty, so messages show its name instead.
        const std::string at = path.empty() ? name : path;
        if (name == "amsound" && !component(node, "Animation"))
            report.error(Report::in(file, at), "\"amsound\" has no Animation");
        if (name == "sky" && !component(node, "Animator"))
            report.error(Report::in(file, at), "\"sky\" has no Animator");
        for (const Json& comp : components(node)) {
            const std::string type = comp.value("type", std::string());
            const Json& f = fields(comp);
            // Radius and destTime are tested on a component of any type that has them, and may be
            // left out.
            if (f.contains("Radius") && number(f, "Radius", 1) <= 0)
                report.error(Report::in(file, at + ": " + type + ".Radius"), "must be greater than 0");
            // An absent fireDelayTime counts as 0. Equal times are refused: destTime 1.5 with
            // fireDelayTime 1.5 leaves no time in the air.
            if (f.contains("destTime") && number(f, "destTime", 0) <= number(f, "fireDelayTime", 0))
                report.error(Report::in(file, at + ": " + type + ".destTime"),
                             "must be greater than fireDelayTime: the throw needs time to fly");
            // Here a missing field fails as well, since it is read as 0.
            if (type == "TerroristController" && number(f, "fireInterval", 0) <= 0)
                report.error(Report::in(file, at + ": TerroristController.fireInterval"),
                             "must be greater than 0");
            // The search covers the whole file, not just this node, so the clip may be named on
            // another node.
            if (type == "TargetTerrorist" && !hasClipEnding(tree, "wait"))
                report.error(Report::in(file, at + ": TargetTerrorist"), "the terrorist has no wait clip");
            if (type == "RendererGather")
                rendererGather(c, file, tree, comp, at, report);
            if (type == "TargetChild") {
                // A missing nodes list counts as none. An entry "11#12#13" names three targets, so
                // with only two nodes it is reported.
                const std::size_t nodes =
                    f.contains("nodes") && f["nodes"].is_array() ? f["nodes"].size() : 0;
                if (f.contains("roundTargetIds") && f["roundTargetIds"].is_array())
                    for (const Json& entry : f["roundTargetIds"])
                        if (entry.is_string() && split(entry.get<std::string>(), '#').size() > nodes)
                            report.error(Report::in(file, at + ": TargetChild.nodes"),
                                         "fewer nodes than the targets of \"" + entry.get<std::string>() +
                                             "\"");
            }
        }
    });
}

// The round intervals a level's targets hand to the player: its TargetChild components'.
std::size_t intervalsOf(const Content& c, int32_t targetId) {
    // Gives the longest roundIntervals list in the target's template. A missing row, resource name
    // or file gives 0 without an error here, and timeRounds then sees too few intervals.
    const auto row = c.tables.target.get(targetId);
    if (!row || unset(row->ResourceName))
        return 0;
    // The target's id decides which of the two root folders its template is looked for in.
    const std::string root = TargetObjLoader::isOldVersion(targetId) ? TargetObjLoader::TargetOldPath
                                                                     : TargetObjLoader::TargetRootPath;
    const auto file = c.fileOf(root + *row->ResourceName, ".template");
    const Json* tree = file ? c.json(*file) : nullptr;
    std::size_t most = 0;
    if (tree)
        forEachNode(*tree, [&](const Json& node, const std::string&) {
            if (const Json* child = component(node, "TargetChild")) {
                const Json& f = fields(*child);
                if (f.contains("roundIntervals") && f["roundIntervals"].is_array())
                    most = std::max(most, f["roundIntervals"].size());
            }
        });
    return most;
}

// A TimeRound level times each round: its first round's targets carry an interval for every round.
void timeRounds(const Content& c, Report& report) {
    for (const auto& [id, row] : c.tables.challenge.instance) {
        if (row->ConstraintType != Tarvo::Protobuf::Enum_ConstraintType::TimeRound)
            continue;
        const auto field = c.tables.field.get(row->FieldID);
        const auto* rounds = field ? c.tables.roundFactor.getGroup(field->RoundFactorGroupID) : nullptr;
        if (!rounds)
            continue; // reported with the links
        std::size_t intervals = 0;
        // Round 0 is the first round, matching the numbering that links checks. The longest list
        // among its targets counts: for 5 rounds, lists of 3 and 5 pass, while 3 and 4 are
        // reported as 4.
        for (const auto& factor : *rounds)
            if (factor->Round == 0 && !unset(factor->TargetGroupID))
                for (const std::string& g : split(*factor->TargetGroupID, ','))
                    if (const auto gid = whole(g))
                        if (const auto* members = c.tables.targetGroup.getByGroup(*gid))
                            for (const auto& m : *members)
                                intervals = std::max(intervals, intervalsOf(c, m->TargetID));
        if (intervals < rounds->size())
            report.error(Report::row("ChallengeData.cfg", id, "ConstraintType"),
                         "TimeRound level with " + std::to_string(rounds->size()) + " rounds but " +
                             std::to_string(intervals) + " round intervals on its first round's targets");
    }
}

} // namespace

void checkTemplates(const Content& c, Report& report) {
    for (const char* ext : {".template", ".scene", ".material", ".controller"})
        for (const std::string& file : c.filesWith(ext)) {
            const Json* j = c.json(file);
            // There is no tree to walk, so the other checks are skipped for this file.
            if (!j) {
                report.error(Report::in(file), "is no JSON");
                continue;
            }
            resourcePaths(c, file, *j, report, "");
            if (std::string(ext) == ".template" || std::string(ext) == ".scene")
                parts(c, file, *j, report);
            if (file.starts_with(TargetObjLoader::TargetRootPath) ||
                file.starts_with(TargetObjLoader::TargetOldPath))
                targetTemplate(c, file, *j, report);
        }
    // Runs once, after the loop, because it goes by level and not by file.
    timeRounds(c, report);
}

} // namespace tools::contentcheck
