#pragma once
// The in-match equipment shop, a panel of the shooting screen: one bow at a
// time as a 3D model that slides in and turns, page buttons through the bow
// table, and per bow its state (equipped; owned, with a button to equip it;
// not owned, with the collected pieces against the number needed).
// Equipping takes effect at once; leaving runs the shooting screen's
// `onQuit` with the player's data and drops the field preloader's kept
// equipment objects whose kind changed. Page state exists for all four
// kinds, but only bow pages show anything.
//
// Models are cached by "<Kind>_<id>" (at most MAX_CACHE_NUMBER by hardware
// grade, the least recently used one destroyed); a model paged away is
// parked out of the camera's view, so paging back loads nothing.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/EquipType.h"
#include "src/core/LruCache.h"
#include "src/data/LocalUser.h"
#include "src/screens/ParamPlugin.h"

namespace engine {
class AnimationClip;
}
namespace Tarvo::Data {
class PlayerProxy;
}
namespace Tarvo::Loader {
class EquipPrefabLoader;
}
class CurrencyView;
class ModelViewParam;

class ShopView : public engine::Behaviour {
public:
    enum class SlideState : int32_t { Default = 0, Left = 1, Right = 2 };
    using QuitAction = std::function<void(Tarvo::Data::PlayerProxy&)>;
    using Cache = LruCache::LruCache<std::string, engine::Ref<engine::GameObject>>;

    engine::Ref<CurrencyView> currencyView;
    engine::Ref<engine::ui::Button> btnLeft, btnRight, btnDecision, btnBack;
    engine::Ref<engine::GameObject> goCardPieces;
    engine::Ref<engine::ui::Text> txtCurrentPieces, txtTotalPieces;
    engine::Ref<engine::GameObject> gModelView;
    std::shared_ptr<engine::AnimationClip> clipLeft, clipRight;

    std::unique_ptr<Tarvo::Loader::EquipPrefabLoader> loader;
    Tarvo::EquipType curSelectedEquip = Tarvo::EquipType::Bow;
    Tarvo::Data::PlayerProxy* mPlayer = nullptr;
    int32_t curEquipId = 0;
    int32_t bowPage = 0, armPage = 0, arrowPage = 0, crosshairPage = 0;
    engine::Ref<engine::GameObject> curGo;
    std::optional<Tarvo::Data::LocalUser> _backup;
    QuitAction onQuit;
    std::unique_ptr<Cache> cacheGo;

    ShopView();
    ShopView(const ShopView& other);
    ~ShopView() override;

    void show(QuitAction onQuit);
    static int MAX_CACHE_NUMBER();
    static std::optional<std::vector<int32_t>> equipQueue(Tarvo::EquipType type);
    std::optional<std::vector<int32_t>> BowQueue() const { return equipQueue(Tarvo::EquipType::Bow); }
    std::optional<std::vector<int32_t>> ArmQueue() const { return equipQueue(Tarvo::EquipType::Arm); }
    std::optional<std::vector<int32_t>> ArrowQueue() const { return equipQueue(Tarvo::EquipType::Arrow); }
    std::optional<std::vector<int32_t>> CrossHairQueue() const {
        return equipQueue(Tarvo::EquipType::Crosshair);
    }
    static int foundId(const std::vector<int32_t>& list, int32_t id);

    void showPage(Tarvo::EquipType type, int page, SlideState slide);
    void leftRightBtn(int page, const std::vector<int32_t>& list);
    void decisionBtn(VisionState state, int32_t id, Tarvo::EquipType type);
    void showModel(int32_t id, Tarvo::EquipType type, SlideState slide);
    void enableModelView(engine::GameObject* model, int32_t id, Tarvo::EquipType type, SlideState slide);
    void reInit(Tarvo::EquipType type, int32_t id, bool restartAnim);
    void left();
    void right();
    void decide();
    void back();
    static void updateStaticCache(Tarvo::EquipType type);

    ParamPlugin* parameter();
    ModelViewParam* viewParam();
    // The model loads still under way (their keys).
    const std::set<std::string>& pendingLoads() const { return pending_; }

    void onCreate() override;
    void onUpdate() override;
    void onDestroyed() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    static std::string cacheKey(Tarvo::EquipType type, int32_t id);
    int* pageOf(Tarvo::EquipType type);
    void pauseCurrent();
    void loadArrow(engine::GameObject& bow, int32_t id);

    ParamPlugin* _parameter = nullptr;
    ModelViewParam* _viewParam = nullptr;
    std::set<std::string> pending_;
};
