#pragma once
// One page of a paged challenge list (the recorded matches' list): a grid
// of columns x rows challenge items made once, filled from a list of
// challenge rows; items past the list's end are hidden.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/screens/ScrollableCell.h"

class ChallengeItem;

class ChallengePage : public ScrollableCell {
public:
    using Row = std::shared_ptr<Tarvo::Protobuf::ProChallengeData>;

    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<ChallengeItem> ItemPrefab;
    int NUMBER_OF_COLUMNS = 1;
    int NUMBER_OF_ROWS = 1;
    std::vector<engine::Ref<ChallengeItem>> items;

    // Items per page; 1 (with one error naming the object) when the grid is empty.
    int capacity() const;
    void ConfigureCellData() override;
    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;
};
