#include "battle/Mine.h"

#include <memory>

#include "battle/Game.h"

const engine::GameObject& Mine::Template() {
    static const std::unique_ptr<engine::GameObject> original = [] {
        auto object = engine::GameObject::CreateTemplate("Mine");
        object->AddComponent<Mine>();
        return object;
    }();
    return *original;
}

void Mine::Start() {
    engine::Transform& t = transform();
    Game::SetRenderLayer(gameObject(), t.position().y);
    const float scale = Game::BattlefieldScale(t.position().y);
    t.localScale = {scale, scale, 1};
}
