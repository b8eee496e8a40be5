#pragma once
// The map of a finished campaign: one button per map point to replay any level. The choice
// is stored at once, so the flag's play button starts the level chosen even after a restart.
#include "platform/Component.h"

namespace engine {
class GameObject;
}

class CampaignFinishedMap : public engine::ComponentOf<CampaignFinishedMap> {
public:
    engine::GameObject* buttonTemplate = nullptr;
    engine::GameObject* mapPoints = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;
    static void SelectLevel(int levelIndex);
};
