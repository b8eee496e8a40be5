/*
 * Once the campaign is finished, puts a level button at each map point and saves the level that is
 * clicked; otherwise it hides itself.
 */
#include "campaign/CampaignFinishedMap.h"

#include <algorithm>

#include "campaign/core/CampaignData.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

void CampaignFinishedMap::Describe(engine::Fields& f) {
    f.reference("buttonTemplate", buttonTemplate);
    f.reference("mapPoints", mapPoints);
}

void CampaignFinishedMap::Start() {
    CampaignData::Load();
    if (!CampaignData::isCampaignFinished || !buttonTemplate || !mapPoints) {
        gameObject().SetActive(false);
        return;
    }
    engine::GameObject* parent = &buttonTemplate->transform().parent()->gameObject();
    for (int i = 0; i < mapPoints->transform().childCount(); ++i) {
        engine::GameObject& point = mapPoints->transform().GetChild(i).gameObject();
        engine::GameObject& button = engine::Engine::Current().world().Instantiate(*buttonTemplate, parent);
        button.name = "Level" + std::to_string(i);
        button.GetComponent<engine::RectTransform>()->anchoredPosition =
            point.GetComponent<engine::RectTransform>()->anchoredPosition;
        // The index is captured by value, since the loop variable is gone by the time of a click.
        button.GetComponent<engine::Button>()->onClick.AddListener([i] { SelectLevel(i); });
    }
    // Switched off only after the loop, so that the copies are not taken from an inactive
    // template.
    buttonTemplate->SetActive(false);
}

// Loads first so that the choice is saved on top of the stored campaign. The index is held within
// 1 and LEVEL_COUNT, so 0 selects level 1.
void CampaignFinishedMap::SelectLevel(int levelIndex) {
    CampaignData::Load();
    CampaignData::finishedCampaignLevelSelected = std::clamp(levelIndex, 1, CampaignData::LEVEL_COUNT);
    CampaignData::Save();
}
