#pragma once
// The game screen: on "ready" it shows the result of the match just played
// when the last match parameters carry a medal phase, otherwise the level map.

#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "engine/scene/Ref.h"
#include "src/core/UMessage.h"

namespace engine {
class GameObject;
}
namespace Tarvo::Data {
class PlayerProxy;
}

class GameMediator : public engine::mvc::Mediator {
public:
    static constexpr const char* NAME = "GameMediator";
    static constexpr const char* kReady = UMessage::GameUI;
    enum class Page { None, LevelMap, Result };

    GameMediator(std::string name, engine::Ref<engine::GameObject> view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::mvc::Notification& note) override;

    Page page() const { return page_; }

private:
    void show(Page page);

    engine::Ref<engine::GameObject> viewObject_;
    Tarvo::Data::PlayerProxy* player_ = nullptr;
    Page page_ = Page::None;
};
