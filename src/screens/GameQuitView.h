#pragma once
// The confirmation before quitting a running match: it shows the hearts left
// (the one the quit costs breaking, the lost ones dimmed); confirm uses a
// heart and runs the quit, cancel, close and the back key only close.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Tarvo::Data {
class PlayerProxy;
class StringProxy;
} // namespace Tarvo::Data

class GameQuitView : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UnPack/GameQuitView";
    static constexpr int kDescText = 1093;
    static constexpr float kLostAlpha = 0.4f;

    std::vector<engine::Ref<engine::ui::Image>> imgHearts;
    engine::Ref<engine::GameObject> transHeartBreak;
    engine::Ref<engine::ui::Button> btnConfirm, btnCancel, btnClose;
    engine::Ref<engine::ui::Text> txtDesc;

    static GameQuitView* Show(std::function<void()> confirm);

    void OnConfirm();
    void OnClose();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    std::function<void()> confirm;
    Tarvo::Data::PlayerProxy* pProxy = nullptr;
    Tarvo::Data::StringProxy* _strProxy = nullptr;
};
