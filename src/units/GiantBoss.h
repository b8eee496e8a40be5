#pragma once
// The boss of the finale: a giant whose body stays on the field when it is beaten. Its death
// schedules no removal and raises no kill notice: the finale's script takes over from there.
#include "units/Giant.h"

class GiantBoss : public engine::ComponentOf<GiantBoss, Giant> {
public:
    void Update() override;
    void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;

private:
    void PlayBossDeath(bool isHeadShot, int dir);
};
