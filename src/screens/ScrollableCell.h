#pragma once
// A cell of a recycling scroll list. The list's controller hands each cell
// a data object and its index; derived cells (the map's pages, the paged
// challenge lists) fill themselves from it in ConfigureCellData. A cell
// without a data object hides itself unless deactivateIfNull is cleared.

#include <any>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ScrollableAreaController;

class ScrollableCell : public engine::Behaviour {
public:
    ScrollableAreaController* controller = nullptr;
    std::any dataObject;
    int dataIndex = 0;
    float cellHeight = 0.0f;
    float cellWidth = 0.0f;
    bool deactivateIfNull = true;
    ScrollableCell* parentCell = nullptr;

    virtual void Init(ScrollableAreaController* controller, std::any dataObject, int dataIndex,
                      float cellHeight, float cellWidth, ScrollableCell* parentCell);
    void ConfigureCell() { ConfigureCellData(); }
    virtual void ConfigureCellData() {}

    const std::any& DataObject() const { return dataObject; }
    void DataObject(std::any value);
    int DataIndex() const { return dataIndex; }

    void serialize(engine::FieldArchive& ar) override;
};
