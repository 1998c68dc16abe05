/*
 * Drives the shop panel: show() takes a snapshot of the player's data and opens the equipped bow's
 * page, and showPage sets the buttons and asks for the model. Models come from the cache or an
 * asynchronous load, and both paths end in enableModelView, which compares the id with curEquipId
 * to see whether the model is still wanted. decisionBtn leaves the page's id and state on the
 * decision button, where decide() picks them up. back() compares the player with the snapshot,
 * runs onQuit and hides the panel.
 */
#include "src/screens/ShopView.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/core/EquipPrefabLoader.h"
#include "src/core/VexaUtils.h"
#include "src/data/BowCfgProxy.h"
#include "src/data/DataCore.h"
#include "src/data/PlayerProxy.h"
#include "src/screens/CurrencyView.h"
#include "src/screens/DialogSupport.h"
#include "src/screens/ModelPresentation.h"
#include "src/screens/QuitView.h"
#include "src/screens/Shop.h"
#include "src/services/DetectHardware.h"
#include "src/services/ZephRecorder.h"
#include "src/shooting/Bow.h"
#include "src/shooting/FieldManager.h"

using Tarvo::EquipType;

namespace {

// Bows with this id or higher get a separate arrow model and hand their own animation node to the
// presentation.
constexpr int32_t kBowWithArrow = 500;

void setShown(const engine::Ref<engine::ui::Button>& b, bool on) {
    if (b)
        b->gameObject().setActive(on);
}

} // namespace

ShopView::ShopView() = default;
// Copies just the references that serialize() lists. Player, pages, cache, loader and pending
// loads start fresh, so two panels never share running state.
ShopView::ShopView(const ShopView& other)
    : engine::Behaviour(other), currencyView(other.currencyView), btnLeft(other.btnLeft),
      btnRight(other.btnRight), btnDecision(other.btnDecision), btnBack(other.btnBack),
      goCardPieces(other.goCardPieces), txtCurrentPieces(other.txtCurrentPieces),
      txtTotalPieces(other.txtTotalPieces), gModelView(other.gModelView), clipLeft(other.clipLeft),
      clipRight(other.clipRight) {}
// Defined here because the header only forward-declares EquipPrefabLoader, and destroying its
// unique_ptr needs the full type.
ShopView::~ShopView() = default;

int ShopView::MAX_CACHE_NUMBER() {
    const DetectHardware* hw = TarvoCore::Core::hardware;
    // Unknown hardware counts as LowEnd and gets the smallest cache.
    switch (hw ? hw->performance : End_Device::LowEnd) {
    case End_Device::HighEnd:
        return 5;
    case End_Device::MiddleEnd:
        return 3;
    default:
        return 2;
    }
}

std::optional<std::vector<int32_t>> ShopView::equipQueue(EquipType type) {
    return Shop::ids(type);
}

// Returns list.size() when the id is absent: looking for 9 in {1, 2, 3} gives 3. showPage rejects
// that index as out of range.
int ShopView::foundId(const std::vector<int32_t>& list, int32_t id) {
    return static_cast<int>(std::find(list.begin(), list.end(), id) - list.begin());
}

std::string ShopView::cacheKey(EquipType type, int32_t id) {
    return std::string(Shop::typeName(type)) + "_" + std::to_string(id);
}

// Hands out the address of the page field so that reInit can write it; an unknown kind gives
// nullptr.
int* ShopView::pageOf(EquipType type) {
    switch (type) {
    case EquipType::Arm:
        return &armPage;
    case EquipType::Bow:
        return &bowPage;
    case EquipType::Arrow:
        return &arrowPage;
    case EquipType::Crosshair:
        return &crosshairPage;
    }
    return nullptr;
}

ParamPlugin* ShopView::parameter() {
    if (!_parameter && btnDecision)
        _parameter = &btnDecision->gameObject().addIfMissing<ParamPlugin>();
    return _parameter;
}

ModelViewParam* ShopView::viewParam() {
    if (!_viewParam && gModelView)
        _viewParam = gModelView->get<ModelViewParam>();
    return _viewParam;
}

void ShopView::onCreate() {
    Screens::OnClick(btnLeft, [this] { left(); });
    Screens::OnClick(btnRight, [this] { right(); });
    Screens::OnClick(btnBack, [this] { back(); });
    Screens::OnClick(btnDecision, [this] { decide(); });
}

void ShopView::onUpdate() {
    if (!Screens::BackKeyDown())
        return;
    QuitView::IsBack = true;
    Screens::PlayButtonSound("UI_BUTTON_CLOSE");
    back();
}

void ShopView::onDestroyed() {
    if (cacheGo)
        cacheGo->Clear();
    // The model view left the panel for its stage; it goes with the panel.
    if (gModelView && gModelView->parent() == nullptr)
        engine::GameObject::destroy(gModelView.get());
}

// Without player data the panel stays active but empty. The cache and loader are created on the
// first call that gets this far and reused by later ones.
void ShopView::show(QuitAction quit) {
    gameObject().setActive(true);
    onQuit = std::move(quit);
    mPlayer = Screens::Player();
    if (!mPlayer) {
        engine::log::error("ShopView: no player data to show");
        return;
    }
    // back() compares against this copy to find which kinds changed, so it must be taken before
    // anything is equipped.
    _backup = mPlayer->copied();
    if (currencyView)
        currencyView->showCurrency(mPlayer);
    if (!cacheGo)
        cacheGo = std::make_unique<Cache>(MAX_CACHE_NUMBER(), [](engine::Ref<engine::GameObject>& go) {
            if (go)
                engine::GameObject::destroy(go.get());
        });
    if (!loader)
        loader = std::make_unique<Tarvo::Loader::EquipPrefabLoader>();
    const auto bows = BowQueue().value_or(std::vector<int32_t>{});
    bowPage = foundId(bows, mPlayer->curBow());
    curSelectedEquip = EquipType::Bow;
    showPage(EquipType::Bow, bowPage, SlideState::Right);
}

void ShopView::showPage(EquipType type, int page, SlideState slide) {
    if (type != EquipType::Bow || !mPlayer)
        return;
    const auto list = equipQueue(type).value_or(std::vector<int32_t>{});
    if (page < 0 || page >= static_cast<int>(list.size()))
        return;
    leftRightBtn(page, list);
    const int32_t id = list[static_cast<std::size_t>(page)];
    VisionState state = VisionState::CanBuy;
    const auto& owned = mPlayer->curOwnedBow();
    // Equipped is tested before owned, since an equipped bow can also be in the owned list. A
    // missing owned list leaves the state at CanBuy.
    if (id == mPlayer->curBow())
        state = VisionState::Equipping;
    else if (owned && std::find(owned->begin(), owned->end(), id) != owned->end())
        state = VisionState::Own;
    decisionBtn(state, id, type);
    showModel(id, type, slide);
}

// With three entries page 0 hides the left button and page 2 the right one; a single entry hides
// both.
void ShopView::leftRightBtn(int page, const std::vector<int32_t>& list) {
    setShown(btnLeft, page != 0);
    setShown(btnRight, page != static_cast<int>(list.size()) - 1);
}

void ShopView::decisionBtn(VisionState state, int32_t id, EquipType type) {
    ParamPlugin* p = parameter();
    // decide() acts on these values rather than on the page fields, so they have to be refreshed
    // whenever the shown state changes.
    if (p) {
        p->equipId = id;
        p->visionState = state;
        p->equipType = type;
    }
    switch (state) {
    case VisionState::CanBuy: {
        const int32_t price = Shop::hasEnoughGold(id, type);
        if (p)
            p->currency = price;
        // A bow without an entry counts as 0 pieces. With 12 collected and a price of 30 the two
        // texts read "12" and "/30".
        int32_t pieces = 0;
        if (mPlayer && mPlayer->curOwnedBowPieces()) {
            const auto& m = *mPlayer->curOwnedBowPieces();
            if (auto it = m.find(id); it != m.end())
                pieces = it->second;
        }
        if (txtCurrentPieces)
            txtCurrentPieces->text(std::to_string(pieces));
        if (txtTotalPieces)
            txtTotalPieces->text("/" + std::to_string(price));
        if (goCardPieces)
            goCardPieces->setActive(true);
        setShown(btnDecision, false);
        break;
    }
    case VisionState::Own:
        if (goCardPieces)
            goCardPieces->setActive(false);
        setShown(btnDecision, true);
        break;
    case VisionState::Equipping:
        if (goCardPieces)
            goCardPieces->setActive(false);
        setShown(btnDecision, false);
        break;
    default:
        break;
    }
}

void ShopView::showModel(int32_t id, EquipType type, SlideState slide) {
    // Set before any load starts: a model that arrives later is compared with this id, and one the
    // player has paged past is parked instead of shown.
    curEquipId = id;
    const std::string key = cacheKey(type, id);
    engine::Ref<engine::GameObject> cached;
    // An entry whose object no longer exists counts as a miss, and the model is loaded again.
    if (cacheGo && cacheGo->TryGetValue(key, cached) && cached) {
        enableModelView(cached.get(), id, type, slide);
        return;
    }
    if (pending_.count(key))
        return; // its load is under way and shows it when it arrives
    const std::string name = Shop::templateName(id, type);
    if (name.empty() || !loader) {
        engine::log::error("ShopView: no model for " + key);
        return;
    }
    // Marked before LoadAsync, because the callback erases the key; inserted afterwards, it would
    // stay forever if the callback ran at once, and block later loads of this model.
    pending_.insert(key);
    loader->init(name, TarvoCore::Core::hardware, type);
    engine::Ref<ShopView> self(this);
    loader->LoadAsync(nullptr, [self, key, name, id, type, slide](engine::GameObject* model) {
        // With the panel gone nobody else would own the model, so it is destroyed here.
        if (!self) {
            if (model)
                engine::GameObject::destroy(model);
            return;
        }
        // Erased before the null test, so a failed load can be tried again on the next visit.
        self->pending_.erase(key);
        if (!model)
            return; // the loader named the missing template
        // Must come before enableModelView, which picks the scale by this name.
        model->name(name);
        if (self->cacheGo)
            self->cacheGo->Add(key, engine::Ref<engine::GameObject>(model));
        self->enableModelView(model, id, type, slide);
        // Done just after a fresh load. A cached bow comes back through the early return above and
        // does not request its arrow twice.
        if (type == EquipType::Bow && id >= kBowWithArrow)
            self->loadArrow(*model, id);
    });
}

// The arrow shares the bow's id: id 500 reads row 500 of the arrow table for the template and row
// 500 of the bow table for the node. If that node is not found, the bow itself is passed to the
// loader.
void ShopView::loadArrow(engine::GameObject& bow, int32_t id) {
    const std::string name = Shop::templateName(id, EquipType::Arrow);
    engine::GameObject* node = VexaUtils::FindChild(&bow, Shop::arrowNode(id));
    if (name.empty() || !loader) {
        engine::log::error("ShopView: no arrow " + std::to_string(id) + " for its bow");
        return;
    }
    loader->init(name, TarvoCore::Core::hardware, EquipType::Arrow);
    loader->LoadAsync(node ? node : &bow, [](engine::GameObject*) {});
}

void ShopView::enableModelView(engine::GameObject* model, int32_t id, EquipType type, SlideState slide) {
    if (!model)
        return;
    // curGo follows only the wanted model, so a late arrival for another page cannot replace the
    // one that pauseCurrent() acts on.
    const bool current = id == curEquipId;
    if (current)
        curGo.reset(model);
    // reInit passes Default after equipping, when the model is already on screen; returning here
    // leaves its pose and animation alone.
    if (slide == SlideState::Default && current)
        return;
    if (gModelView)
        gModelView->setActive(true);
    glm::vec3 scale(1.0f);
    std::string lower = model->name();
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The name is lowercased first, so the spelling in the table does not matter. This one bow is
    // enlarged to 1.3; other models are set back to 1.
    if (type == EquipType::Bow && lower == "bow_5/bow_5")
        scale = glm::vec3(1.3f);
    ModelViewParam* vp = viewParam();
    if (vp && vp->transCamera)
        VexaUtils::AddChild(model, vp->transCamera.get(), true);
    model->transform().localScale(scale);
    model->transform().localRotation(glm::quat(1, 0, 0, 0));
    auto& presentation = model->addIfMissing<ModelPresentation>();
    if (!current) {
        // The player paged on while it loaded: kept, out of view.
        presentation.pauseAnim();
        return;
    }
    engine::Animation* bowAnim = nullptr;
    if (type == EquipType::Bow && id >= kBowWithArrow)
        if (auto* bow = model->get<Bow>())
            bowAnim = bow->animNode();
    presentation.playAnim(slide == SlideState::Right, clipRight, clipLeft, bowAnim);
}

void ShopView::pauseCurrent() {
    if (curGo)
        if (auto* p = curGo->get<ModelPresentation>())
            p->pauseAnim();
}

void ShopView::left() {
    if (curSelectedEquip != EquipType::Bow)
        return;
    // On page 0 the clamp gives the same page, so nothing is redrawn.
    const int page = std::max(bowPage - 1, 0);
    if (page == bowPage)
        return;
    bowPage = page;
    // Must run before showPage, which may point curGo at the next model straight away on a cache
    // hit.
    pauseCurrent();
    showPage(EquipType::Bow, bowPage, SlideState::Left);
}

void ShopView::right() {
    if (curSelectedEquip != EquipType::Bow)
        return;
    // For an empty table last is -1 and is raised to 0, so page 0 stays where it is. If the
    // equipped bow was not in the table, bowPage equals the list size and the minimum brings it
    // back to the last entry.
    const int last = static_cast<int>(BowQueue().value_or(std::vector<int32_t>{}).size()) - 1;
    const int page = std::min(bowPage + 1, std::max(last, 0));
    if (page == bowPage)
        return;
    bowPage = page;
    pauseCurrent();
    showPage(EquipType::Bow, bowPage, SlideState::Right);
}

void ShopView::decide() {
    ParamPlugin* p = parameter();
    if (!p || !mPlayer)
        return;
    switch (p->visionState) {
    case VisionState::CanBuy:
        if (static_cast<int32_t>(mPlayer->curGold()) < p->currency)
            return;
        mPlayer->spendGold(p->currency);
        mPlayer->addNewEquip(p->equipId, p->equipType);
        if (currencyView)
            currencyView->showCurrency(mPlayer);
        mPlayer->switchCurrentEquip(p->equipId, p->equipType);
        reInit(p->equipType, p->equipId, true);
        ZephRecorder::RecordUserBehavior(ZephRecorder::UserBehavior::BuyBow);
        break;
    case VisionState::Own:
        // Equipping comes before reInit, because showPage compares the id with the player's
        // current bow and must already find it equipped.
        mPlayer->switchCurrentEquip(p->equipId, p->equipType);
        reInit(p->equipType, p->equipId, false);
        break;
    default:
        break;
    }
}

// Finds the page again from the id and redraws it. With restartAnim the model slides in anew from
// the right; without it only the buttons and state change for a model already shown.
void ShopView::reInit(EquipType type, int32_t id, bool restartAnim) {
    if (restartAnim)
        pauseCurrent();
    curSelectedEquip = type;
    int* page = pageOf(type);
    if (!page)
        return;
    *page = foundId(equipQueue(type).value_or(std::vector<int32_t>{}), id);
    showPage(type, *page, restartAnim ? SlideState::Right : SlideState::Default);
}

void ShopView::back() {
    // The panel is deactivated at the end of this method, so a second call while it is hidden does
    // not run onQuit again.
    if (!gameObject().activeInHierarchy())
        return;
    // Runs before onQuit, so the callback finds the slots of changed kinds already emptied. Arrows
    // are not compared.
    if (mPlayer && _backup) {
        if (mPlayer->curBow() != _backup->cur_bow)
            updateStaticCache(EquipType::Bow);
        if (mPlayer->curArm() != _backup->cur_arm)
            updateStaticCache(EquipType::Arm);
        if (mPlayer->curCrossHair() != _backup->cur_cross_hair)
            updateStaticCache(EquipType::Crosshair);
    }
    pauseCurrent();
    if (onQuit && mPlayer)
        onQuit(*mPlayer);
    if (cacheGo)
        cacheGo->Clear();
    curGo.reset(nullptr);
    if (gModelView)
        gModelView->setActive(false);
    gameObject().setActive(false);
    _backup.reset();
}

// Destroys the kept object of one kind and empties its static slot, so no stale reference stays
// behind. Arrow and unknown kinds return without touching anything.
void ShopView::updateStaticCache(EquipType type) {
    using Kept = ::StaticObjectManager;
    engine::Ref<engine::GameObject>* slot = nullptr;
    switch (type) {
    case EquipType::Arm:
        slot = &Kept::goArm;
        break;
    case EquipType::Crosshair:
        slot = &Kept::goCrossHair;
        break;
    case EquipType::Bow:
        slot = &Kept::goBow;
        if (*slot) {
            // The arrows on the bow are the arrow pool's: they stay.
            std::vector<engine::GameObject*> arrows;
            // The arrows are gathered into a list first, so detaching them does not alter the
            // hierarchy during the search. Their scale is set to 1 because it was relative to the
            // bow.
            VexaUtils::FindChilds(slot->get(), "Arrow", arrows);
            for (engine::GameObject* a : arrows) {
                a->setParent(nullptr);
                a->transform().localScale(glm::vec3(1.0f));
            }
        }
        break;
    default:
        return;
    }
    if (engine::GameObject* go = slot->get())
        engine::GameObject::destroy(go);
    slot->reset(nullptr);
}

// The strings are the archive's field keys, so renaming one breaks the link to stored data. A
// field added here also belongs in the copy constructor.
void ShopView::serialize(engine::FieldArchive& ar) {
    ar("currencyView", currencyView)("btnLeft", btnLeft)("btnRight", btnRight)("btnDecision", btnDecision)(
        "btnBack", btnBack)("goCardPieces", goCardPieces)("txtCurrentPieces", txtCurrentPieces)(
        "txtTotalPieces", txtTotalPieces)("gModelView", gModelView)("clipLeft", clipLeft)("clipRight",
                                                                                          clipRight);
}
