/*
 * Keeps a table of normalized scroll positions, one per page, and moves the list between them.
 * Filling the list rebuilds the table; the end of a drag is turned into a page index, whose table
 * entry becomes the target that the per-frame update glides to. The drag and stop flags decide
 * whether that glide may move the list.
 */
#include "src/screens/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollRect.h"

void PageView::InitializeWithData(std::vector<std::any> list) {
    Init();
    ScrollableAreaController::InitializeWithData(std::move(list));
    // Rebuilt from empty on every fill; a single page (or none) sits at 0.
    posList.clear();
    posList.push_back(0.0f);
    const int count = static_cast<int>(allCellsData.size());
    if (count < 2)
        return;
    // Scrolling covers the content less one cell. With cells 100 wide and content 400 wide the
    // span is 300, so four pages sit at 0, 1/3, 2/3 and 1.
    const float span = GetContentSize().x - cellWidth;
    for (int i = 1; i <= count - 2; ++i)
        posList.push_back(span > 0.0f ? static_cast<float>(i) * cellWidth / span : 0.0f);
    posList.push_back(1.0f);
}

float PageView::horizontalPosition() const {
    return rect ? rect->horizontalNormalizedPosition() : 0.0f;
}

void PageView::onUpdate() {
    ScrollableAreaController::onUpdate();
    if (isDrag || stopMove || !rect)
        return;
    startTime += engine::World::current().time().deltaTime();
    // The step is taken from the current position and its share grows with time, so the glide
    // lands exactly on the target once the share reaches 1: after 0.25 s at a smooting of 4.
    const float t = std::clamp(startTime * smooting, 0.0f, 1.0f);
    const float current = horizontalPosition();
    rect->horizontalNormalizedPosition(current + (targethorizontal - current) * t);
    if (startTime * smooting >= 1.0f)
        stopMove = true;
}

void PageView::PageTo(int index) {
    if (index < 0 || index >= static_cast<int>(posList.size()))
        return;
    SetPageIndex(index);
    targethorizontal = posList[static_cast<size_t>(index)];
    isDrag = false;
    startTime = 0.0f;
    stopMove = false;
}

void PageView::SetPage(int index) {
    if (index < 0 || index >= static_cast<int>(posList.size()) || !rect)
        return;
    rect->horizontalNormalizedPosition(posList[static_cast<size_t>(index)]);
    SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
    if (index == currentPageIndex)
        return;
    currentPageIndex = index;
    if (OnPageChanged)
        OnPageChanged(index);
}

void PageView::OnBeginDrag() {
    isDrag = true;
    startDragHorizontal = horizontalPosition();
}

void PageView::OnEndDrag() {
    const int pages = rowCount();
    // The moved distance in pages, positive towards higher indexes. Whole pages count first,
    // rounded towards zero: 1.9 turns one page, -1.9 one back.
    const float d = (horizontalPosition() - startDragHorizontal) * static_cast<float>(pages);
    int a = static_cast<int>(d > 0.0f ? std::floor(d) : std::ceil(d));
    if (a == 0) {
        a = static_cast<int>(std::floor(std::fabs(d) + sensitivity));
        if (!(d > 0.0f))
            a = -a;
    }
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs its bounds in
    // order.
    PageTo(std::clamp(currentPageIndex + a, 0, std::max(pages - 1, 0)));
}

void PageView::serialize(engine::FieldArchive& ar) {
    ScrollableAreaController::serialize(ar);
    ar("smooting", smooting);
    ar("sensitivity", sensitivity);
}
