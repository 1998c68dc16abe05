#include "src/shooting/ArrowManager.h"

#include "engine/base/Log.h"
#include "src/core/Utils.h"
#include "src/core/VexaUtils.h"
#include "src/shooting/ArrowObject.h"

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

ArrowManager::ArrowManager(std::shared_ptr<Tarvo::Protobuf::ProArrowCfg> arrowCfg, int32_t ArrowCount)
    : arrowCfg_(std::move(arrowCfg)), count_(ArrowCount) {}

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

void ArrowManager::getArrow(ArrowLoaded one) {
    if (!arrowCfg_ || VexaUtils::isNullOrEmprty(arrowCfg_->ResourceName.value_or(""))) {
        engine::log::error("ArrowManager: the arrow row names no resource");
        Tarvo::Util::Utils::SafeInvoke(one, static_cast<ArrowObject*>(nullptr));
        return;
    }
    const std::string r = *arrowCfg_->ResourceName;
    loader_.init(r + "/" + r, nullptr, Tarvo::EquipType::Arrow);
    auto cfg = arrowCfg_;
    std::weak_ptr<ArrowManager*> pool = self_;
    loader_.LoadAsync(nullptr, [pool, cfg, one](engine::GameObject* obj) {
        ArrowObject* arrow = nullptr;
        if (obj) {
            auto alive = pool.lock();
            arrow = alive ? &(*alive)->makeArrow(*obj) : &obj->addIfMissing<ArrowObject>();
            arrow->m_transHeader = VexaUtils::FindChild(obj, cfg->HeadNodeName.value_or(""));
            if (alive)
                (*alive)->used_.emplace_back(obj);
        }
        Tarvo::Util::Utils::SafeInvoke(one, arrow);
    });
}

ArrowObject& ArrowManager::makeArrow(engine::GameObject& model) {
    return model.addIfMissing<ArrowObject>();
}

void ArrowManager::ClearAll() {
    for (auto& arrow : used_)
        if (arrow)
            engine::GameObject::destroy(arrow.get());
    used_.clear();
}
