/*
 * Checks that the names written in the table rows lead to something that exists: templates,
 * scenes, bundles, clips, effects and nodes inside templates. checkNames runs one pass per group
 * of tables; each pass builds the path from the row, looks it up in Content and reports a miss
 * under the table, row id and field. Where they can, the passes take folders and load methods from
 * the game's own classes, so the check follows a change made there. Nothing stops at the first
 * error, so one run lists the faults of many rows.
 */
#include <functional>

#include "src/core/VexaUtils.h"
#include "src/targets/FieldManager.h"
#include "src/targets/SceneName.h"
#include "src/targets/StaticObjectManager.h"
#include "src/targets/TargetEffectPools.h"
#include "src/targets/TargetObjLoader.h"
#include "tools/contentcheck/Rules.h"
#include "tools/contentcheck/TemplateTree.h"

namespace tools::contentcheck {

namespace {

constexpr const char* kShape = "FieldShapeData.cfg";

// Scenes are named without their folder, so any folder matches: "Arena" finds "Maps/Arena.scene".
// The "/" in the test keeps it from matching "Maps/BigArena.scene". If several folders hold the
// name, the first in path order is taken.
std::optional<std::string> sceneFile(const Content& c, const std::string& name) {
    for (const std::string& f : c.filesWith(".scene"))
        if (f.ends_with("/" + name + ".scene") || f == name + ".scene")
            return f;
    return std::nullopt;
}

// Goes by the ending of the component's type, so a new plug-in class is accepted as long as its
// type ends in "Plugin". A component without a type counts as an empty string and does not match.
bool hasPlugin(const Json& tree) {
    bool found = false;
    forEachNode(tree, [&](const Json& node, const std::string&) {
        for (const Json& comp : components(node))
            if (comp.value("type", std::string()).ends_with("Plugin"))
                found = true;
    });
    return found;
}

// A field shape: an "UnPack/" template with a plug-in and "ground", a baked
// scene with "GoField", or a bundle whose single "@" names its asset.
void shapes(const Content& c, Report& report) {
    // A row without a ResourceName is left at once, as there is nothing to choose a load method
    // by; its sound and animation are then not looked at.
    for (const auto& [id, row] : c.tables.shape.instance) {
        const auto where = Report::row(kShape, id, "ResourceName");
        if (unset(row->ResourceName)) {
            report.error(where, "missing");
            continue;
        }
        const std::string& name = *row->ResourceName;
        // The game class decides how the row is loaded, and each way has its own place to look and
        // its own demands on the content.
        switch (Tarvo::Fields::StaticObjectManager::methodOf(*row)) {
        case Tarvo::Fields::StaticObjectManager::LoadMethod::Prefab: {
            const auto file = c.fileOf("UnPack/" + name, ".template");
            // A null tree covers both a file that is not staged and one that is no valid JSON; the
            // two give the same message.
            const Json* tree = file ? c.json(*file) : nullptr;
            if (!tree) {
                report.error(where, "no template \"UnPack/" + name + "\"");
                break;
            }
            // The two tests are independent, so a template lacking both gets two errors.
            if (!hasPlugin(*tree))
                report.error(where, "the template \"UnPack/" + name + "\" has no field plug-in");
            if (!findNode(*tree, "ground"))
                report.error(where, "the template \"UnPack/" + name + "\" has no \"ground\"");
            break;
        }
        case Tarvo::Fields::StaticObjectManager::LoadMethod::BakedScene: {
            const auto file = sceneFile(c, name);
            const Json* tree = file ? c.json(*file) : nullptr;
            // From the name to the file to its content, with one message at most: a name that is
            // no shooting scene is reported as such even when a file of that name exists.
            if (!SceneName::isShootingScene(name))
                report.error(where, "\"" + name + "\" is no baked field scene");
            else if (!tree)
                report.error(where, "no scene \"" + name + "\"");
            else if (!findNode(*tree, "GoField"))
                report.error(where, "the scene \"" + name + "\" has no \"GoField\"");
            break;
        }
        case Tarvo::Fields::StaticObjectManager::LoadMethod::AssetBundle: {
            const auto asset = VexaUtils::findAssetName(name, '@');
            if (!asset) {
                report.error(where, "the bundle name \"" + name + "\" must name its asset after one \"@\"");
                break;
            }
            // Looked up by the full name including the "@" part, which is how Content keys its
            // bundles; the asset name is only compared inside the bundle found.
            const auto it = c.bundles().find(name);
            if (it == c.bundles().end())
                report.error(where, "no bundle \"BG/" + name + ".ab\"");
            else if (!it->second.assets.contains(*asset))
                report.error(where, "the bundle \"BG/" + name + ".ab\" has no asset \"" + *asset + "\"");
            break;
        }
        }
        // Reached after the breaks above too, so a row with a bad resource still has its sound and
        // animation checked. No extension is given, so a file of any type under that path will do.
        if (!unset(row->EnvSoundName) && !c.hasResource("Sound/" + *row->EnvSoundName))
            report.error(Report::row(kShape, id, "EnvSoundName"),
                         "no clip \"Sound/" + *row->EnvSoundName + "\"");
        if (!unset(row->AttendAnim) &&
            !c.hasResource(std::string(Tarvo::Fields::FieldManager::kClipFolder) + *row->AttendAnim))
            report.error(Report::row(kShape, id, "AttendAnim"),
                         "no clip \"" + std::string(Tarvo::Fields::FieldManager::kClipFolder) +
                             *row->AttendAnim + "\"");
    }
}

void targets(const Content& c, Report& report) {
    // The template and the clips are checked separately: a missing template does not keep the
    // clips of the same row from being reported.
    for (const auto& [id, row] : c.tables.target.instance) {
        if (unset(row->ResourceName)) {
            report.error(Report::row("TargetData.cfg", id, "ResourceName"), "missing");
            continue;
        }
        if (row->ResourceName->starts_with("/") || row->ResourceName->find("..") != std::string::npos)
            continue; // told by the safety rules
        // The row id, not the name, decides between the old and the current folders, and it does
        // so for the template and the clips alike.
        const bool old = TargetObjLoader::isOldVersion(id);
        const std::string root = old ? TargetObjLoader::TargetOldPath : TargetObjLoader::TargetRootPath;
        if (!c.hasResource(root + *row->ResourceName, ".template"))
            report.error(Report::row("TargetData.cfg", id, "ResourceName"),
                         "no template \"" + root + *row->ResourceName + "\"");
        const std::string clips = old ? TargetObjLoader::AnimOldPath : TargetObjLoader::AnimRootPath;
        // The pairs tie each value to its column name for the report. These clips are optional, so
        // an unset one is passed over, but a given one has to be an ".anim" file.
        for (const auto& [field, value] : {std::pair{"CtrlAniFileName", row->CtrlAniFileName},
                                           std::pair{"Hit", row->Hit}, std::pair{"Death", row->Death}})
            if (!unset(value) && !c.hasResource(clips + *value, ".anim"))
                report.error(Report::row("TargetData.cfg", id, field), "no clip \"" + clips + *value + "\"");
    }
}

// Effect and sound lists of the effect groups: "a,,b" effects, "1,2&a,b" ring
// hits, "a,b@2" sounds.
void effects(const Content& c, Report& report) {
    const std::string root(TargetFx::kEffectRoot);
    // An empty name, as in the middle of "a,,b", and the word "none" both stand for no effect and
    // are accepted.
    const auto effect = [&](int32_t id, const char* field, const std::string& name) {
        if (!name.empty() && name != "none" && !c.hasResource(root + name, ".template"))
            report.error(Report::row("TargetEffectData.cfg", id, field), "no effect \"" + root + name + "\"");
    };
    const auto sound = [&](int32_t id, const char* field, const std::string& entry) {
        // "b@2" is looked up as "b". Without an "@", find gives npos and substr returns the whole
        // entry.
        const std::string name = entry.substr(0, entry.find('@'));
        if (!name.empty() && name != "none" && !c.hasResource("Sound/" + name))
            report.error(Report::row("TargetEffectData.cfg", id, field), "no clip \"Sound/" + name + "\"");
    };
    for (const auto& [id, row] : c.tables.effect.instance) {
        for (const auto& [field, value] :
             {std::pair{"ActivateEffName", row->ActivateEffName},
              std::pair{"DeathEffName", row->DeathEffName}, std::pair{"HitEffName", row->HitEffName}})
            if (!unset(value))
                for (const std::string& name : split(*value, ','))
                    effect(id, field, name);
        // In "1,2&a,b" only the names after the "&" are looked up, here "a" and "b". A value that
        // does not split into exactly two halves is passed over by this check.
        if (!unset(row->HitEffRing)) {
            const auto halves = split(*row->HitEffRing, '&');
            if (halves.size() == 2)
                for (const std::string& name : split(halves[1], ','))
                    effect(id, "HitEffRing", name);
        }
        for (const auto& [field, value] : {std::pair{"ActivateSoundName", row->ActivateSoundName},
                                           std::pair{"DeathSoundName", row->DeathSoundName},
                                           std::pair{"HitBaseSoundName", row->HitBaseSoundName},
                                           std::pair{"HitSoundName", row->HitSoundName}})
            if (!unset(value))
                for (const std::string& entry : split(*value, ','))
                    sound(id, field, entry);
    }
    // Stricter than the sound lists above: the name is required and the clip has to be a ".wav".
    // The unset test comes first because the name is dereferenced right after it.
    for (const auto& [id, row] : c.tables.sound.instance)
        if (unset(row->name) || !c.hasResource("Sound/" + *row->name, ".wav"))
            report.error(Report::row("Sound.cfg", id, "name"),
                         "no clip \"Sound/" + row->name.value_or("") + "\"");
}

// The equipment's template: "<folder>/<name>" or "<folder>/<name>/<name>", and the nodes its row names.
template <typename Row>
void equip(const Content& c, Report& report, const char* table, const std::string& folder,
           const std::shared_ptr<Row>& row,
           std::initializer_list<std::pair<const char*, std::optional<std::string>>> nodes) {
    // Row can be any table row with an ID and a ResourceName; the nodes come as pairs of column
    // name and value, because those columns differ between the tables.
    if (unset(row->ResourceName)) {
        report.error(Report::row(table, row->ID, "ResourceName"), "missing");
        return;
    }
    const std::string& name = *row->ResourceName;
    // The flat layout wins over the nested one: for a bow "Long", "Prefabs/Bow/Long.template" is
    // tried before "Prefabs/Bow/Long/Long.template".
    auto file = c.fileOf(folder + "/" + name, ".template");
    if (!file)
        file = c.fileOf(folder + "/" + name + "/" + name, ".template");
    const Json* tree = file ? c.json(*file) : nullptr;
    // Without a tree no node can be looked up, so the row ends here with one error instead of one
    // more for each node.
    if (!tree) {
        report.error(Report::row(table, row->ID, "ResourceName"),
                     "no template \"" + folder + "/" + name + "\"");
        return;
    }
    // Node columns are optional: an unset one is skipped. The message gives the file that was
    // found, which shows which of the two layouts was used.
    for (const auto& [field, node] : nodes)
        if (!unset(node) && !findNode(*tree, *node))
            report.error(Report::row(table, row->ID, field),
                         "the template \"" + *file + "\" has no node \"" + *node + "\"");
}

void equipment(const Content& c, Report& report) {
    // A new column that names a node has to be added to the list of its table here, or its value
    // goes unchecked.
    for (const auto& [id, row] : c.tables.bow.instance)
        equip(c, report, "Bow.cfg", "Prefabs/Bow", row,
              {{"CrosshairDummyName", row->CrosshairDummyName}, {"ArrowNodeName", row->ArrowNodeName}});
    for (const auto& [id, row] : c.tables.arrow.instance)
        equip(c, report, "Arrow.cfg", "Prefabs/Arrow", row,
              {{"HeadNodeName", row->HeadNodeName},
               {"HeadTailName", row->HeadTailName},
               {"CenterNodeName", row->CenterNodeName}});
    for (const auto& [id, row] : c.tables.crosshair.instance)
        equip(c, report, "Crosshair.cfg", "Prefabs/Crosshair", row, {{"AimNodeName", row->AimNodeName}});
}

} // namespace

// The passes share only Content and the report and none needs another's result, so their order
// does not matter to what is found.
void checkNames(const Content& c, Report& report) {
    shapes(c, report);
    targets(c, report);
    effects(c, report);
    equipment(c, report);
}

} // namespace tools::contentcheck
