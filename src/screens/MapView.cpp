/*
 * Lays the level map out from a challenge list and plays what follows a match on it. showChallenge
 * takes the slot positions, has MapPagePlan work out pages, marker and scroll, fills the scroller,
 * then hands the same plan to afterMatch, which may override marker and scroll and start timed
 * routines. Static flags in GameMediator choose which of those steps run. Content offsets are
 * negated scroll distances, as the pages stack upward.
 */
#include "src/screens/MapView.h"

#include <algorithm>
#include <any>

#include <glm/common.hpp>

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/ChallengeItem.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/EnterView.h"
#include "src/screens/EvenySystemHelper.h"
#include "src/screens/GameMediator.h"
#include "src/screens/MapPage.h"
#include "src/screens/OpenBoxView.h"
#include "src/screens/RateMgr.h"
#include "src/screens/ScrollableAreaController.h"

namespace {

constexpr float kMarkerMoveSeconds = 0.5f;

std::shared_ptr<engine::ui::Sprite> entry(const std::vector<std::shared_ptr<engine::ui::Sprite>>& list,
                                          int k) {
    return k >= 0 && k < static_cast<int>(list.size()) ? list[static_cast<size_t>(k)] : nullptr;
}

} // namespace

// The root is destroyed once its slots are read, so later calls find none and only report whether
// the kept positions are there. Each child of the root becomes one page template, its own children
// the slots in order.
bool MapView::takeTemplates() {
    if (!MapItsmsPosRoot)
        return !itemsPos.empty();
    PAGE_HEIGHT = MapItsmsPosRoot->height();
    itemsPos.clear();
    for (engine::GameObject* t : MapItsmsPosRoot->gameObject().children()) {
        std::vector<glm::vec2>& slots = itemsPos.emplace_back();
        for (engine::GameObject* slot : t->children())
            if (auto* rt = engine::ui::rectOf(*slot))
                slots.push_back(rt->anchoredPosition());
    }
    engine::GameObject::destroy(&MapItsmsPosRoot->gameObject());
    MapItsmsPosRoot.reset();
    return !itemsPos.empty();
}

float MapView::screenHeight() const {
    return ScreenSizeNode ? ScreenSizeNode->height() : 0.0f;
}

void MapView::contentY(float y) {
    if (!scroller)
        return;
    glm::vec3 p = scroller->getContentAnchoredPosition();
    p.y = y;
    scroller->setContentAnchoredPosition(p);
}

void MapView::showChallenge(const std::vector<Row>& list, Worker worker) {
    takeTemplates();
    const auto* player = Screens::Player();
    const int maxlevel = player ? player->maxlevel() : 0;
    plan_ = MapPagePlan::Build(itemsPos, list, maxlevel, curLevel, gameObject().name());
    if (!plan_ || !scroller) {
        if (plan_)
            engine::log::error("MapView on \"" + gameObject().name() + "\": no scroller");
        if (CurLevelSign)
            CurLevelSign->gameObject().setActive(false);
        return;
    }
    std::vector<std::any> pages;
    for (const MapPagePlan::PageData& p : plan_->pages)
        pages.emplace_back(MapPage::PageData{entry(BgImages, p.Bg), p.ItemsData});
    if (NextPageBg)
        NextPageBg->sprite(entry(BgImages, plan_->nextPageBg(static_cast<int>(BgImages.size()))));

    scroller->itemworker = std::move(worker);
    scroller->Init();
    scroller->InitializeWithData(std::move(pages));

    const float H = screenHeight();
    const glm::vec2 P = plan_->marker(PAGE_HEIGHT);
    if (CurLevelSign) {
        CurLevelSign->anchoredPosition(P);
        CurLevelSign->setAsLastSibling();
    }
    // Later calls win: the plain scroll first, then the centring once curLevel is set, and last
    // whatever afterMatch picks.
    const float S = plan_->scroll(PAGE_HEIGHT, H);
    if (S > 0.0f)
        contentY(-S);
    if (curLevel != 0)
        contentY(-plan_->centring(PAGE_HEIGHT, H));
    if (CurLevelSign)
        CurLevelSign->gameObject().setActive(true);
    afterMatch(*plan_, P, S, list);
    contentHeight = scroller->GetContentSize().y;
}

// A due box returns early, so no marker move or entry dialog competes with it. Otherwise the
// delays line up. After a box the content slides from 1.0 to 1.5 s, the marker moves from 2.0 to
// 2.5 s and the entry follows at 2.8 s. For a new level alone the marker moves from 0.5 to 1.0 s
// and the entry comes at 1.3 s. Changing one delay means checking the others.
void MapView::afterMatch(const MapPagePlan& plan, glm::vec2 P, float S, const std::vector<Row>& list) {
    const auto* player = Screens::Player();
    // The challenge to open next; none once every challenge is cleared.
    const Row next = plan.maxlevel >= 0 && plan.maxlevel < static_cast<int>(list.size())
                         ? list[static_cast<size_t>(plan.maxlevel)]
                         : nullptr;
    const glm::vec2 L = plan.last.onMap(PAGE_HEIGHT);
    if (player && player->isGetRewordBox()) {
        if (CurLevelSign)
            CurLevelSign->gameObject().setActive(false);
        startRoutine(delayShowOpenBoxView(kOpenBoxDelay));
        contentY(-S);
        return;
    }
    if (!GameMediator::IsShowRewardBoxAnim && !GameMediator::IsNewLevel)
        return;
    if (GameMediator::IsShowRewardBoxAnim) {
        contentY(-std::max(P.y, 0.0f));
        startRoutine(mapMoveTo(1.0f, 0.5f, {0.0f, -S}));
        if (next)
            DelayShowEnter(2.8f, next);
        markerFrom(L, P, 2.0f);
    } else {
        markerFrom(L, P, 0.5f);
        contentY(-S);
        if (next)
            DelayShowEnter(1.3f, next);
    }
    // No next challenge to open: the flags the delayed entry would clear go now.
    if (!next)
        resetFlags();
}

void MapView::markerFrom(glm::vec2 from, glm::vec2 to, float delay) {
    if (!CurLevelSign)
        return;
    // showChallenge has already set the marker on its target, so it is put back at once rather
    // than left there through the delay. The setter tests its own Ref on each step, as the marker
    // may be gone by then.
    CurLevelSign->anchoredPosition(from);
    engine::Ref<engine::ui::RectTransform> sign = CurLevelSign;
    auto set = [sign, from, to](const float& t) {
        if (sign)
            sign->anchoredPosition(glm::mix(from, to, t));
    };
    engine::TweenHandle h = engine::TweenManager::main().fromTo<float>(set, 0.0f, 1.0f, kMarkerMoveSeconds);
    h.delay(delay);
    engine::tweens::bind(h, sign->gameObject());
}

void MapView::ShowEnterView(const Row& cfg) {
    EnterView::Show(cfg, scroller ? scroller->itemworker : Worker{}, {});
}

// Does nothing unless IsEnterNextLevel is set. The Disable here is undone by the Enable in
// delayedEnter, so the two have to stay paired.
void MapView::DelayShowEnter(float delay, const Row& cfg) {
    if (!GameMediator::IsEnterNextLevel)
        return;
    EvenySystemHelper::Disable();
    startRoutine(delayedEnter(delay, cfg));
}

// The row is taken by value because the routine outlives the caller's local. When
// CheckAndShowRateView returns true the dialog is left to the callback, which tests `self` in case
// the map is gone by then; on false it opens right here.
engine::Routine MapView::delayedEnter(float delay, Row cfg) {
    co_yield engine::seconds(delay);
    EvenySystemHelper::Enable();
    resetFlags();
    engine::Ref<MapView> self(this);
    const int32_t id = cfg ? cfg->ID : 0;
    if (!RateMgr::CheckAndShowRateView(id, [self, cfg] {
            if (self)
                self->ShowEnterView(cfg);
        }))
        ShowEnterView(cfg);
}

engine::Routine MapView::mapMoveTo(float delay, float time, glm::vec2 target) {
    if (delay > 0.01f)
        co_yield engine::seconds(delay);
    // Read after the wait, so the slide starts from where the content then stands.
    const glm::vec2 start = scroller ? glm::vec2(scroller->getContentAnchoredPosition()) : glm::vec2(0.0f);
    engine::Time& clock = engine::World::current().time();
    const float t0 = clock.time();
    // A time of 0 skips the loop and its division. The exact target is set after the loop, as the
    // last frame seldom lands on it.
    for (float e = 0.0f; e < time; e = clock.time() - t0) {
        if (scroller)
            scroller->setContentAnchoredPosition(
                glm::vec3(glm::mix(start, target, std::min(e / time, 1.0f)), 0.0f));
        co_yield engine::nextFrame();
    }
    if (scroller)
        scroller->setContentAnchoredPosition(glm::vec3(target, 0.0f));
    GameMediator::IsNewLevel = false;
}

engine::Routine MapView::delayShowOpenBoxView(float delay) {
    co_yield engine::seconds(delay);
    OpenBoxView::Show();
}

void MapView::resetFlags() {
    GameMediator::IsEnterNextLevel = false;
    GameMediator::IsShowRewardBoxAnim = false;
}

void MapView::onUpdate() {
    if (!Cloud || !scroller)
        return;
    // With a screen of 1900, content of 5000 and an offset of -3500, the gap is 1900 + 3500 - 5000
    // = 400: the band is moved to -400 and made 400 high. At -3000 the sum is -100 and clamps to
    // 0, so the band has no height.
    const float a = scroller->getContentAnchoredPosition().y;
    const float gap = std::max(screenHeight() - a - contentHeight, 0.0f);
    glm::vec2 pos = Cloud->anchoredPosition();
    Cloud->anchoredPosition({pos.x, -gap});
    Cloud->sizeDelta({Cloud->sizeDelta().x, gap});
}

std::vector<ChallengeItem*> MapView::items() const {
    std::vector<ChallengeItem*> out;
    if (!scroller)
        return out;
    for (ChallengeItem* item : scroller->gameObject().collectInChildren<ChallengeItem>())
        if (item->challengeCfg && item->gameObject().activeInHierarchy())
            out.push_back(item);
    // Cells are recycled, so their order in the hierarchy need not be challenge order. The filter
    // above lets this comparison and item() read the ID without a null test.
    std::sort(out.begin(), out.end(), [](const ChallengeItem* a, const ChallengeItem* b) {
        return a->challengeCfg->ID < b->challengeCfg->ID;
    });
    return out;
}

ChallengeItem* MapView::item(int id) const {
    for (ChallengeItem* i : items())
        if (i->challengeCfg->ID == id)
            return i;
    return nullptr;
}

engine::GameObject* MapView::FindItem(int id) {
    // A map without the challenge, or with its button not interactable, is passed over and the
    // search goes on. The result is the button's object, not the item's.
    for (engine::GameObject* o : engine::GameObject::all(false))
        if (auto* map = o->get<MapView>())
            if (ChallengeItem* i = map->item(id); i && i->btn && i->btn->interactable())
                return &i->btn->gameObject();
    return nullptr;
}

void MapView::serialize(engine::FieldArchive& ar) {
    ar("scroller", scroller)("ScreenSizeNode", ScreenSizeNode)("MapItsmsPosRoot", MapItsmsPosRoot);
    ar("CurLevelSign", CurLevelSign)("Cloud", Cloud)("NextPageBg", NextPageBg)("BgImages", BgImages);
}
