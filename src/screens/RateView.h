#pragma once
// The rating prompt ("UnPack/RateView", one copy per showing): a question,
// like, no, and close/confirm. Each given action runs at most once; every
// answer closes the prompt, which runs the close action and destroys it.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Tarvo::Data {
class StringProxy;
}

class RateView : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* kTemplate = "UnPack/RateView";
    static constexpr int kQuestionText = 1094;

    engine::Ref<engine::ui::Text> txtDesc;
    engine::Ref<engine::ui::Button> btnClose, btnLike, btnNoLike, btnConfirm;
    Action onLike, onNoLike, onCloseSelf;

    // The prompt's copy, or nullptr (with an error naming the template) when it cannot be shown.
    static RateView* Show(Action onLike, Action onNoLike, Action onCloseSelf);

    void OnClose();
    void OnLike();
    void OnNoLike();
    void closeSelf(bool confirm = false);

    void onCreate() override;
    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    static void runOnce(Action& action);
    Tarvo::Data::StringProxy* _strProxy = nullptr;
    bool closed_ = false;
};
