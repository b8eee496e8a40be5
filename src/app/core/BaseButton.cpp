/*
 * Looks for buttons once, at start, and adds a click listener to each; a button created under the
 * object later is not picked up.
 */
#include "app/core/BaseButton.h"

#include "app/core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

void BaseButton::Start() {
    const std::vector<engine::Button*> buttons = gameObject().GetComponentsInChildren<engine::Button>(true);
    if (buttons.empty()) {
        engine::Log::Write("[BaseButton] Can't find Button components");
        return;
    }
    for (engine::Button* button : buttons) button->onClick.AddListener([] { SoundManager::PlayButtonSound(); });
}
