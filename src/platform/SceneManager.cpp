#include "platform/SceneManager.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) { builders[name] = std::move(builder); }

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    if (!Has(name)) {
        Log::Write("[ERROR][Scene] There is no scene named '" + name + "'");
        return nullptr;
    }
    pending = std::make_shared<SceneLoad>(name);
    return pending;
}

void SceneManager::Poll() {
    if (!pending) return;
    // The first poll stands for the background work; the switch comes on a later frame, so a
    // loading screen always gets to show itself.
    if (pending->progress_ < HELD_PROGRESS) {
        pending->progress_ = HELD_PROGRESS;
        return;
    }
    if (!pending->allowSceneActivation) return;
    std::shared_ptr<SceneLoad> load = std::move(pending);
    SwitchTo(*load);
}

void SceneManager::SwitchTo(SceneLoad& load) {
    world.ClearScene();
    time.sceneLoadTime = time.time;
    active = load.sceneName;
    builders.at(load.sceneName)(world);
    load.progress_ = 1;
    load.done = true;
}

}  // namespace engine
