/*
 * Moves the strip of shop pages by its anchored x. The tab methods hand Open a target x and a
 * highlight; Open stores the two ends of the slide, and Update then advances it on unscaled time
 * until the share t reaches 1.
 */
#include "economy/ChangeShop.h"

#include <algorithm>

#include "economy/Shop.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

float ChangeShop::Ease(float t) {
    const float s = std::clamp(t, 0.0f, 1.0f);
    return 3 * s * s - 2 * s * s * s;
}

void ChangeShop::Describe(engine::Fields& f) {
    f.reference("content", content);
    // Update divides by this, so it must stay above zero.
    f.number("seconds", seconds, engine::Range{0.01f, 10.f});
    f.number("armoryPos", armoryPos, engine::Range{-100000.f, 100000.f});
    f.number("itemsPos", itemsPos, engine::Range{-100000.f, 100000.f});
    f.number("skinsPos", skinsPos, engine::Range{-100000.f, 100000.f});
    f.reference("ArmoryNavi", ArmoryNavi);
    f.reference("ItemsNavi", ItemsNavi);
    f.reference("SkinsNavi", SkinsNavi);
}

void ChangeShop::Armory() { Open(armoryPos, ArmoryNavi); }

void ChangeShop::Item() { Open(itemsPos, ItemsNavi); }

void ChangeShop::Skins() { Open(skinsPos, SkinsNavi); }

void ChangeShop::Open(float position, engine::GameObject* navi) {
    for (engine::GameObject* highlight : {ArmoryNavi, ItemsNavi, SkinsNavi})
        if (highlight) highlight->SetActive(highlight == navi);
    if (!content) return;
    if (Shop::IsOverBattle()) {
        // A slide still running has to be cancelled, or the next Update would pull the strip off
        // the position set here.
        sliding = false;
        content->anchoredPosition.x = position;
        return;
    }
    if (content->anchoredPosition.x == position) return;
    // A slide already running is overtaken: the newest one sets the strip every frame until
    // it ends, and it ends last.
    start = content->anchoredPosition;
    end = {position, start.y};
    t = 0;
    sliding = true;
}

void ChangeShop::Update() {
    if (!sliding || !content) return;
    if (t >= 1) {
        sliding = false;
        return;
    }
    t += engine::Time::unscaledDeltaTime() / seconds;
    // With 0.35 seconds, a first frame of 0.035 gives t = 0.1 and moves the strip 2.8% of the way.
    // The last step assigns end itself, so the equality test in Open holds for a repeated press.
    content->anchoredPosition = t >= 1 ? end : start + (end - start) * Ease(t);
}
