#pragma once
// A paged list of challenges (the recorded matches' list): the rows cut
// into pages of a ChallengePage's capacity, shown in a PageView with left
// and right page buttons, opened on the page of the current challenge.

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "src/data/proto/ProConfigRows.h"

namespace engine::ui {
class Button;
}
class PageView;

class ChallengeView : public engine::Behaviour {
public:
    using Row = std::shared_ptr<Tarvo::Protobuf::ProChallengeData>;
    using Worker = std::function<void(const Row&)>;

    engine::Ref<engine::ui::Button> BtnRight, BtnLeft;
    engine::Ref<PageView> scrollMgr;

    // Rows of a recorded-match list (ProChallengeDataEx) pass as their base rows.
    void showChallenge(const std::vector<Row>& list, Worker worker);
    void goToNext();
    void goToPrev();

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;
};
