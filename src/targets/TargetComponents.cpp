/*
 * Registers the component classes of the target side with the engine's registry, each under a text
 * key, so that templates can refer to them by that key. It also makes the treasure manager exist
 * once the registrations are done. The function keeps no state of its own: what it adds lives in
 * the registry it is given, and the treasure manager is reached through its own Instance(). Run it
 * before loading templates that use these keys.
 */
#include "src/targets/TargetComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/targets/AnimationExt.h"
#include "src/targets/AnimationPlayer.h"
#include "src/targets/Breakables.h"
#include "src/targets/EditorData.h"
#include "src/targets/ExplodingFruit.h"
#include "src/targets/MissCollider.h"
#include "src/targets/RoundAnimation.h"
#include "src/targets/Shadows.h"
#include "src/targets/TargetData.h"
#include "src/targets/TargetKinds.h"
#include "src/targets/TargetLook.h"
#include "src/targets/Treasure.h"

namespace Targets {

// Each key repeats the class name letter for letter, odd spellings included, because templates
// refer to the text and not to the C++ type. Renaming a class therefore leaves its key as it is,
// unless the templates change too.
void registerTargetComponents(engine::ComponentRegistry& registry) {
    registry.add<TargetData>("TargetData");
    registry.add<TargetChild>("TargetChild");
    registry.add<AnimationPlayer>("AnimationPlayer");
    registry.add<AnimationExt>("AnimationExt");
    registry.add<MissCollider>("MissCollider");
    registry.add<RoundAnimation>("RoundAnimation");
    registry.add<TargetTerrorist>("TargetTerrorist");
    registry.add<TerroristController>("TerroristController");
    registry.add<TerroristWave>("TerroristWave");
    registry.add<TerroristChallenge>("TerroristChallenge");
    registry.add<PhysicalTarget>("PhysicalTarget");
    registry.add<TargetRigidbody>("TargetRigidbody");
    registry.add<GeneralExplode>("GeneralExplode");
    registry.add<BreakFruit>("BreakFruit");
    registry.add<destruction>("destruction");
    registry.add<Fracture>("Fracture");
    registry.add<IIIDB_Destroyer>("IIIDB_Destroyer");
    registry.add<Bomb>("Bomb");
    registry.add<ShootFruit>("ShootFruit");
    registry.add<ExplodingFruit>("ExplodingFruit");
    registry.add<PhysicalFruit>("PhysicalFruit");
    registry.add<ShatterMeshView>("ShatterMeshView");
    registry.add<TargetRendererGather>("TargetRendererGather");
    registry.add<RendererGather>("RendererGather");
    registry.add<FxRendererTune>("FxRendererTune");
    registry.add<RefreshShader>("RefreshShader");
    registry.add<Find_Missing_Shader>("Find_Missing_Shader");
    registry.add<MirrorReflection>("MirrorReflection");
    registry.add<VexaDistance>("VexaDistance");
    registry.add<VexaBounds>("VexaBounds");
    registry.add<TreasureTarget>("TreasureTarget");
    registry.add<ShadowPlane>("ShadowPlane");
    // The one class here from another namespace; its key leaves the namespace out, like the
    // others.
    registry.add<Tarvo::Editor::EditorBattleLevelProxy>("EditorBattleLevelProxy");
    registry.add<TargetShadow>("TargetShadow");
    // The shooter reaches the match's treasure through its own interface;
    // the manager installs itself there when it is made.
    TreasureManager::Instance();
}

} // namespace Targets
