/*
 * Keeps a window of visibleCellsRowCount + 1 rows of cells over a data list of any length. Init
 * has to run first: it measures the view and fills localCellsPool. InitializeWithData then sizes
 * the content and moves cells from the pool to cellsInUse. After that, onUpdate turns the
 * content's position into a first row, and UpdateContent carries one row of cells per step to the
 * other end of the window. Position and data reach a cell through placeCell, on first use and on
 * reuse alike.
 */
#include "src/screens/ScrollableAreaController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/screens/ScrollableCell.h"

namespace {

// Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, an empty list 0.
int ceilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

} // namespace

bool ScrollableAreaController::isHorizontal() const {
    return rect && rect->horizontal();
}

int ScrollableAreaController::rowCount() const {
    return ceilDiv(static_cast<int>(allCellsData.size()), NUMBER_OF_COLUMNS);
}

void ScrollableAreaController::Init() {
    if (canvasRec)
        canvasScaler = canvasRec->gameObject().get<engine::ui::CanvasScaler>();
    rect = gameObject().get<engine::ui::ScrollRect>();
    content = rect ? rect->content() : nullptr;
    if (!rect || !content) {
        engine::log::error("ScrollableAreaController on \"" + gameObject().name() +
                           "\": no scroll view with a content");
        return;
    }
    if (!(cellWidth > 0.0f) || !(cellHeight > 0.0f) || NUMBER_OF_COLUMNS < 1) {
        engine::log::error("ScrollableAreaController on \"" + gameObject().name() +
                           "\": cell width, height and columns must be positive");
        return;
    }
    engine::ui::RectTransform* view = rect->viewport();
    const glm::vec2 viewSize = view ? view->rect().size : glm::vec2(0.0f);
    // Counted along the scroll axis with the cell size from before adapt. ModifyColumns changes
    // just the other axis and Scale can only enlarge cells, so the count still covers the view: a
    // height of 110 with cells of 25 gives 5.
    visibleCellsRowCount = isHorizontal() ? static_cast<int>(std::ceil(viewSize.x / cellWidth))
                                          : static_cast<int>(std::ceil(viewSize.y / cellHeight));
    adapt(viewSize);
    // Has to follow adapt, which may change NUMBER_OF_COLUMNS. The extra row covers the gap while
    // the first one is partly scrolled out: 5 rows of 3 columns need 18 cells.
    visibleCellsTotalCount = NUMBER_OF_COLUMNS * (visibleCellsRowCount + 1);
    contentPostion = content->transform().localPosition();
    // The pool is built once: a list filled again reuses the same cells.
    if (poolBuilt_ || !cellPrefab)
        return;
    poolBuilt_ = true;
    engine::GameObject& prefab = cellPrefab->gameObject();
    engine::GameObject& parent = CellsRoot ? CellsRoot->gameObject() : content->gameObject();
    for (int i = 0; i < visibleCellsTotalCount; ++i) {
        engine::GameObject& copy = engine::GameObject::instantiate(prefab, &parent);
        copy.layer(gameObject().layer());
        copy.transform().localScale(prefab.transform().localScale() * adaptationScale);
        copy.transform().localPosition(prefab.transform().localPosition());
        copy.transform().localRotation(prefab.transform().localRotation());
        copy.setActive(false);
        if (auto* cell = copy.get<ScrollableCell>())
            localCellsPool.emplace_back(cell);
    }
    content->gameObject().setActive(false);
}

void ScrollableAreaController::adapt(glm::vec2 viewSize) {
    const float W = viewSize.x, H = viewSize.y;
    if (adapationType == AdapationType::ModifyColumns) {
        const float oldW = cellWidth, oldH = cellHeight;
        const int oldColumns = NUMBER_OF_COLUMNS;
        if (!isHorizontal()) {
            NUMBER_OF_COLUMNS = std::max(1, static_cast<int>(std::floor(W / oldW)));
            cellWidth = W / static_cast<float>(NUMBER_OF_COLUMNS);
            // The new offset centres an item of the old width. A view 330 wide with cells of 100
            // and an offset of 10 gets 3 columns of 110, and (110 - 80) / 2 = 15.
            cellOffset.x = (cellWidth - (oldW - 2.0f * cellOffset.x)) * 0.5f;
        } else if (Reverse) {
            NUMBER_OF_COLUMNS = std::max(1, static_cast<int>(std::floor(H / oldH)));
            cellHeight = H / static_cast<float>(NUMBER_OF_COLUMNS);
            cellOffset.y = (cellHeight - (oldH - 2.0f * cellOffset.y)) * 0.5f;
        } else {
            NUMBER_OF_COLUMNS = std::max(1, static_cast<int>(std::floor(H / oldH)));
            const float columns = static_cast<float>(NUMBER_OF_COLUMNS);
            const float refH = canvasScaler ? canvasScaler->referenceResolution.y : H;
            const float k = H / (refH * columns / static_cast<float>(oldColumns));
            cellHeight = k * H / columns;
            cellOffset.y = k * ((H / columns - (oldH - 2.0f * cellOffset.y)) * 0.5f);
        }
    } else if (adapationType == AdapationType::Scale && canvasScaler) {
        const glm::vec2 ref = canvasScaler->referenceResolution;
        const float sx = static_cast<float>(engine::Screen::width()) / ref.x;
        const float sy = static_cast<float>(engine::Screen::height()) / ref.y;
        // Applies on a screen relatively wider than the reference: 2400 x 1080 against 1280 x 720
        // gives 1.875 / 1.5 = 1.25. Otherwise scale and cell size stay as they are.
        if (sx > sy) {
            adaptationScale = sx / sy;
            cellWidth *= adaptationScale;
            cellHeight *= adaptationScale;
        }
    }
}

// Index 7 in 3 columns is row 2, column 1: one cell width right and two cell heights down, or up
// with Reverse. In a horizontal list rows advance along x and Reverse has no effect here.
glm::vec3 ScrollableAreaController::cellPosition(int index) const {
    const int c = std::max(1, NUMBER_OF_COLUMNS);
    const int row = index / c;
    const int col = index % c;
    glm::vec3 offset{0.0f};
    if (isHorizontal())
        offset = {static_cast<float>(row) * cellWidth, -static_cast<float>(col) * cellHeight, 0.0f};
    else
        offset = {static_cast<float>(col) * cellWidth,
                  (Reverse ? 1.0f : -1.0f) * static_cast<float>(row) * cellHeight, 0.0f};
    return firstCellPostion + offset;
}

void ScrollableAreaController::placeCell(ScrollableCell& cell, int index) {
    cell.transform().localPosition(cellPosition(index));
    // Indices outside the list do occur, even below zero (see onUpdate), and get an empty object.
    // ConfigureCell runs for them too, so ConfigureCellData must cope with one.
    const bool inRange = index >= 0 && index < static_cast<int>(allCellsData.size());
    cell.Init(this, inRange ? allCellsData[static_cast<size_t>(index)] : std::any(), index, 0.0f, 0.0f,
              nullptr);
    cell.ConfigureCell();
}

void ScrollableAreaController::InitializeWithData(std::vector<std::any> list) {
    if (!content)
        return;
    // The rest position is read while no cell is in use, as on the first fill; later the content
    // may already be scrolled.
    if (cellsInUse.empty()) {
        const glm::vec3 p = content->transform().localPosition();
        initpostion = isHorizontal() ? p.x : p.y;
    } else {
        localCellsPool.splice(localCellsPool.end(), cellsInUse);
    }
    // The window restarts at row 0 but the content is not moved; if it is still scrolled, the next
    // onUpdate walks the cells to the row in view.
    previousInitialIndex = initialIndex = 0;
    content->gameObject().setActive(true);
    allCellsData = std::move(list);
    hasData_ = true;

    const float rows = static_cast<float>(rowCount());
    const glm::vec2 current = content->rect().size;
    const glm::vec2 size =
        isHorizontal() ? glm::vec2(rows * cellWidth, current.y) : glm::vec2(current.x, rows * cellHeight);
    content->size(size);
    if (CellsRoot)
        CellsRoot->size(size);

    firstCellPostion = glm::vec3(cellOffset.x, cellOffset.y, 0.0f) * adaptationScale;
    for (int k = 0; k < visibleCellsTotalCount; ++k) {
        if (localCellsPool.empty())
            continue;
        ScrollableCell* cell = localCellsPool.front().get();
        localCellsPool.pop_front();
        if (!cell)
            continue;
        cellsInUse.emplace_back(cell);
        // Must precede placeCell, whose Init may switch the cell off again for want of data.
        cell->gameObject().setActive(true);
        placeCell(*cell, k);
        if (auto* rt = engine::ui::rectOf(cell->gameObject()))
            rt->setAsLastSibling();
    }
}

void ScrollableAreaController::onUpdate() {
    if (!hasData_ || !content)
        return;
    previousInitialIndex = initialIndex;
    const glm::vec3 p = content->transform().localPosition();
    int r = 0;
    // Scrolling on moves the content left or, with Reverse, down, hence the sign change: -70 at a
    // width of 30 truncates to -2 and gives row 2.
    if (isHorizontal())
        r = -static_cast<int>(std::trunc((p.x - initpostion) / cellWidth));
    else if (Reverse)
        r = -static_cast<int>(std::trunc((p.y - initpostion) / cellHeight));
    else
        r = static_cast<int>(std::floor((p.y - initpostion) / cellHeight));
    // The last window ends on the last row: 20 rows with 4 visible stop at 15, covering 15 to 19.
    // A short list makes the bound negative: 3 rows with 4 visible give -2, so the window is -2 to
    // 2 and the rows below 0 get no data.
    r = std::min(std::max(r, 0), rowCount() - visibleCellsRowCount - 1);
    initialIndex = r;
    if (r == previousInitialIndex)
        return;
    const bool forward = r > previousInitialIndex;
    // UpdateContent recycles a single row, so going from 2 to 5 calls it for 3, 4 and 5.
    for (int q = previousInitialIndex; q != r;) {
        q += forward ? 1 : -1;
        UpdateContent(q, forward);
    }
}

void ScrollableAreaController::UpdateContent(int row, bool forward) {
    const int c = NUMBER_OF_COLUMNS;
    // First data index of the entering row. With 3 columns and 15 cells, going forward to row 1
    // gives 15, just past the old window of 0 to 14; going back to row 0 gives 0.
    const int e = forward ? visibleCellsTotalCount + c * (row - 1) : c * row;
    for (int j = 0; j < c; ++j) {
        if (!cellsInUse.empty()) {
            if (forward) {
                localCellsPool.push_back(cellsInUse.front());
                cellsInUse.pop_front();
            } else {
                localCellsPool.push_front(cellsInUse.back());
                cellsInUse.pop_back();
            }
        }
        if (localCellsPool.empty())
            return;
        engine::Ref<ScrollableCell> cell = localCellsPool.front();
        localCellsPool.pop_front();
        if (forward)
            cellsInUse.push_back(cell);
        else
            cellsInUse.push_front(cell);
        // A destroyed cell keeps its slot in cellsInUse, so the other cells still match their
        // rows.
        if (!cell)
            continue;
        placeCell(*cell, e + j);
        if (auto* rt = engine::ui::rectOf(cell->gameObject())) {
            if (forward)
                rt->setAsFirstSibling();
            else
                rt->setAsLastSibling();
        }
    }
}

void ScrollableAreaController::moveNext(bool right) {
    if (right) {
        initialIndex += 1;
        const int last = rowCount() - visibleCellsRowCount;
        if (initialIndex >= last)
            initialIndex = last - 1;
    } else {
        initialIndex = std::max(initialIndex - 1, 0);
    }
}

glm::vec2 ScrollableAreaController::GetContentSize() const {
    return content ? content->rect().size : glm::vec2(0.0f);
}

void ScrollableAreaController::setContentAnchoredPosition(glm::vec3 p) {
    if (content)
        content->anchoredPosition(glm::vec2(p));
}

glm::vec3 ScrollableAreaController::getContentAnchoredPosition() const {
    return content ? glm::vec3(content->anchoredPosition(), 0.0f) : glm::vec3(0.0f);
}

void ScrollableAreaController::setContentLocalPostion(glm::vec3 p) {
    if (content)
        content->transform().localPosition(p);
}

glm::vec3 ScrollableAreaController::getContentLocalPostion() const {
    return content ? content->transform().localPosition() : glm::vec3(0.0f);
}

void ScrollableAreaController::serialize(engine::FieldArchive& ar) {
    // The enum passes through an int, copied back afterwards so that a loaded value reaches the
    // field.
    int type = static_cast<int>(adapationType);
    ar("CellsRoot", CellsRoot);
    ar("cellPrefab", cellPrefab);
    ar("NUMBER_OF_COLUMNS", NUMBER_OF_COLUMNS);
    ar("Reverse", Reverse);
    ar("canvasRec", canvasRec);
    ar("cellWidth", cellWidth);
    ar("cellHeight", cellHeight);
    ar("cellOffset", cellOffset);
    ar("adapationType", type);
    adapationType = static_cast<AdapationType>(type);
}
