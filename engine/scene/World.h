#pragma once
// The world of one run: the open scenes and their objects, the clocks, the
// application, the random source, the component registry, the layer names and
// the frame loop. Creating a World makes it the current one (what the static
// helpers of GameObject use) until it is destroyed; the previous one becomes
// current again. Main thread only.
//
//   engine::World world;                   // current from here on
//   world.scenes().add("Splash", buildSplash);
//   world.scenes().load("Splash");
//   while (!world.application().quitRequested()) world.step();
//   world.shutdown();                      // quit hooks, then destroyed hooks

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Random.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"

namespace engine {

class Scene;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; current() aborts with a log line when there is none.
    static World& current();
    static World* currentOrNull();
    // True on the thread that made the current world (the frame loop's thread).
    static bool onMainThread();

    Time& time() { return time_; }
    Application& application() { return application_; }
    Random& random() { return random_; }
    Layers& layers() { return layers_; }
    ComponentRegistry& components() { return registry_; }
    SceneManager& scenes() { return *scenes_; }
    FrameLoop& loop() { return loop_; }
    // Resolves asset paths for templates and scenes built from JSON (set by engine/assets).
    void assetResolver(AssetResolver r) { resolver_ = std::move(r); }
    const AssetResolver* assetResolver() const { return resolver_ ? &resolver_ : nullptr; }

    // One frame (see FrameLoop.h).
    void step() { loop_.step(); }
    // The application's quit hooks and event, then the destroyed hooks of
    // every object; the world is empty afterwards. Runs once; the destructor
    // calls it when it was not called.
    void shutdown();

    // Advances the request once a frame (routine stage) until it is done.
    void track(std::shared_ptr<AsyncRequest> request);

    // --- objects (GameObject's statics forward here) ---
    GameObject& create(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, GameObject* parent, bool keepLocal);
    GameObject& instantiate(const GameObject& original, const vec3& position, const quat& rotation,
                            GameObject* parent);
    GameObject& instantiate(const GameObject& original, Scene& scene);
    // Copies the children of `content` as the roots of `scene` (names kept,
    // references between roots remapped). `beforeHooks` runs once every
    // object of the scene exists, before the first created hook: a scene's
    // own settings (its sun, its sky) are in place when its components start.
    void buildScene(const GameObject& content, Scene& scene, const std::function<void()>& beforeHooks);
    void destroy(GameObject* obj, float delay = 0.0f);
    void destroyImmediate(GameObject* obj);
    void destroy(Component* c);
    void destroyImmediate(Component* c);
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    GameObject* findByName(std::string_view name) const;
    GameObject* findByPath(std::string_view path) const;
    std::vector<GameObject*> allObjects(bool includeInactive) const;

    // --- for the frame loop and the object model ---
    void runStartHooks();
    void runUpdateHooks();
    void runPhysicsStepHooks();
    void runAfterUpdateHooks();
    void runDelayedCalls();
    void runRoutines();
    void advanceRequests();
    void endOfFrame();
    void raisePause(bool paused);
    void raiseQuit();

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class Template;
    friend class SceneManager;
    friend struct detail::RoutineState;

    struct DelayedCall {
        Ref<Component> target;
        std::string name;
        double due;
        std::int64_t frame; // the frame it was scheduled in
        std::uint64_t seq;
        std::function<void()> action; // empty: the bound method `name`
        bool done = false;            // ran or cancelled; erased after the pass
    };
    struct DelayedDestroy {
        Ref<GameObject> target;
        double due;
    };

    // Lifecycle plumbing used by GameObject and Component.
    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    void activateTree(GameObject& root);
    void deactivateTree(GameObject& root);
    void componentEnabledChanged(Component& c);
    void destroyNow(GameObject& obj);
    void destroyNow(Component& c);
    void runDestroyHooks(GameObject& obj);
    std::unique_ptr<GameObject> detach(GameObject& obj);
    void attachRoot(std::unique_ptr<GameObject> obj, Scene& scene);
    void addCall(DelayedCall call);
    void cancelCalls(const Component& c, std::string_view name, bool all);
    bool hasCall(const Component& c, std::string_view name) const;
    void addRoutine(const std::shared_ptr<detail::RoutineState>& r);
    std::unique_ptr<GameObject> cloneTree(const GameObject& original, FieldArchive::RemapTable& table,
                                          bool prototype);
    void finishInstantiate(GameObject& copy, const FieldArchive::RemapTable& table);

    // Counts running hooks; releasing the graveyard waits until none runs.
    class HookScope {
    public:
        explicit HookScope(World& w) : w_(w) { ++w_.hookDepth_; }
        ~HookScope();
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;

    private:
        World& w_;
    };
    void flushGraveyard();
    void compactLive();
    GameObject& instantiateImpl(const GameObject& original, GameObject* parent, Scene* scene, bool addSuffix,
                                const vec3* position, const quat* rotation);
    void awaken(Component& c);
    // Copies the children of `content` as the roots of `scene`: every object
    // of the scene exists, with references between roots remapped, before
    // the first created hook runs.
    void instantiateScene(const GameObject& content, Scene& scene,
                          const std::function<void()>& beforeHooks = {});
    void collectTree(GameObject& root, std::vector<GameObject*>& out, bool activeOnly);

    static World* current_;
    World* previous_ = nullptr;

    Time time_;
    Application application_{*this};
    Random random_;
    Layers layers_;
    ComponentRegistry registry_;
    AssetResolver resolver_;
    std::unique_ptr<SceneManager> scenes_;
    std::thread::id thread_;
    FrameLoop loop_{*this};

    std::vector<Component*> live_; // creation order; nulled on removal, compacted between passes
    std::size_t deadLive_ = 0;     // nulled entries in live_
    std::vector<Ref<Component>> pendingStart_;
    std::vector<DelayedCall> calls_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<std::weak_ptr<detail::RoutineState>> routines_;
    std::vector<std::shared_ptr<AsyncRequest>> requests_;
    // Objects destroyed while a hook ran: their handles are retired, their
    // memory is released once no hook is running any more.
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::uint64_t nextCallSeq_ = 0;
    int hookDepth_ = 0;
    bool shutDown_ = false;
};

} // namespace engine
