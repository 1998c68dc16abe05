#pragma once
// A horizontal recycling list that snaps to pages (one cell each): a drag
// turns as many pages as it crossed, a short one still turns a page when
// its fraction plus the sensitivity reaches one, and the list glides there.

#include <functional>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "src/screens/ScrollableAreaController.h"

class PageView : public ScrollableAreaController,
                 public engine::ui::BeginDragHandler,
                 public engine::ui::EndDragHandler {
public:
    float targethorizontal = 0.0f;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = 0;
    std::function<void(int)> OnPageChanged;
    bool stopMove = true;
    float smooting = 4.0f;
    float sensitivity = 0.0f;
    float startTime = 0.0f;
    float startDragHorizontal = 0.0f;

    void InitializeWithData(std::vector<std::any> list) override;
    void onUpdate() override;
    void PageTo(int index);
    void SetPage(int index);
    void SetPageIndex(int index);
    void OnBeginDrag();
    void OnEndDrag();

    void onBeginDrag(engine::ui::PointerEventData&) override { OnBeginDrag(); }
    void onEndDrag(engine::ui::PointerEventData&) override { OnEndDrag(); }
    void serialize(engine::FieldArchive& ar) override;

private:
    float horizontalPosition() const;
};
