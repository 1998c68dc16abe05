#pragma once
// The game scene's view: the level map under `Plugin` (its template kept for
// the scene's life, so later maps are rebuilt from it), the result panel
// under the view itself with the hearts widget hidden, the settings panel's
// switches and the hearts widget's data.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/core/ResLoaderInterfaces.h"
#include "src/data/PlayerProxy.h"
#include "src/data/proto/ProConfigRows.h"
#include "src/services/ABGroup.h"

class GameMediator;
class GameBGView;
class SettingView;
class HeartView;
class MapView;

class GameView : public ABGroupVexa {
public:
    static constexpr const char* kMap = "UnPack/ChallengeMap";
    static constexpr const char* kResult = "UnPack/WinOrFail";
    using Row = std::shared_ptr<Tarvo::Protobuf::ProChallengeData>;
    using Worker = std::function<void(const Row&)>;

    std::vector<Row> mChallenge;
    Tarvo::Data::PlayerShootParam mParam;
    engine::Ref<GameBGView> bGView;
    engine::Ref<SettingView> settingView;
    engine::Ref<engine::GameObject> Plugin;
    engine::Ref<HeartView> heartView;
    Worker worker;
    engine::Ref<MapView> challengeView;
    Tarvo::Loader::ResObject challengePrefab;
    std::function<void()> enterLevelJob;
    GameMediator* mGameMediator = nullptr;

    void registerMediator(GameMediator* mediator);
    void showLevels(const std::vector<Row>& list);
    void LevelloadFinished(const Tarvo::Loader::ResObject& obj, const std::string& path, const std::string& asset);
    void showWinOrlose(const Tarvo::Data::PlayerShootParam& result, std::function<void()> retry);
    void loadFinished(const Tarvo::Loader::ResObject& obj, const std::string& path, const std::string& asset);
    void ShowHeartAddView();

    void bindMethods() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    void showHearts(bool on);
};
