/*
 * Goes through the loaded tables and reports three kinds of trouble: targets whose ReID links run
 * in a circle, names holding ".." or a leading "/", and effect names that begin one another. The
 * first two are errors, the third is a warning. checkSafety runs the three passes in turn. They
 * share only the content and the report, so their order decides nothing but the order of the
 * lines.
 */
#include <map>
#include <set>

#include "tools/contentcheck/Rules.h"

namespace tools::contentcheck {

namespace {

// Tests the plain text, so two dots anywhere count: "../Wood" and "a..b" both match.
bool unsafe(const std::string& s) {
    return s.starts_with("/") || s.find("..") != std::string::npos;
}

// A reborn chain (DieRule with a ReID) that comes back to a row of it never ends.
void rebornChains(const Content& c, Report& report) {
    const auto& rows = c.tables.target;
    std::set<int32_t> reported;
    for (const auto& [start, first] : rows.instance) {
        std::set<int32_t> seen;
        auto row = first;
        // A chain ends at a row with DieRule 0 or a ReID of 0 or less, or when the ReID names no
        // row. The last case is reported by links in TableRules.cpp.
        while (row && row->DieRule != 0 && row->ReID > 0) {
            // An ID met twice means the walk is in a loop, and without the break it would never
            // end. With 5 -> 6 -> 5 the third step finds 5 already in seen.
            if (!seen.insert(row->ID).second) {
                if (reported.insert(start).second && seen.contains(start))
                    report.error(Report::row("TargetData.cfg", start, "ReID"),
                                 "the reborn chain comes back to this row");
                break;
            }
            row = rows.get(row->ReID);
        }
    }
}

void names(const Content& c, Report& report) {
    const auto check = [&](const char* table, int32_t id, const char* field,
                           const std::optional<std::string>& v) {
        if (v && unsafe(*v))
            report.error(Report::row(table, id, field), "\"" + *v + "\" has \"..\" or a leading \"/\"");
    };
    const Tables& t = c.tables;
    for (const auto& [id, r] : t.shape.instance) {
        check("FieldShapeData.cfg", id, "ResourceName", r->ResourceName);
        check("FieldShapeData.cfg", id, "EnvSoundName", r->EnvSoundName);
        check("FieldShapeData.cfg", id, "AttendAnim", r->AttendAnim);
    }
    for (const auto& [id, r] : t.target.instance) {
        check("TargetData.cfg", id, "ResourceName", r->ResourceName);
        check("TargetData.cfg", id, "CtrlAniFileName", r->CtrlAniFileName);
        check("TargetData.cfg", id, "Hit", r->Hit);
        check("TargetData.cfg", id, "Death", r->Death);
    }
    for (const auto& [id, r] : t.effect.instance)
        for (const auto& [f, v] :
             {std::pair{"ActivateEffName", r->ActivateEffName}, std::pair{"DeathEffName", r->DeathEffName},
              std::pair{"HitEffName", r->HitEffName}, std::pair{"HitEffRing", r->HitEffRing},
              std::pair{"ActivateSoundName", r->ActivateSoundName},
              std::pair{"DeathSoundName", r->DeathSoundName},
              std::pair{"HitBaseSoundName", r->HitBaseSoundName}, std::pair{"HitSoundName", r->HitSoundName}})
            check("TargetEffectData.cfg", id, f, v);
    for (const auto& [id, r] : t.sound.instance)
        check("Sound.cfg", id, "name", r->name);
    for (const auto& [id, r] : t.bow.instance)
        check("Bow.cfg", id, "ResourceName", r->ResourceName);
    for (const auto& [id, r] : t.arrow.instance)
        check("Arrow.cfg", id, "ResourceName", r->ResourceName);
    for (const auto& [id, r] : t.crosshair.instance)
        check("Crosshair.cfg", id, "ResourceName", r->ResourceName);
}

// Effect names where one begins another ("spark" and "spark_big") are easy to
// mix up in the pools' lists: told, not refused.
void prefixedEffects(const Content& c, Report& report) {
    // emplace keeps an entry that is already there, so a name used by several rows is reported
    // under the first one visited.
    std::map<std::string, int32_t> names; // name -> first effect row naming it
    for (const auto& [id, r] : c.tables.effect.instance)
        for (const auto& v : {r->ActivateEffName, r->DeathEffName, r->HitEffName})
            if (!unset(v))
                for (const std::string& n : split(*v, ','))
                    if (!n.empty() && n != "none")
                        names.emplace(n, id);
    // In sorted order the names that start with a's name follow it directly, so the inner loop may
    // stop at the first that does not. With spark, spark_big, sparkle and splash, spark is paired
    // with the next two and the loop stops at splash.
    for (auto a = names.begin(); a != names.end(); ++a)
        for (auto b = std::next(a); b != names.end() && b->first.starts_with(a->first); ++b)
            report.warning(Report::row("TargetEffectData.cfg", b->second),
                           "the effect name \"" + a->first + "\" begins \"" + b->first + "\"");
}

} // namespace

void checkSafety(const Content& c, Report& report) {
    rebornChains(c, report);
    names(c, report);
    prefixedEffects(c, report);
}

} // namespace tools::contentcheck
