#include "app/BuiltinScenes.h"

#include "app/Application.h"
#include "app/BattleScene.h"
#include "app/MenuScenes.h"
#include "app/SandboxScene.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace {

// Drifts about on the fixed clock so a bare headless run exercises the loop end to end.
class Drifter : public engine::ComponentOf<Drifter> {
public:
    void FixedUpdate() override {
        engine::Vec3& p = transform().localPosition;
        p.x += (engine::Random::Value() - 0.5f) * engine::Time::deltaTime();
        p.y += (engine::Random::Value() - 0.5f) * engine::Time::deltaTime();
    }
};

}  // namespace

void BuiltinScenes::Register(engine::SceneManager& scenes) {
    scenes.Register(Application::EMPTY_SCENE, [](engine::World& world) {
        for (int i = 0; i < 8; ++i) world.Create("Drifter" + std::to_string(i)).AddComponent<Drifter>();
    });
    scenes.Register(SandboxScene::NAME, SandboxScene::Build);
    MenuScenes::Register(scenes);
    BattleScene::Register(scenes);
}
