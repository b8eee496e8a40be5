/*
 * Instantiates the snow template under the main camera and tags it; each call makes another one,
 * and the caller gets the object to manage.
 */
#include "campaign/Snowfall.h"

#include "battle/Game.h"
#include "battle/TemplateReader.h"
#include "platform/Engine.h"
#include "platform/scene/CameraComponent.h"

engine::GameObject* Snowfall::Show() {
    Game* game = Game::instance;
    if (!game || !game->mainCamera) return nullptr;
    engine::GameObject& snow =
        engine::Engine::Current().world().Instantiate(*TemplateReader::Load(RESOURCE), &game->mainCamera->gameObject());
    snow.tag = "Snow";
    return &snow;
}
