#pragma once
// A paged help panel: the direct children of its pages object are the pages, one shown at a
// time, with "Page 2/4" under them and arrows hidden at the ends. The scene "GameGuide" is
// one such panel.
#include <vector>

#include "platform/Component.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

class InfoPages : public engine::ComponentOf<InfoPages> {
public:
    static constexpr const char* GUIDE_SCENE = "GameGuide";
    static constexpr const char* GUIDE_LAYOUT = "UI/GameGuide";

    engine::GameObject* pages = nullptr;
    engine::Text* pageNumber = nullptr;
    engine::GameObject* leftArrow = nullptr;
    engine::GameObject* rightArrow = nullptr;
    int currentPage = 0;

    static void BuildGuide(engine::World& world);

    void Describe(engine::Fields& f) override;
    void OnEnable() override;
    int PageCount() const;
    void SetPageActive(int index);
    void NextPage();
    void PreviousPage();
};
