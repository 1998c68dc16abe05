/*
 * Builds numbered challenge rows, plays wins into the player and shows the rows as a map through
 * the game view. openScene has to return true before showMap, which uses the game pointer
 * unchecked. Taps on the map end up in picked through the view's worker.
 */
#include "MapFixture.h"

#include "src/screens/ChallengeItem.h"
#include "src/screens/GameView.h"
#include "src/screens/MapView.h"

namespace screentest {

std::vector<MapFixture::Row> MapFixture::rows(int count) {
    std::vector<Row> out;
    for (int i = 1; i <= count; ++i) {
        auto row = std::make_shared<Tarvo::Protobuf::ProChallengeData>();
        row->ID = i;
        out.push_back(row);
    }
    return out;
}

// If an id is listed twice, its last medal counts; ids outside 1..n are ignored. With n = 12 and
// only {10, Silver}, the other eleven stay Copper.
void MapFixture::cleared(int n, const std::vector<std::pair<int, Tarvo::Data::ShootPhase>>& medals) {
    for (int id = 1; id <= n; ++id) {
        Tarvo::Data::ShootPhase phase = Tarvo::Data::ShootPhase::Copper;
        for (const auto& [mid, m] : medals)
            if (mid == id)
                phase = m;
        player->create(0, 0, 0, 0, id, Tarvo::Data::Hand::RightHand, 7, Tarvo::Data::GameMode::Play);
        Tarvo::Data::PlayerShootParam r;
        r.level = id;
        r.winLose = Tarvo::Data::WinOrLose::Win;
        r.phase = phase;
        r.isNewLevel = true;
        player->shootParam(r);
        player->changeParam();
    }
}

bool MapFixture::openScene(bool window) {
    // Both are static and outlive a scene, so each opening resets them.
    MapView::PAGE_HEIGHT = 0.0f;
    GameMediator::IsShowRewardBoxAnim = false;
    if (!open(window))
        return false;
    game = openGameRoot();
    return game != nullptr;
}

MapView* MapFixture::showMap(const std::vector<Row>& list, int settle) {
    GameView* view = game->view();
    // A null row is recorded as 0, which no row from rows() has as its ID.
    view->worker = [this](const Row& row) { picked.push_back(row ? row->ID : 0); };
    view->showLevels(list);
    // The first map of a scene loads its template first.
    for (int i = 0; i < 60 && !map(); ++i)
        steps(1);
    steps(settle);
    return map();
}

// Borrowed from the view, and null until the scene is open and the view has built a map.
MapView* MapFixture::map() const {
    return game && game->view() ? game->view()->challengeView.get() : nullptr;
}

ChallengeItem* MapFixture::item(int id) const {
    return map() ? map()->item(id) : nullptr;
}

} // namespace screentest
