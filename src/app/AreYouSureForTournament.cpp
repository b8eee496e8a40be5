/*
 * Wires a confirmation panel that the screen must already contain: Build attaches the component
 * and connects its buttons and keys, after which clicks drive it through ContinueToTournament and
 * Hide.
 */
#include "app/AreYouSureForTournament.h"

#include "app/core/LoadingScreen.h"
#include "app/core/MenuKeys.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"

AreYouSureForTournament& AreYouSureForTournament::Build(engine::GameObject& screen, std::string_view layout) {
    engine::GameObject& panel = *screen.FindChild("AreYouSure");
    auto& question = panel.AddComponent<AreYouSureForTournament>();
    question.dim = screen.FindChild("Dim");
    auto& go = engine::UiLayout::Part<engine::Button>(panel, "Continue", layout);
    auto& cancel = engine::UiLayout::Part<engine::Button>(panel, "Cancel", layout);
    // Both lambdas run after Build has returned; they refer to the component itself, so it must
    // live as long as the buttons can be clicked.
    go.onClick.AddListener([&question] { question.ContinueToTournament(); });
    cancel.onClick.AddListener([&question] { question.Hide(); });
    auto& keys = panel.AddComponent<MenuKeys>();
    keys.back = &cancel;
    keys.defaultButton = &go;
    return question;
}

void AreYouSureForTournament::Describe(engine::Fields& f) { f.reference("dim", dim); }

void AreYouSureForTournament::Show() {
    // The dim is switched separately from the panel and may be null, so Show and Hide must stay
    // paired.
    if (dim) dim->SetActive(true);
    gameObject().SetActive(true);
}

void AreYouSureForTournament::Hide() {
    gameObject().SetActive(false);
    if (dim) dim->SetActive(false);
}

void AreYouSureForTournament::ContinueToTournament() { LoadingScreen::Open(*this, "Tournament"); }
