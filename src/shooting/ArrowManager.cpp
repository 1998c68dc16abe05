/*
 * Runs the pool through a chain of callbacks: the constructor starts the scar load, its arrival
 * starts the model load, and the arriving model is copied into inactive arrows before the waiting
 * request is answered. Both load callbacks reach the pool through a weak handle, so a pool dropped
 * in the meantime is not touched. Free arrows sit in container and move to used when handed out.
 * preloadDone says that the first load has ended, with or without arrows, while loading_ also
 * covers refills.
 */
#include "src/shooting/ArrowManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "src/core/Utils.h"
#include "src/core/VexaUtils.h"
#include "src/shooting/ArrowObject.h"
#include "src/shooting/ArrowScar.h"

namespace {
std::unique_ptr<ArrowManager>& instance() {
    static std::unique_ptr<ArrowManager> pool;
    return pool;
}
ArrowManager::Factory& madeBy() {
    static ArrowManager::Factory f;
    return f;
}
} // namespace

// An ArrowCount of 12 makes totalArrowCount 13. Members are initialised before the body runs, so
// self_ already exists when the callback takes its weak handle.
ArrowManager::ArrowManager(std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> arrowCfg, int32_t ArrowCount)
    : totalArrowCount(ArrowCount + 1), arrowCfg_(std::move(arrowCfg)) {
    ArrowGroup = &engine::GameObject::create("ArrowGroup");
    initLoader();
    loading_ = true;
    std::weak_ptr<ArrowManager*> pool = self_;
    _loader.loadScar([pool](std::shared_ptr<engine::Template> obj) {
        if (auto alive = pool.lock())
            (*alive)->ScarLoaded(std::move(obj));
    });
}

ArrowManager* ArrowManager::getInstance(std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> arrowCfg,
                                        int32_t ArrowCount) {
    if (!instance())
        instance() = madeBy() ? madeBy()(std::move(arrowCfg), ArrowCount)
                              : std::make_unique<ArrowManager>(std::move(arrowCfg), ArrowCount);
    return instance().get();
}

ArrowManager* ArrowManager::current() {
    return instance().get();
}

void ArrowManager::clearInstance() {
    instance().reset();
}

void ArrowManager::factory(Factory f) {
    madeBy() = std::move(f);
}

void ArrowManager::initLoader() {
    const std::string r = arrowCfg_ ? arrowCfg_->ResourceName.value_or("") : "";
    _loader.init(r + "/" + r, nullptr, Tarvo::EquipType::Arrow);
}

// A missing scar does not stop the chain: the model load starts either way, and makeOne then
// leaves arrow.scar unset.
void ArrowManager::ScarLoaded(std::shared_ptr<engine::Template> obj) {
    ScarObj = std::move(obj);
    if (!ScarObj)
        engine::log::error("ArrowManager: no scar template at \"" + _loader.ScarAbPath +
                           "\"; the arrows have no scars");
    loadModel();
}

void ArrowManager::loadModel() {
    loading_ = true;
    if (!arrowCfg_ || VexaUtils::isNullOrEmprty(arrowCfg_->ResourceName.value_or(""))) {
        engine::log::error("ArrowManager: the arrow row " + std::to_string(arrowCfg_ ? arrowCfg_->ID : 0) +
                           " names no model to load");
        loading_ = false;
        failRequest();
        return;
    }
    std::weak_ptr<ArrowManager*> pool = self_;
    _loader.LoadTemplate([pool](std::shared_ptr<engine::Template> obj) {
        if (auto alive = pool.lock())
            (*alive)->ArrowLoaded(std::move(obj));
    });
}

void ArrowManager::failRequest() {
    // The request is answered, not kept: a later request starts a new load.
    preloadDone = true;
    // Called through a copy, because the callback may call getArrow again, which assigns
    // getOneArrow and would otherwise replace the function while it runs.
    ArrowRequest waiting = getOneArrow;
    Tarvo::Util::Utils::SafeInvoke(waiting, static_cast<ArrowObject*>(nullptr));
}

void ArrowManager::ArrowLoaded(std::shared_ptr<engine::Template> obj) {
    loading_ = false;
    if (!obj) {
        engine::log::error("ArrowManager: the arrow model \"" + _loader.prefabPath() + "\" did not load");
        failRequest();
        return;
    }
    for (int32_t i = 0; i < totalArrowCount; ++i)
        makeOne(*obj);
    // Set before the call below, so that a getArrow made from inside the callback takes a free
    // arrow instead of being queued.
    preloadDone = true;
    safeCall(getOneArrow);
}

void ArrowManager::makeOne(const engine::Template& model) {
    engine::GameObject& shape = model.instantiate();
    _loader.applyMaterial(shape);
    shape.name("ArrowObj");

    engine::GameObject& box = engine::GameObject::create("Arrow");
    box.transform().localPosition(engine::vec3(1.0f, 0.0f, 0.0f));
    ArrowObject& arrow = makeArrow(box);

    VexaUtils::AddChild(&shape, &box);
    VexaUtils::AddChild(&box, ArrowGroup.get());

    const Tarvo::Protobuf::ProArrowCfg& cfg = *arrowCfg_;
    arrow.m_transHeader = VexaUtils::FindChild(&shape, cfg.HeadNodeName.value_or(""));
    arrow.m_transHeaderTail = VexaUtils::FindChild(&shape, cfg.HeadTailName.value_or(""));
    arrow.m_aniShape = shape.findInChildren<engine::Animation>(true);
    arrow.m_objShape = &shape;
    // Gravity and the mesh collider stay off while the arrow waits and flies;
    // ArrowObject::tryPhysicalCollision turns them on for a bounce.
    if (auto* body = shape.get<engine::Rigidbody>())
        body->useGravity(false);
    arrow.m_rigid = shape.get<engine::Rigidbody>();
    if (auto* mc = shape.findInChildren<engine::MeshCollider>(true))
        mc->enabled(false);
    arrow.m_mcollider = shape.findInChildren<engine::MeshCollider>(true);

    if (ScarObj) {
        engine::GameObject& scarCopy = ScarObj->instantiate();
        arrow.scar = scarCopy.get<ArrowScar>();
    }
    if (arrow.m_transHeader) {
        if (arrow.scar)
            arrow.scar->addParent(&arrow);
        engine::GameObject* center = VexaUtils::FindChild(&shape, cfg.CenterNodeName.value_or(""));
        const engine::vec3 c = center ? center->transform().position() : box.transform().position();
        // The length is twice the distance from centre to head, so a head 0.4 from the centre
        // gives 0.8. Without a centre node the container's own position is used; without a head
        // node the length stays 0.
        arrow.m_fLength = 2.0f * glm::distance(c, arrow.m_transHeader->transform().position());
    }
    box.setActive(false);
    container.emplace_back(&arrow);
}

ArrowObject& ArrowManager::makeArrow(engine::GameObject& box) {
    return box.addIfMissing<ArrowObject>();
}

void ArrowManager::safeCall(const ArrowRequest& call) {
    if (!call)
        return;
    // References that have become empty are skipped, so the request gets a live arrow; with none
    // left it is not called at all.
    while (!container.empty() && !container.front())
        container.pop_front();
    if (container.empty())
        return;
    ArrowObject* arrow = container.front().get();
    container.pop_front();
    used.emplace_back(arrow);
    arrow->gameObject().setActive(true);
    call(arrow);
}

void ArrowManager::getArrow(ArrowRequest one) {
    if (!preloadDone) {
        getOneArrow = std::move(one);
        return;
    }
    // Pruned before the test below, as a queue holding just empty references would look filled,
    // and safeCall would then return without an answer or a refill.
    while (!container.empty() && !container.front())
        container.pop_front();
    if (!container.empty()) {
        safeCall(one);
        return;
    }
    getOneArrow = std::move(one);
    if (loading_)
        return; // the load under way serves the last request
    // The cap applies to refills: a pool of 13 makes 5 more, while a pool of 3 makes 3 again.
    if (totalArrowCount > kRefillCount)
        totalArrowCount = kRefillCount;
    initLoader();
    loadModel();
}

void ArrowManager::SafeClearAll() {
    // Arrows in flight have left the group in setUpFlight, so destroying the group below does not
    // take them along.
    used.clear();
    for (auto& arrow : container)
        if (arrow)
            engine::GameObject::destroy(&arrow->gameObject());
    container.clear();
    if (ArrowGroup)
        engine::GameObject::destroy(ArrowGroup.get());
}

void ArrowManager::ClearAll() {
    for (auto& arrow : used)
        if (arrow)
            engine::GameObject::destroy(&arrow->gameObject());
    used.clear();
    for (auto& arrow : container)
        if (arrow)
            engine::GameObject::destroy(&arrow->gameObject());
    container.clear();
}
