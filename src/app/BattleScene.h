#pragma once
// Builds the battle scene for a level: the two screen edges that bound the field, the HUD and
// touch controller the battle talks to, the tip box and the parent of floating texts, and the
// Game object (with its music source) that loads the level on start.
#include <string>

#include "platform/SceneManager.h"
#include "platform/World.h"

class Game;

class BattleScene {
public:
    static constexpr const char* SCENE_NAME = "Game";
    // The length of the field between the inner sides of the screen edges, until a level's
    // scenery sets its own.
    static constexpr float FIELD_WIDTH = 48;
    static constexpr float EDGE_WIDTH = 1;
    static constexpr float EDGE_HEIGHT = 20;

    static Game& Build(engine::World& world, const std::string& levelName);
    // The scene "Game", which opens the level named by Game::levelToLoad.
    static void Register(engine::SceneManager& scenes);
};
