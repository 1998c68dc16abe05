#pragma once
// Scenes by name. Content registers how to build each scene (a builder
// function or a Template whose root's children become the scene's roots);
// loads are single (every object not kept across loads is destroyed, with its
// destroyed hooks, before the new scene's objects are created; the new scene
// becomes the active one) or additive (added next to the open scenes).
//
// load() is synchronous: called outside a frame it completes at once; called
// inside a frame it completes at the end of that frame (so the caller is not
// destroyed under its own feet). loadAsync() returns a request whose progress
// grows every frame; it completes at the end of a later frame. Completing a
// load raises `sceneLoaded` after the new objects' created hooks ran.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/AsyncRequest.h"

namespace engine {

class Scene;
class Template;
class World;

enum class LoadMode { Single, Additive };

class SceneLoadRequest : public AsyncRequest {
public:
    SceneLoadRequest(std::string name, LoadMode mode) : name_(std::move(name)), mode_(mode) {}
    const std::string& sceneName() const { return name_; }
    LoadMode mode() const { return mode_; }
    // The loaded scene once done (nullptr before, or when it was unloaded since).
    Scene* scene() const;

private:
    friend class SceneManager;
    void loadProgress(float p) { setProgress(p); }
    void complete() { finish(); }
    std::string name_;
    LoadMode mode_;
    int sceneHandle_ = 0;
    int framesWaited_ = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr std::string_view keptSceneName = "KeptAcrossLoads";

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registers (or replaces) how to build scene `name`. GameObject::create
    // inside a builder puts objects into the scene being built.
    void add(std::string name, Builder builder);
    void add(std::string name, std::shared_ptr<Template> content);
    bool contains(std::string_view name) const;

    // False (error log) for an unregistered name; nothing changes then.
    bool load(std::string_view name, LoadMode mode = LoadMode::Single);
    // nullptr (error log) for an unregistered name.
    std::shared_ptr<SceneLoadRequest> loadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    // Unloads an open scene (destroying its objects) at the end of the frame,
    // at once outside a frame. False when no open scene has that name.
    bool unload(std::string_view name);

    // The scene new objects go to (nullptr before the first load).
    Scene* activeScene() const { return active_; }
    // "" before the first load.
    const std::string& activeSceneName() const;
    bool setActiveScene(Scene* scene);
    // The first open scene of that name.
    Scene* find(std::string_view name) const;
    Scene* findByHandle(int handle) const;
    // The open scenes in load order, without the kept-across-loads scene.
    std::vector<Scene*> openScenes() const;
    // Every scene holding objects: the open ones, then the kept one.
    std::vector<Scene*> allScenes() const;
    Scene& keptScene();

    Event<Scene&, LoadMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    // --- for the World and the frame loop ---
    // The scene GameObject::create targets: the one being built, else the
    // active one (an untitled scene is opened when there is none).
    Scene& targetScene();
    // Advances async loads (routine stage).
    void advance();
    // Applies the loads and unloads due this frame (end of frame).
    void applyPending();
    // Removes every scene and object (shutdown).
    void clear();

private:
    struct Pending {
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneLoadRequest> request; // null for a sync load
    };
    Scene& open(const std::string& name);
    void complete(const Pending& p);
    void destroyScene(Scene& s);

    World* world_;
    std::vector<std::pair<std::string, Builder>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
    std::vector<std::string> pendingUnloads_;
    int nextHandle_ = 1;
};

} // namespace engine
