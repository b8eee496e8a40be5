#pragma once
// A paged carousel for menus: the children of its object are the pages, the horizontal
// position of a scroll view is its scrollbar, and a row of markers (one per page, usually
// buttons) shows and picks the page. Let go, it settles on the nearest page; the current page
// and its marker grow and the marker takes the active colour. Works on real time, so it
// moves in a paused game.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

class Swipe : public engine::ComponentOf<Swipe> {
public:
    static constexpr float CURRENT_SCALE = 1;
    static constexpr float OTHER_SCALE = 0.8f;
    static constexpr float CURRENT_MARKER_SCALE = 1.2f;
    static constexpr float RATE = 0.1f;
    static constexpr float JUMP_SECONDS = 1;

    // Entry 0 for the markers of other pages, entry 1 for the current page's.
    std::vector<engine::Color> colors;
    engine::ScrollRect* scrollbar = nullptr;
    // The row of page markers, one child per page.
    engine::GameObject* imageContent = nullptr;
    float scroll_pos = 0;
    std::vector<float> pos;
    bool runIt = false;
    float time = 0;
    engine::GameObject* takeTheBtn = nullptr;
    int btnNumber = 0;

    // Bound to the page buttons: jumps to the page of the button's place among its siblings.
    void WhichBtnClicked(engine::GameObject& button);

    void Update() override;
    void Describe(engine::Fields& f) override;

private:
    int PageCount() const;
    void LayOutPages(int count);
    bool IsCurrent(int page) const;
    void Jump(float deltaTime);
    void Settle();
    void ShowPages();
};
