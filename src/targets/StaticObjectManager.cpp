/*
 * Turns a challenge id into a running match through a chain of routines: configuration rows,
 * field, missing equipment, scene change. The field and equipment sit in static references, so
 * what one match leaves behind decides how much the next preload must load. Nested routines report
 * through goField and fieldError_, load callbacks through shared pointers, and a preload that
 * cannot go on ends in fail. Template and bundle fields finish in onShootLoaded, baked ones in
 * jumpToBakedField. Between matches safeReuse parks the equipment, while safeFree lets go of the
 * field.
 */
#include "src/targets/StaticObjectManager.h"

#include <fmt/format.h>

#include <array>

#include "engine/assets/AssetBundles.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "src/core/EquipPrefabLoader.h"
#include "src/core/PrventMultipleCall.h"
#include "src/core/ResInstantiate.h"
#include "src/core/ResLoaderMgr.h"
#include "src/core/VexaFacade.h"
#include "src/core/VexaUtils.h"
#include "src/data/ArmCfgProxy.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/ChallengeProxy.h"
#include "src/data/CommonDefines.h"
#include "src/data/CrosshairCfgProxy.h"
#include "src/data/FieldDataProxy.h"
#include "src/data/FieldShapeProxy.h"
#include "src/services/DetectHardware.h"
#include "src/shooting/ArrowManager.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/MagicNum.h"
#include "src/targets/BaseField.h"
#include "src/targets/FieldSkySettings.h"
#include "src/targets/PrefabLightmapData.h"
#include "src/targets/SceneName.h"

namespace Tarvo::Fields {

using engine::GameObject;
using Loader::ResCacheMode;
using Loader::ResLoaderMgr;
using Loader::ResObject;
using Loader::ResObjects;

namespace {

constexpr ResCacheMode kTemplateMode = ResCacheMode::No_Cache | ResCacheMode::Prefab;

engine::SceneManager& scenes() {
    return engine::World::current().scenes();
}

// The asset name of an equipment row, as its kind's path builder expects.
std::string equipAsset(EquipType kind, const std::string& resource) {
    // A bow sits in a folder of its own name: resource "X" becomes "X/X", while an arm or
    // crosshair stays "X".
    return kind == EquipType::Bow ? resource + "/" + resource : resource;
}

// The row of one kind of equipment, reduced to its resource name (none
// without a row or a name).
template <class P> std::optional<std::string> equipResource(int32_t id) {
    P* table = StaticObjectManager::Proxy<P>();
    auto row = table ? table->get(id) : nullptr;
    if (!row || Data::CommonDefines::IsEmptyString(row->ResourceName))
        return std::nullopt;
    return *row->ResourceName;
}

const char* kindName(EquipType kind) {
    switch (kind) {
    case EquipType::Arm:
        return "arm";
    case EquipType::Bow:
        return "bow";
    default:
        return "crosshair";
    }
}

// True once all three references are filled, whether by this preload or an earlier one; the
// preload's wait loop polls it.
bool equipmentKept() {
    return StaticObjectManager::goArm && StaticObjectManager::goBow && StaticObjectManager::goCrossHair;
}

} // namespace

// Switches on the raw number so that a value outside the enum falls through to the baked scene
// instead of being cast to an unnamed enumerator.
StaticObjectManager::LoadMethod StaticObjectManager::methodOf(const Protobuf::ProFieldShapeDataCfg& shape) {
    switch (shape.LoadMethod) {
    case static_cast<int32_t>(LoadMethod::Prefab):
        return LoadMethod::Prefab;
    case static_cast<int32_t>(LoadMethod::AssetBundle):
        return LoadMethod::AssetBundle;
    default:
        return LoadMethod::BakedScene;
    }
}

// Both are logged too, so a run without the overlay shows how far it got.
void StaticObjectManager::sendLoading(const char* type) {
    engine::log::info(fmt::format("Field preload: \"{}\" {}", kLoading, type));
    VexaFacade::Instance()->SendNotification(kLoading, std::string("mute"), type);
}

void StaticObjectManager::sendProgress(float value) {
    engine::log::info(fmt::format("Field preload: \"{}\" {}", kLoadPro, value));
    VexaFacade::Instance()->SendNotification(kLoadPro, value);
}

// Leaves the field and equipment references alone, so pieces that did arrive are reused by the
// next attempt. The scene comparison tells whether a baked field has taken over: template and
// bundle fields are made inside the starting scene, so for them the names still match and no scene
// is loaded.
void StaticObjectManager::fail(const std::string& error, const std::string& startScene, bool logged) {
    if (logged)
        engine::log::warning(error);
    else
        engine::log::error(error);
    sendLoading("out");
    PrventMultipleCall::reset();
    // A baked field has replaced the map already: go back to it.
    if (scenes().activeSceneName() != startScene && scenes().contains(SceneName::GameScene))
        ResLoaderMgr::Instance()->LoadSceneAsync(SceneName::GameScene, ResCacheMode::Prefab, {}, {});
}

// Not a coroutine itself: the parameters are copied into the other overload's frame at the call,
// so later changes to the proxy do not reach a preload that is suspended.
engine::Routine StaticObjectManager::LoadFieldBeforeJumpScene(int32_t challengID,
                                                              const Data::PlayerProxy& pproxy) {
    return LoadFieldBeforeJumpScene(challengID, pproxy.param());
}

engine::Routine StaticObjectManager::LoadFieldBeforeJumpScene(int32_t challengID,
                                                              Data::PlayerParameter param) {
    if (SeedCosmeticDraws)
        engine::World::current().random().seed(static_cast<std::uint32_t>(param.seed));
    // Taken before any load, because a baked field changes the active scene; fail and the final
    // jump both need the scene the player came from.
    const std::string cur = scenes().activeSceneName();
    auto* challenges = Proxy<Data::ChallengeProxy>();
    auto challenge = challenges ? challenges->get(challengID) : nullptr;
    if (!challenge) {
        fail(fmt::format("Field preload: the challenge {} has no row", challengID), cur);
        co_return;
    }
    auto* fields = Proxy<Data::FieldDataProxy>();
    auto field = fields ? fields->get(challenge->FieldID) : nullptr;
    if (!field) {
        fail(fmt::format("Field preload: the field {} of challenge {} has no row", challenge->FieldID,
                         challengID),
             cur);
        co_return;
    }
    auto* shapes = Proxy<Data::FieldShapeProxy>();
    auto shape = shapes ? shapes->get(field->FieldShapeID) : nullptr;
    if (!shape) {
        fail(fmt::format("Field preload: the field shape {} of field {} has no row", field->FieldShapeID,
                         field->ID),
             cur);
        co_return;
    }

    // A field still held is used as it is, without comparing it with this challenge's shape row.
    // Dropping it through safeFree is what makes the next preload build a new one.
    if (!goField) {
        cacheStatus = CacheStatus::Create;
        engine::Routine making = preLoadField(nullptr, shape);
        co_yield std::move(making);
        // A routine yields no return value here, so preLoadField leaves its reason in this static
        // string; empty means that goField was set.
        if (!fieldError_.empty()) {
            fail(fieldError_, cur);
            co_return;
        }
    } else {
        cacheStatus = CacheStatus::Cached;
        goField->setActive(true);
    }
    // Every path sets the shooter's starting angle from its field row: the
    // hand switch, the body clamp and the reset of the match read it.
    MagicNum::ShooterInitAngle = engine::vec3(field->RX, field->RY, field->RZ);

    // One loader serves the three pieces: it takes its path as each load starts.
    std::unique_ptr<Loader::IEquipPrefabLoader> loader =
        equipLoader ? equipLoader() : std::make_unique<Loader::EquipPrefabLoader>();
    // Shared with the load callbacks, which can still run after this routine has ended, for
    // example on a timeout. A local string captured by reference would be gone by then.
    auto failure = std::make_shared<std::string>();
    const std::array<std::pair<EquipType, int32_t>, 3> pieces = {
        {{EquipType::Arm, param.arm_id},
         {EquipType::Bow, param.bow_id},
         {EquipType::Crosshair, param.crossHair_id}}};
    for (const auto& [kind, id] : pieces) {
        engine::Ref<GameObject>* kept = slot(kind);
        // A piece that is already held is skipped whatever its id, so changed equipment is loaded
        // only after its reference has been emptied.
        if (*kept)
            continue;
        const std::optional<std::string> resource =
            kind == EquipType::Arm   ? equipResource<Data::ArmCfgProxy>(id)
            : kind == EquipType::Bow ? equipResource<Data::BowCfgProxy>(id)
                                     : equipResource<Data::CrosshairCfgProxy>(id);
        if (!resource) {
            fail(fmt::format("Field preload: the {} {} has no row with a resource name", kindName(kind), id),
                 cur);
            co_return;
        }
        const std::string asset = equipAsset(kind, *resource);
        // The device's material tier (none before the hardware probe: the pieces keep their own).
        loader->init(asset, TarvoCore::Core::hardware, kind);
        // The loop starts each load without waiting for the one before; the wait below covers them
        // together. The callback owns copies of the slot pointer, kind and asset name because the
        // loop variables are gone when it runs.
        loader->LoadAsync(nullptr, [kept, kind, asset, failure](GameObject* piece) {
            if (!piece) { // the loader has logged the path
                *failure = fmt::format("Field preload: stopped, the {} \"{}\" could not be made",
                                       kindName(kind), asset);
                return;
            }
            // Needed before the scene changes below, which would otherwise take the piece down
            // with the scene it was made in.
            piece->keepAcrossLoads();
            *kept = piece;
        });
    }
    float waited = 0.0f; // in frames' unscaled time, so slow motion does not stretch it
    // With all three pieces already held the loop is skipped and costs no frame. A reported
    // failure is looked at before the time limit, so the specific cause wins over the general
    // timeout message.
    while (!equipmentKept()) {
        if (!failure->empty()) {
            fail(*failure, cur, true);
            co_return;
        }
        if (waited >= kEquipTimeout) {
            fail(fmt::format("Field preload: the equipment of challenge {} did not arrive within {} s",
                             challengID, kEquipTimeout),
                 cur);
            co_return;
        }
        co_yield engine::nextFrame();
        waited += engine::World::current().time().unscaledDeltaTime();
    }

    // A baked field's scene is already active at this point, so the rig is brought to it; loading
    // the shooting scene would replace the field.
    if (methodOf(*shape) == LoadMethod::BakedScene) {
        engine::Routine jump = jumpToBakedField(cur);
        co_yield std::move(jump);
        co_return;
    }
    if (!scenes().contains(SceneName::ShootScene)) {
        fail(fmt::format("Field preload: the scene \"{}\" cannot be loaded", SceneName::ShootScene), cur);
        co_return;
    }
    // Field loading filled progress 0 to 0.5, so the scene takes the upper half: p = 0.4 is sent
    // as 0.7. This routine ends once the load is started, and the rest happens in onShootLoaded.
    ResLoaderMgr::Instance()->LoadSceneAsync(
        SceneName::ShootScene, ResCacheMode::Prefab,
        [](const std::string&, float p) { sendProgress(0.5f + 0.5f * p); },
        [](const std::string&) { onShootLoaded(); });
}

// Works only on static state, since the routine that started the load may be finished. Lightmaps
// and sky come before takeSceneLighting, so the plug-in picks up the final lighting, not the new
// scene's defaults.
void StaticObjectManager::onShootLoaded() {
    if (GameObject* field = goField.get()) {
        // The new scene brought its own lightmap set, sun and sky; a field
        // with a sky of its own lays it over them before the plug-in takes them.
        if (auto* lightmaps = field->get<PrefabLightmapData>())
            lightmaps->EnableLightmapping();
        if (auto* sky = field->get<FieldSkySettings>())
            sky->apply();
        if (auto* plugin = field->get<BaseField>())
            plugin->takeSceneLighting();
    }
    // The overlay was opened by preLoadField, which a reused field skips, so there is nothing to
    // close.
    if (cacheStatus == CacheStatus::Cached)
        return;
    // Scene loading tops out at 0.5 + 0.5 * 1 = 1; the value 2 is sent only after the field's
    // lighting has been applied.
    sendProgress(2.0f);
    sendLoading("out");
}

// Takes the starting scene by value, so the name stays valid across the suspension. The callback
// reports through a shared flag that is read once the load has finished, and the state machine is
// told to jump only after the rig stands in the scene.
engine::Routine StaticObjectManager::jumpToBakedField(std::string startScene) {
    // The field's own scene is active now; the shooting rig joins it.
    const std::string tar = scenes().activeSceneName();
    const std::string rig = "UnPack/ShootScene";
    auto placed = std::make_shared<bool>(false);
    const engine::RoutineHandle load = ResLoaderMgr::Instance()->LoadAsync(
        rig, "", kTemplateMode, {}, [placed](ResObject obj, const std::string&, const std::string&) {
            *placed = Loader::InstantiateInScene(obj) != nullptr;
        });
    co_yield load;
    if (!*placed) {
        fail(fmt::format("Field preload: the shooting rig \"{}\" was not found", rig), startScene);
        co_return;
    }
    VexaUtils::JumpToScene(TarvoCore::Core::GameFSM, startScene, tar);
    sendProgress(2.0f);
    sendLoading("out");
}

// Ends in one of two ways: goField refers to the new field, or fieldError_ says why there is none.
// The caller checks only the string, so every early exit has to fill it.
engine::Routine
StaticObjectManager::preLoadField(std::shared_ptr<Protobuf::ProFieldDataCfg> fieldCfg,
                                  std::shared_ptr<Protobuf::ProFieldShapeDataCfg> fieldShapeCfg) {
    (void)fieldCfg; // only the shape row tells how to load the field
    // The string is static and would otherwise still hold the message of an earlier failed
    // preload.
    fieldError_.clear();
    sendLoading("in");
    co_yield engine::seconds(kOverlayWait);
    const std::string resource =
        fieldShapeCfg && fieldShapeCfg->ResourceName ? *fieldShapeCfg->ResourceName : "";
    // The fallback for a missing row has no effect on loading: the resource name is then empty
    // too, and the check below ends the routine.
    const LoadMethod method = fieldShapeCfg ? methodOf(*fieldShapeCfg) : LoadMethod::Prefab;
    if (resource.empty()) {
        fieldError_ = fmt::format("Field preload: the field shape {} names no resource",
                                  fieldShapeCfg ? fieldShapeCfg->ID : 0);
        co_return;
    }

    if (method == LoadMethod::BakedScene) {
        auto request = scenes().contains(resource) ? scenes().loadAsync(resource) : nullptr;
        if (!request) {
            fieldError_ = fmt::format("Field preload: the field scene \"{}\" cannot be loaded", resource);
            co_return;
        }
        for (;;) {
            // Sent before the done check, so the value at completion goes out as well; a finished
            // request at 1 gives 0.5, where the later stages carry on.
            sendProgress(0.5f * request->progress());
            if (request->isDone())
                break;
            co_yield engine::nextFrame();
        }
        engine::Scene* scene = request->scene();
        // The scene must have a root object with exactly this name; it stands for the whole field
        // from here on.
        GameObject* root = scene ? scene->findRoot("GoField") : nullptr;
        if (!root) {
            fieldError_ = fmt::format("Field preload: the field scene \"{}\" has no \"GoField\"", resource);
            co_return;
        }
        // Not marked as kept across loads, which is also how safeFree tells a baked field from one
        // it has to destroy itself.
        goField = root; // lives and dies with its scene
        co_return;
    }

    // Shared with the callbacks, which may outlive this routine's frame. (The
    // loads are started outside the co_yield expressions: temporaries with
    // destructors inside them are not safe across the suspension here.)
    auto made = std::make_shared<engine::Ref<GameObject>>();
    // Both remaining branches fill the same shared reference and report 0.5 only when an object
    // was really made; an empty reference after the wait becomes the error text.
    if (method == LoadMethod::Prefab) {
        const std::string path = "UnPack/" + resource;
        const engine::RoutineHandle load = ResLoaderMgr::Instance()->LoadAsync(
            path, "", kTemplateMode, [](float p) { sendProgress(0.5f * p); },
            [made, path](ResObject obj, const std::string&, const std::string&) {
                *made = Loader::InstantiateInScene(obj);
                if (!*made)
                    return;
                (*made)->name(path);
                sendProgress(0.5f);
            });
        co_yield load;
        if (!*made)
            fieldError_ = fmt::format("Field preload: the field template \"{}\" was not found", path);
    } else {
        const std::string bundle = "BG/" + resource;
        const std::optional<std::string> asset = VexaUtils::findAssetName(bundle, '@');
        if (!asset) {
            fieldError_ = fmt::format(
                "Field preload: the bundle field \"{}\" must name its asset after one \"@\"", resource);
            co_return;
        }
        // A missing file is told here, with the path the bundle is looked for at.
        engine::Assets* content = engine::Assets::currentOrNull();
        const auto file = content ? content->bundles().pathFor(bundle) : std::nullopt;
        if (!file || !engine::io::FileExists(*file)) {
            fieldError_ = fmt::format("Field preload: the field bundle \"{}\" is not there",
                                      file ? file->string() : bundle + ResLoaderMgr::AB_Ext);
            co_return;
        }
        std::vector<std::string> assets(1, *asset);
        const engine::RoutineHandle load = ResLoaderMgr::Instance()->LoadAssetsAsync(
            bundle, std::move(assets), [made](ResObjects objs, const std::string& name) {
                *made = objs.empty() ? nullptr : Loader::InstantiateInScene(objs.front());
                if (!*made)
                    return;
                (*made)->name(name);
                sendProgress(0.5f);
            });
        co_yield load;
        if (!*made)
            fieldError_ =
                fmt::format("Field preload: the bundle \"{}\" holds no asset \"{}\"", file->string(), *asset);
    }
    if (!*made)
        co_return;
    // The field was instantiated in the map's scene, so it is marked as kept to survive the load
    // of the shooting scene that follows.
    goField = *made;
    (*made)->keepAcrossLoads();
}

// Detaching comes first: position, scale and rotation are then set without a parent, so the piece
// ends at the origin, unturned and at scale 1, whatever it hung on. It also no longer depends on
// the old parent's lifetime.
void StaticObjectManager::park(GameObject& piece) {
    piece.setParent(nullptr);
    piece.transform().position(engine::vec3(0.0f));
    piece.transform().localScale(engine::vec3(1.0f));
    piece.transform().rotation(engine::quat(1.0f, 0.0f, 0.0f, 0.0f));
    piece.keepAcrossLoads();
}

void StaticObjectManager::safeReuse() {
    if (GameObject* bow = goBow.get()) {
        park(*bow);
        // The list is static and still holds the entries of the previous call, so it is emptied
        // before the search adds to it.
        found.clear();
        // Arrows left on the bow, at any depth below it; none below an arrow.
        for (GameObject* child : bow->children())
            VexaUtils::FindChilds(child, "Arrow", found);
        for (GameObject* arrow : found) {
            if (!arrow)
                continue;
            if (auto* flight = arrow->get<ArrowObject>())
                flight->bRef(false);
            GameObject::destroy(arrow);
        }
        bow->setActive(false);
    }
    // The arm and crosshair get the same parking without the arrow search. Empty slots are
    // skipped, so calling this before anything was loaded does no harm to the references.
    for (engine::Ref<GameObject>* kept : {&goArm, &goCrossHair}) {
        if (GameObject* piece = kept->get()) {
            park(*piece);
            piece->setActive(false);
        }
    }
    ArrowManager::clearInstance();
    if (TreasureControl* treasures = TreasureControl::Instance())
        treasures->saveCache();
}

// The reference is emptied for either kind of field, so the next preload takes the create path.
// The argument is not used.
void StaticObjectManager::safeFree(const Data::PlayerProxy*) {
    if (GameObject* field = goField.get(); field && field->isKeptAcrossLoads())
        GameObject::destroy(field);
    goField.reset();
}

} // namespace Tarvo::Fields
