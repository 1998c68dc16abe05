#pragma once
// The game scene with a level map of `count` challenges (IDs 1…count),
// built through the game view as the mediator builds it; picks are caught.

#include <memory>
#include <utility>
#include <vector>

#include "BetweenFixture.h"
#include "src/data/proto/ProConfigRows.h"

class MapView;
class ChallengeItem;

namespace screentest {

class MapFixture : public BetweenFixture {
protected:
    using Row = std::shared_ptr<Tarvo::Protobuf::ProChallengeData>;

    static std::vector<Row> rows(int count);
    // Challenges 1..n won, with the given medals (the others Copper).
    void cleared(int n, const std::vector<std::pair<int, Tarvo::Data::ShootPhase>>& medals = {});
    // Opens the game scene (headless or in a window) with no map yet.
    bool openScene(bool window = false);
    // Rebuilds the map from `list` and lets it settle `settle` frames.
    MapView* showMap(const std::vector<Row>& list, int settle = 2);
    MapView* map() const;
    ChallengeItem* item(int id) const;

    GameMediator* game = nullptr;
    std::vector<int> picked;
};

} // namespace screentest
