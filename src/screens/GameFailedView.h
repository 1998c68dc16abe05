#pragma once
// A failure screen: a heart is used and shown breaking, and 4 s later the
// level-finish page, then the entry dialog of the same challenge (retry or
// back to the map), or the map when no heart is left. Nothing in the match
// flow opens it.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "src/data/proto/ProConfigRows.h"

namespace Tarvo::Data {
class PlayerProxy;
}

class GameFailedView : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UnPack/GameFailedView";
    static constexpr float kSequenceTime = 4.0f;
    using Row = std::shared_ptr<Tarvo::Protobuf::ProChallengeData>;

    std::vector<engine::Ref<engine::ui::Image>> imgHearts;
    std::shared_ptr<engine::ui::Sprite> sprBrokenHeart;
    engine::Ref<engine::GameObject> transHeartBreak;

    // The screen, or nullptr (and nothing left behind) without player data or row.
    static GameFailedView* Show(Tarvo::Data::PlayerProxy* proxy, Row challenge);
    bool Init(Tarvo::Data::PlayerProxy* proxy, Row challenge);

    void Retry();
    void BackToMap();
    // The same for the entry dialog's actions, which outlive this screen.
    static void RetryFor();
    static void BackToMapFor();

    void serialize(engine::FieldArchive& ar) override;

private:
    void quitSequence();
    Tarvo::Data::PlayerProxy* pProxy = nullptr;
    Row challenge;
};
