#pragma once
// A recycling list beside a scroll view: only enough cells to cover the
// view plus one row are ever made. As the content moves, the row that
// leaves at one end is freed and reused for the row that enters at the
// other, with the matching data object (see ScrollableCell).
//
// Vertical lists run downward from the first cell, or upward with Reverse;
// horizontal lists run rightward, filling each column top to bottom. The
// cell model can adapt to the screen (AdapationType).

#include <any>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "src/data/proto/ProConfigRows.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {
class CanvasScaler;
class ScrollRect;
} // namespace engine::ui

class ScrollableCell;

enum class AdapationType { Default = 0, ModifyColumns = 1, Scale = 2 };

class ScrollableAreaController : public engine::Behaviour {
public:
    // Layout settings.
    engine::Ref<engine::ui::RectTransform> CellsRoot;
    engine::Ref<ScrollableCell> cellPrefab;
    int NUMBER_OF_COLUMNS = 1;
    bool Reverse = false;
    engine::Ref<engine::ui::RectTransform> canvasRec;
    float cellWidth = 30.0f;
    float cellHeight = 25.0f;
    glm::vec2 cellOffset{0.0f};
    AdapationType adapationType = AdapationType::Default;

    // State.
    engine::ui::RectTransform* content = nullptr;
    int visibleCellsTotalCount = 0;
    int visibleCellsRowCount = 0;
    // Cells read as empty once destroyed; those are skipped.
    std::list<engine::Ref<ScrollableCell>> localCellsPool;
    std::list<engine::Ref<ScrollableCell>> cellsInUse;
    engine::ui::ScrollRect* rect = nullptr;
    std::vector<std::any> allCellsData;
    int previousInitialIndex = 0;
    int initialIndex = 0;
    float initpostion = 0.0f;
    glm::vec3 contentPostion{0.0f};
    engine::ui::CanvasScaler* canvasScaler = nullptr;
    float adaptationScale = 1.0f;
    glm::vec3 firstCellPostion{0.0f};
    // Starts a challenge; handed on to the items of the cells.
    std::function<void(const std::shared_ptr<Tarvo::Protobuf::ProChallengeData>&)> itemworker;

    // Measures the view and builds the cell pool (once per controller).
    void Init();
    virtual void InitializeWithData(std::vector<std::any> list);
    // Recycles the rows that left the view.
    void onUpdate() override;
    void UpdateContent(int row, bool forward);
    void moveNext(bool right);

    glm::vec2 GetContentSize() const;
    void setContentAnchoredPosition(glm::vec3 p);
    glm::vec3 getContentAnchoredPosition() const;
    void setContentLocalPostion(glm::vec3 p);
    glm::vec3 getContentLocalPostion() const;

    bool isHorizontal() const;
    int rowCount() const;
    // The cell's local position for a data index.
    glm::vec3 cellPosition(int index) const;

    void serialize(engine::FieldArchive& ar) override;

protected:
    bool hasData_ = false;

private:
    void adapt(glm::vec2 viewSize);
    void placeCell(ScrollableCell& cell, int index);
    bool poolBuilt_ = false;
};
