#include "app/core/LoadingScreen.h"

#include "platform/Engine.h"

engine::Routine LoadingScreen::LoadLevel(std::string levelName, bool /*shouldShowLoadingImage*/,
                                         float /*minimumLoadingTime*/) {
    engine::Engine& engine = engine::Engine::Current();
    auto load = engine.scenes().LoadAsync(levelName);
    if (!load) co_return;
    engine::Time::SetTimeScale(1);
    co_return;
}
