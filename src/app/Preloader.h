#pragma once
// The splash over the main menu's first showing in a run: when it starts it hides the objects
// of its list, and after SECONDS of real time it removes itself, uncovering the menu. Later
// visits to the menu in the same run have no splash.
#include <vector>

#include "platform/Component.h"

namespace engine {
class GameObject;
}

class Preloader : public engine::ComponentOf<Preloader> {
public:
    static constexpr float SECONDS = 2;

    std::vector<engine::GameObject*> stuffToSetInactive;

    // Makes `splash` the preloader on the run's first call; removes it on later ones.
    static Preloader* Cover(engine::GameObject& splash, std::vector<engine::GameObject*> hidden);
    // The next Cover shows the splash again (a new run in tests).
    static void Forget();

    void Describe(engine::Fields& f) override;
    void Start() override;

private:
    engine::Routine RemoveLater();
    static bool hasShown;
};
