/*
 * Runs a panel that shows one page at a time, and builds the guide scene around such a panel.
 * Enabling the panel and pressing either arrow all end in SetPageActive, which keeps the visible
 * page, the page number and the arrows in step. The other methods hold no page state of their own
 * beyond currentPage.
 */
#include "app/InfoPages.h"

#include "app/PlayMenu.h"
#include "app/core/BaseButton.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MenuKeys.h"
#include "app/core/MenuMusic.h"
#include "battle_ui/MenuScreen.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

void InfoPages::BuildGuide(engine::World& world) {
    engine::GameObject& screen = MenuScreen::Build(world, GUIDE_LAYOUT);
    MenuMusic::Ensure(world);
    engine::GameObject& panel = *screen.FindChild("Panel");
    const auto button = [&panel](std::string_view path) -> engine::Button& {
        return engine::UiLayout::Part<engine::Button>(panel, path, GUIDE_LAYOUT);
    };
    // The panel stays off until the wiring is done, because OnEnable shows the first page and
    // needs the pages, the number text and the arrows to be set by then.
    panel.SetActive(false);
    auto& info = panel.AddComponent<InfoPages>();
    info.pages = panel.FindChild("Pages");
    info.pageNumber = &engine::UiLayout::Part<engine::Text>(panel, "PageNumber", GUIDE_LAYOUT);
    info.leftArrow = &button("Previous").gameObject();
    info.rightArrow = &button("Next").gameObject();
    button("Previous").onClick.AddListener([&info] { info.PreviousPage(); });
    button("Next").onClick.AddListener([&info] { info.NextPage(); });
    engine::Button& back = button("Back");
    back.onClick.AddListener([&info] { LoadingScreen::Open(info, PlayMenu::SCENE_NAME); });
    auto& keys = screen.AddComponent<MenuKeys>();
    keys.back = &back;
    keys.defaultButton = &button("Next");
    screen.AddComponent<BaseButton>();
    panel.SetActive(true);
}

void InfoPages::Describe(engine::Fields& f) {
    f.reference("pages", pages);
    f.reference("pageNumber", pageNumber);
    f.reference("leftArrow", leftArrow);
    f.reference("rightArrow", rightArrow);
}

void InfoPages::OnEnable() { SetPageActive(0); }

int InfoPages::PageCount() const { return pages ? pages->transform().childCount() : 0; }

// An index outside the pages is ignored, so NextPage and PreviousPage need no check of their own.
// Without a pages object the count is 0 and nothing changes. With four pages, index 1 shows "2/4"
// and both arrows, while index 3 hides the right one.
void InfoPages::SetPageActive(int index) {
    const int count = PageCount();
    if (index < 0 || index >= count) return;
    for (int i = 0; i < count; ++i) pages->transform().GetChild(i).gameObject().SetActive(i == index);
    currentPage = index;
    if (pageNumber)
        pageNumber->SetText(engine::Localization::GetTranslation("Page") + " " + std::to_string(index + 1) + "/" +
                            std::to_string(count));
    if (leftArrow) leftArrow->SetActive(index > 0);
    if (rightArrow) rightArrow->SetActive(index < count - 1);
}

void InfoPages::NextPage() { SetPageActive(currentPage + 1); }

void InfoPages::PreviousPage() { SetPageActive(currentPage - 1); }
