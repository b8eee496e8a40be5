#pragma once
// Named scenes built by code, and the switch between them. A load is asked for, polled once
// per frame by the main loop, and may be held back (allowSceneActivation = false) until the
// caller is ready, as a loading screen needs.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Time.h"

namespace engine {

class World;

class SceneLoad {
public:
    explicit SceneLoad(std::string name) : sceneName(std::move(name)) {}
    float progress() const { return progress_; }
    bool isDone() const { return done; }
    const std::string& scene() const { return sceneName; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string sceneName;
    float progress_ = 0;
    bool done = false;
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;
    // Held-back loads stop here, as an engine's background loader does.
    static constexpr float HELD_PROGRESS = 0.9f;

    SceneManager(World& world, TimeState& time) : world(world), time(time) {}

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders.count(name) > 0; }
    // Starts a load; an unknown scene is logged and gives nullptr. A new load replaces a
    // pending one.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    const std::string& activeScene() const { return active; }
    // Called once per frame by the main loop, after the frame's work.
    void Poll();

private:
    void SwitchTo(SceneLoad& load);

    World& world;
    TimeState& time;
    std::map<std::string, Builder> builders;
    std::shared_ptr<SceneLoad> pending;
    std::string active;
};

}  // namespace engine
