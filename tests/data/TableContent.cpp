/*
 * Fills a config folder with one small file for each table, so that a test can run the whole
 * startup read. The protobuf tables go through writeTable and the JSON ones through writeLines,
 * which puts one object on a line. The startup tests need the set to be complete, because a single
 * table that fails leaves the data not ready.
 */
#include "TableContent.h"

#include "DataTestSupport.h"

namespace datatest {

// The folder is derived from root by configDir, the same helper the other tests use, so a test can
// afterwards replace or lock one of these files.
void writeAllTables(const fs::path& root) {
    const fs::path dir = configDir(root);
    writeTable(dir, "Arrow.cfg",
               Json::array({{{"ID", 1}, {"ResourceName", "Arrow01"}, {"HeadNodeName", "head"}}}));
    writeTable(dir, "Bow.cfg", Json::array({{{"ID", 1}, {"ResourceName", "Bow01"}, {"MoveMaxX", 2.5}}}));
    writeTable(
        dir, "ChallengeData.cfg",
        Json::array(
            {{{"ID", 1}, {"FieldID", 1}, {"ConstraintType", "Count"}, {"ConstraintValue", 5}},
             {{"ID", 2}, {"FieldID", 1}, {"ConstraintType", "TimeRound"}, {"RewardType", "GiftBox"}}}));
    writeTable(dir, "Crosshair.cfg", Json::array({{{"ID", 1}, {"AimNodeName", "aim"}}}));
    // The ids line up across files: this row names round factor group 1, whose row names target
    // group "1", whose row names target 1. Keep them matching when changing one.
    writeTable(dir, "FieldData.cfg",
               Json::array({{{"ID", 1}, {"RoundFactorGroupID", 1}, {"FieldShapeID", 1}}}));
    writeTable(dir, "FieldShapeData.cfg", Json::array({{{"ID", 1}, {"ResourceName", "Bake_Harbour"}}}));
    // The ID is a text in this table and a number in the other protobuf tables.
    writeTable(dir, "ItemEffect.cfg",
               Json::array({{{"ID", "wind"}, {"EffectType", "ReduceWind"}, {"Value", 50}}}));
    writeTable(dir, "RoundFactorGroup.cfg",
               Json::array({{{"ID", 1}, {"GroupID", 1}, {"Round", 1}, {"TargetGroupID", "1"}}}));
    writeTable(dir, "Sound.cfg", Json::array({{{"ID", 99}, {"name", "vo_1"}, {"vol", 1.0}}}));
    writeTable(dir, "TargetData.cfg", Json::array({{{"ID", 1}, {"ResourceName", "Dummy"}, {"Life", 1}}}));
    writeTable(dir, "TargetEffectData.cfg", Json::array({{{"ID", 1}, {"HitEffName", "spark"}}}));
    writeTable(dir, "TargetGroup.cfg", Json::array({{{"ID", 1}, {"GroupID", 1}, {"TargetID", 1}}}));
    writeTable(dir, "TargetScore.cfg", Json::array({{{"ID", 1}, {"GroupID", 1}, {"Score", 10}}}));
    writeTable(dir, "TargetShapeData.cfg", Json::array({{{"ID", 1}, {"Width", 1.5}, {"Height", 2}}}));
    // The row has ID 1 because the default aim row is looked up by that ID.
    writeLines(dir / "AimParam.cfg", {{{"ID", 1}, {"CapitalSys", true}, {"IsTrack", true}}});
    writeLines(dir / "RewordBox.cfg", {{{"ID", 1}, {"pieces", Json::array({{{"k", 1}, {"v", 5}}})}}});
    // English is the language used when the device language has no text file.
    writeLines(dir / "text" / "text_English.cfg", {{{"ID", 1}, {"text", "Log in"}}});
    writeLines(dir / "TargetAnimMissing.cfg", {{{"asset_fname", "dummy.ab"}, {"asset_makeup", {"#"}}}});
    writeLines(dir / "TargetMissing.cfg", {{{"name", "Dummy"}}});
    writeLines(dir / "Terrorist.cfg",
               {{{"ID", 1}, {"targetId", 1}, {"startPos", {{"x", 1}, {"y", 0}, {"z", 5}}}}});
}

} // namespace datatest
