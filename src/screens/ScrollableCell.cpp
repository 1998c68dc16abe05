/*
 * Stores what the controller hands a cell and sets its visibility from that.
 */
#include "src/screens/ScrollableCell.h"

#include <utility>

#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"

void ScrollableCell::Init(ScrollableAreaController* owner, std::any data, int index, float height,
                          float width, ScrollableCell* parent) {
    controller = owner;
    dataObject = std::move(data);
    dataIndex = index;
    cellHeight = height;
    cellWidth = width;
    parentCell = parent;
    // Works both ways: a recycled cell hidden for an empty object reappears with the next real
    // one.
    if (deactivateIfNull)
        gameObject().setActive(dataObject.has_value());
}

// Refills the cell but leaves its active state alone.
void ScrollableCell::DataObject(std::any value) {
    dataObject = std::move(value);
    ConfigureCellData();
}

void ScrollableCell::serialize(engine::FieldArchive& ar) {
    ar("deactivateIfNull", deactivateIfNull);
}
