#pragma once
// Before a campaign battle that does not start by itself: the level's title, description and
// objective on a scroll over the paused field; Start (or Enter) closes it and starts the
// battle. A battle that starts by itself (its script, a restart, the command line) never
// shows it.
#include "platform/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class StartOfGameScroll : public engine::ComponentOf<StartOfGameScroll> {
public:
    static constexpr const char* LAYOUT = "UI/StartOfGameScroll";

    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::Text* objective = nullptr;
    engine::GameObject* screen = nullptr;

    // Under the HUD's canvas `parent`, shown once the level has loaded.
    static StartOfGameScroll& Build(engine::GameObject& parent);

    void Describe(engine::Fields& f) override;
    void Update() override;
    void Load();
    void Close();

private:
    bool isLoaded = false;
};
