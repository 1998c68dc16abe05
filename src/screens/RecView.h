#pragma once
// The recorded-match list: the scene "Rec" holds the paged list and gives it
// to this view of "UnPack/RecRoot" (component Rec below). Each recording in
// the recordings folder becomes an item of its level, as on the challenge
// list; a pick replays that recording.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "src/data/proto/ProConfigRows.h"

class ChallengeView;
class PageView;
class RecSimpleInfo;

class RecView : public engine::Behaviour {
public:
    using Worker = std::function<void(const std::shared_ptr<Tarvo::Protobuf::ProChallengeData>&)>;

    engine::Ref<PageView> pView;
    engine::Ref<ChallengeView> cView;

    // Sets the page view's item action unless it has one already.
    void worker(Worker action);
    // One item per recording, in list order; a recording of a level the
    // table lacks is logged and left out.
    void loadView(const std::vector<std::shared_ptr<RecSimpleInfo>>& list);
};

// The root of the scene "Rec": loads "UnPack/RecRoot", hands it the list and sends "wready".
class Rec : public engine::Behaviour {
public:
    static constexpr const char* kRoot = "UnPack/RecRoot";

    engine::Ref<PageView> pView;
    engine::Ref<ChallengeView> cView;

    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    void loadFinished(engine::GameObject* root);
};
