#pragma once
// A pooled visual effect (blood, a fire trail, a shockwave): it switches itself off a while
// after it is taken, or when told to, which puts it back into its pool. It can follow a
// moving object, and its particle emitters (on it and on its first child) start and stop
// together.
#include "platform/Component.h"
#include "platform/GameObject.h"

class BattleEffect : public engine::ComponentOf<BattleEffect> {
public:
    // Seconds after being taken until it switches itself off; 0 keeps it until told.
    float lifetime = 0;
    // Seconds it lingers after SwitchOffLater, so particles already out can fade.
    float lingerTime = 1;
    // It may follow an object instead of staying where it was put.
    bool canFollow = false;

    void Describe(engine::Fields& f) override;

    void OnEnable() override;
    void LateUpdate() override;

    // Keeps the effect at the object's place until it switches off; false when it cannot follow.
    bool Follow(const engine::GameObject* followed);
    void SwitchOffLater();
    void SetEmission(bool on);

private:
    engine::Routine SwitchOffAfter(float seconds);

    const engine::GameObject* followed = nullptr;
    engine::RoutineHandle pending{};
};
