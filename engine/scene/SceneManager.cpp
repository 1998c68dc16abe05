/*
 * Opens, fills and destroys scenes by registered name. Requests made inside a frame are queued and
 * applied by applyPending(), while a plain load() or unload() outside a frame acts at once; both
 * ways end in complete() or destroyScene(). While a builder runs, building_ directs new objects to
 * its scene through targetScene(), and otherwise they go to the active one. Scenes are identified
 * over time by handles that are never reused, since a pointer may outlive its scene.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {

Scene* SceneLoadRequest::scene() const {
    World* w = World::currentOrNull();
    // Handles start at 1, so 0 stands for no scene. Looking the handle up each time gives nullptr
    // once the scene was unloaded, even if another of the same name is open.
    return w && sceneHandle_ ? w->scenes().findByHandle(sceneHandle_) : nullptr;
}

SceneManager::SceneManager(World& world) : world_(&world) {}

SceneManager::~SceneManager() = default;

void SceneManager::add(std::string name, Builder builder) {
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(builder));
}

void SceneManager::add(std::string name, std::shared_ptr<Template> content) {
    // The captured pointer keeps the template alive for as long as the scene stays registered.
    add(std::move(name), [content](Scene& scene) {
        if (!content)
            return;
        scene.world().instantiateScene(content->root(), scene);
    });
}

bool SceneManager::contains(std::string_view name) const {
    for (const auto& [n, b] : builders_)
        if (n == name)
            return true;
    return false;
}

bool SceneManager::load(std::string_view name, LoadMode mode) {
    if (!contains(name)) {
        log::error("load: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    // Only the name is queued; complete() looks the builder up later, so a replacement registered
    // in between is the one used.
    Pending p{std::string(name), mode, nullptr};
    if (world_->loop().inFrame())
        pending_.push_back(std::move(p));
    else
        complete(p);
    return true;
}

std::shared_ptr<SceneLoadRequest> SceneManager::loadAsync(std::string_view name, LoadMode mode) {
    if (!contains(name)) {
        log::error("loadAsync: no scene named \"" + std::string(name) + "\"");
        return nullptr;
    }
    auto request = std::make_shared<SceneLoadRequest>(std::string(name), mode);
    pending_.push_back({std::string(name), mode, request});
    return request;
}

bool SceneManager::unload(std::string_view name) {
    if (!find(name))
        return false;
    if (world_->loop().inFrame()) {
        pendingUnloads_.emplace_back(name);
    } else if (Scene* s = find(name)) {
        destroyScene(*s);
    }
    return true;
}

const std::string& SceneManager::activeSceneName() const {
    static const std::string none;
    return active_ ? active_->name() : none;
}

bool SceneManager::setActiveScene(Scene* scene) {
    // Only an open scene can become active: nullptr and the kept scene are not in this list and
    // give false.
    for (auto& s : scenes_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::find(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

Scene* SceneManager::findByHandle(int handle) const {
    for (const auto& s : scenes_)
        if (s->handle() == handle)
            return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::openScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

std::vector<Scene*> SceneManager::allScenes() const {
    std::vector<Scene*> out = openScenes();
    if (kept_)
        out.push_back(kept_.get());
    return out;
}

Scene& SceneManager::keptScene() {
    if (!kept_)
        kept_ = std::make_unique<Scene>(*world_, std::string(keptSceneName), nextHandle_++);
    return *kept_;
}

Scene& SceneManager::targetScene() {
    if (building_)
        return *building_;
    if (!active_)
        active_ = &open("Untitled");
    return *active_;
}

Scene& SceneManager::open(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(*world_, name, nextHandle_++));
    return *scenes_.back();
}

void SceneManager::destroyScene(Scene& s) {
    // roots() returns a copy, so destroying objects can change the scene's own list without
    // upsetting this loop.
    for (GameObject* r : s.roots())
        world_->destroyNow(*r);
    // Listeners get the scene emptied of those roots but still alive; after the erase below, the
    // reference is dead.
    sceneUnloaded(s);
    if (active_ == &s)
        active_ = nullptr;
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& x) { return x.get() == &s; });
    if (!active_ && !scenes_.empty())
        active_ = scenes_.front().get();
}

void SceneManager::complete(const Pending& p) {
    // The builder is copied because running it may register scenes, which can reallocate or
    // replace the stored one.
    Builder builder;
    for (const auto& [n, b] : builders_)
        if (n == p.name)
            builder = b;
    if (p.mode == LoadMode::Single) {
        // Everything not kept goes first, so its destroyed hooks never meet the new scene.
        while (!scenes_.empty())
            destroyScene(*scenes_.front());
        active_ = nullptr;
    }
    Scene& scene = open(p.name);
    if (p.mode == LoadMode::Single || !active_)
        active_ = &scene;
    // A builder may itself load a scene outside a frame, so the outer target is saved and put
    // back.
    Scene* previous = building_;
    building_ = &scene;
    if (builder)
        builder(scene);
    building_ = previous;
    // Read before the event, because a listener may unload the scene and leave the reference
    // dangling. The request then records 0 and still completes.
    const int handle = scene.handle();
    sceneLoaded(scene, p.mode);
    if (p.request) {
        p.request->sceneHandle_ = findByHandle(handle) ? handle : 0;
        p.request->complete();
    }
}

void SceneManager::advance() {
    // The first pass marks an async load ready for applyPending() and reports 0.9 progress; later
    // passes only count.
    for (auto& p : pending_)
        if (p.request && p.request->framesWaited_++ == 0)
            p.request->loadProgress(0.9f);
}

void SceneManager::applyPending() {
    // Unloads go before loads, so unloading and loading the same name in one frame leaves the new
    // scene open.
    auto unloads = std::move(pendingUnloads_);
    for (const auto& name : unloads)
        if (Scene* s = find(name))
            destroyScene(*s);
    // In request order; an async load not yet ready holds back the later ones.
    while (!pending_.empty()) {
        // Copied and removed before completing, since hooks and builders may add to the queue.
        // With an unready async A ahead of a plain B, B waits as well.
        Pending p = pending_.front();
        if (p.request && p.request->framesWaited_ == 0)
            break;
        pending_.erase(pending_.begin());
        complete(p);
    }
}

void SceneManager::clear() {
    // Dropped requests are never completed, so their scene() stays nullptr.
    pending_.clear();
    pendingUnloads_.clear();
    while (!scenes_.empty())
        destroyScene(*scenes_.front());
    if (kept_) {
        for (GameObject* r : kept_->roots())
            world_->destroyNow(*r);
        kept_.reset();
    }
    active_ = nullptr;
}

} // namespace engine
