#pragma once
// The hand-over from the map to a match. Given a challenge and the player's
// match parameters, the preload makes the challenge's field (a built-in
// template, an asset of a bundle under the persistent root, or a baked scene
// of its own), loads any arm, bow and crosshair not kept yet, and only then
// enters the shooting scene, telling the loading overlay how far it is
// ("loading" in/out, "loadpro" 0..2). The field and the equipment outlive
// the scene switch; the equipment is parked between matches and reused.
//
//   host.startRoutine(Tarvo::Fields::StaticObjectManager::LoadFieldBeforeJumpScene(id, player));
//
// Start the preload on the persistent routine host (CoroutineProvider): it
// outlives the scene that starts it. A row, template, bundle asset or scene
// that is missing, or an equipment piece that has not arrived after
// kEquipTimeout seconds, ends it with one error: "loading" "out", the level
// entry guard reset, and the player left in (or taken back to) the map.
// Main thread only; one preload at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "src/core/Core.h"
#include "src/core/IEquipPrefabLoader.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/shooting/FieldManager.h"

namespace Tarvo::Fields {

class StaticObjectManager : public ::StaticObjectManager {
public:
    enum class CacheStatus : int32_t { Create = 0, Cached = 1 };
    // The field-shape row's load method; any other value is a baked scene.
    enum class LoadMethod : int32_t { Prefab = 0, BakedScene = 1, AssetBundle = 2 };

    static constexpr float kOverlayWait = 1.0f;
    static constexpr float kEquipTimeout = 10.0f;
    static constexpr const char* kLoading = "loading";
    static constexpr const char* kLoadPro = "loadpro";

    // The frame rate of the recording being replayed (set by the recorded-match list).
    static inline int32_t RecordFrameRate = 0;
    // Headless runs set it: each preload then seeds the engine's random source
    // from the match seed before anything is drawn, so a match and its replay
    // make the same cosmetic draws (framing, sound picks, debris).
    static inline bool SeedCosmeticDraws = false;
    // Whether the last preload made the field or found it still held.
    static inline CacheStatus cacheStatus = CacheStatus::Create;
    // Scratch list of the arrows found on the bow by safeReuse.
    static inline std::vector<engine::GameObject*> found;
    // Makes the one loader a preload loads its equipment with; unset, an
    // EquipPrefabLoader (a test hands in its own).
    static inline std::function<std::unique_ptr<Loader::IEquipPrefabLoader>()> equipLoader;

    StaticObjectManager() = default;

    static LoadMethod methodOf(const Protobuf::ProFieldShapeDataCfg& shape);

    // Takes the match parameters of `pproxy` as they are now.
    static engine::Routine LoadFieldBeforeJumpScene(int32_t challengID, const Data::PlayerProxy& pproxy);
    static engine::Routine LoadFieldBeforeJumpScene(int32_t challengID, Data::PlayerParameter param);
    // Makes the field of `fieldShapeCfg` into goField (the field row is not used).
    static engine::Routine preLoadField(std::shared_ptr<Protobuf::ProFieldDataCfg> fieldCfg,
                                        std::shared_ptr<Protobuf::ProFieldShapeDataCfg> fieldShapeCfg);
    // Parks the kept equipment (detached, reset, kept, inactive; the bow
    // loses the arrows left on it), drops the arrow pool and lets the
    // treasures park theirs.
    static void safeReuse();
    // Forgets the field. A template or bundle field, kept across loads, is
    // destroyed with it; a baked field dies with its own scene.
    static void safeFree(const Data::PlayerProxy* pProxy = nullptr);

    // The local configuration table T, or none before the tables are read.
    template <class T> static T* Proxy() {
        auto* core = TarvoCore::Core::DCore;
        return core ? core->getConfigProxy<T>(Data::DataSource::FromLocal) : nullptr;
    }

private:
    static void sendLoading(const char* type);
    static void sendProgress(float value);
    // Ends a preload that cannot go on. `error` is logged as the error,
    // unless the part that failed has logged it already.
    static void fail(const std::string& error, const std::string& startScene, bool logged = false);
    static void park(engine::GameObject& piece);
    static void onShootLoaded();
    static engine::Routine jumpToBakedField(std::string startScene);

    // Why the last preLoadField made no field ("" when it made one).
    static inline std::string fieldError_;
};

} // namespace Tarvo::Fields
