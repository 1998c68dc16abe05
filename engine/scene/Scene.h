#pragma once
// An open scene: a name and its root objects (in order). Objects kept across
// loads live in a scene of their own, named "KeptAcrossLoads".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
public:
    Scene(World& world, std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Unique per opened scene in a run.
    int handle() const { return handle_; }
    World& world() const { return *world_; }

    std::vector<GameObject*> roots() const;
    std::size_t rootCount() const { return roots_.size(); }
    // The root object of that name (inactive included), or nullptr.
    GameObject* findRoot(std::string_view name) const;
    // Depth-first over the scene's objects (inactive included), or nullptr.
    GameObject* find(std::string_view name) const;

private:
    friend class World;
    friend class GameObject;
    friend class SceneManager;

    World* world_;
    std::string name_;
    int handle_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
