/*
 * Runs the life of a pooled effect: enabling it starts the lifetime wait, and SwitchOffLater
 * replaces that wait with the shorter or longer linger. Either wait ends by deactivating the
 * object.
 */
#include "units/BattleEffect.h"

#include "platform/Fields.h"
#include "platform/scene/ParticleEmitter.h"

void BattleEffect::Describe(engine::Fields& f) {
    f.number("lifetime", lifetime, {0, 600});
    f.number("lingerTime", lingerTime, {0, 60});
    f.flag("canFollow", canFollow);
    f.reference("followed", followed);
}

void BattleEffect::OnEnable() {
    // Forgets the object followed in an earlier life, so Follow must be called after enabling.
    followed = nullptr;
    if (lifetime > 0) pending = StartRoutine(SwitchOffAfter(lifetime));
}

void BattleEffect::LateUpdate() {
    // When the followed object goes inactive, the effect stays at its last place.
    if (followed && followed->activeInHierarchy()) transform().SetPosition(followed->transform().position());
}

bool BattleEffect::Follow(const engine::GameObject* target) {
    if (!canFollow) return false;
    followed = target;
    return true;
}

void BattleEffect::SwitchOffLater() {
    // Without this, the older wait could cut the linger short.
    StopRoutine(pending);
    pending = StartRoutine(SwitchOffAfter(lingerTime));
}

void BattleEffect::SetEmission(bool on) {
    std::vector<engine::ParticleEmitter*> emitters = gameObject().GetComponents<engine::ParticleEmitter>();
    if (!gameObject().Children().empty()) {
        for (engine::ParticleEmitter* child : gameObject().Children().front()->GetComponents<engine::ParticleEmitter>())
            emitters.push_back(child);
    }
    for (engine::ParticleEmitter* emitter : emitters) {
        if (on) emitter->Play();
        else emitter->Stop();
    }
}

engine::Routine BattleEffect::SwitchOffAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject().SetActive(false);
}
