#pragma once
// The level map, for now plain: one button per challenge up to ten beyond
// the highest cleared one. Challenge 1 starts at once through the worker;
// the others open the level-entry dialog with the worker as its start
// callback. The illustrated pages, the marker and the after-match
// animations come with the level map screen.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "src/data/proto/ProConfigRows.h"

class MapView : public engine::Behaviour {
public:
    using Row = std::shared_ptr<Tarvo::Protobuf::ProChallengeData>;
    using Worker = std::function<void(const Row&)>;
    static constexpr int SHOW_MORE_COUNT = 10;
    // ID of the challenge last shown in the level-entry dialog; 0 while none was.
    static inline int curLevel = 0;

    engine::Ref<engine::GameObject> Content;  // parent of the buttons
    engine::Ref<engine::GameObject> itemPrefab; // one button with a Text child

    void showChallenge(const std::vector<Row>& list, Worker worker);
    // The cell handler: challenge 1 at once, the others through the entry dialog.
    void OnClick(const Row& row);
    const std::vector<engine::Ref<engine::GameObject>>& items() const { return items_; }

    void serialize(engine::FieldArchive& ar) override;

private:
    Worker worker_;
    std::vector<engine::Ref<engine::GameObject>> items_;
};
