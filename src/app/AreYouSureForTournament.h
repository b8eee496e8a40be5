#pragma once
// The play menu's question before the tournament: Continue opens the scene "Tournament",
// Cancel (or Escape) closes the question.
#include <string_view>

#include "platform/Component.h"

namespace engine {
class GameObject;
}

class AreYouSureForTournament : public engine::ComponentOf<AreYouSureForTournament> {
public:
    engine::GameObject* dim = nullptr;

    // The panel "AreYouSure" of the screen, wired and hidden.
    static AreYouSureForTournament& Build(engine::GameObject& screen, std::string_view layout);

    void Describe(engine::Fields& f) override;
    void Show();
    void Hide();
    void ContinueToTournament();
};
