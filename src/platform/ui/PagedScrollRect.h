#pragma once
// A scroll view whose content is a strip of equal pages (the content's active children) that
// settles on a whole page after every drag: on the nearest one, or on the next one in the
// direction of a flick faster than `flickSpeed`. It scrolls along x when horizontal, else
// along y with page 0 at the top.
#include "platform/ui/ScrollRect.h"

namespace engine {

class PagedScrollRect : public ComponentOf<PagedScrollRect, ScrollRect> {
public:
    float snapTime = 0.15f;   // seconds to settle, roughly
    float flickSpeed = 400;   // canvas units per second
    UiEvent<int> onPageChanged;

    void Describe(Fields& f) override;

    int PageCount() const;
    int CurrentPage() const { return page; }
    // Slides to the page (clamped to the strip), or jumps there when not animated.
    void GoToPage(int index, bool animate = true);
    void NextPage() { GoToPage(page + 1); }
    void PreviousPage() { GoToPage(page - 1); }
    bool IsSnapping() const { return snapping; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void LateUpdate() override;

private:
    int PagingAxis() const { return horizontal ? 0 : 1; }
    // The normalised position along the paging axis that shows the page.
    float PagePosition(int index) const;
    int NearestPage() const;
    void SetPage(int index);

    int page = 0;
    int pageAtDragStart = 0;
    bool snapping = false;
    float snapVelocity = 0;
};

}  // namespace engine
