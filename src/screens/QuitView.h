#pragma once
// The quit dialog, on "UnPack/QuitRoot" (created once by the splash screen
// and kept until the game ends). "quit" and the Back key toggle it with a
// fade in and out; requests while a fade runs are dropped. Outside a match
// its quit button ends the game; in a match it fades out and hands over to
// the match-quit confirmation, whose confirm leaves the match for "Game".
//
// `IsBack` is set by a screen that has handled this frame's Back key press
// itself (the shop, the level entry, the confirmation), so that one press
// closes that screen only; the dialog tests the key after every per-frame
// handler has run.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
class Animation;
}
namespace Tarvo::Data {
class StringProxy;
}

enum class QuitStatus : int32_t {
    None = 0,
    FadeIn_Begin = 1,
    FadeIn_End = 2,
    FadeOut_Begin = 3,
    FadeOut_End = 4
};

class QuitView : public engine::Behaviour {
public:
    static inline bool IsBack = false;
    static constexpr const char* Anim_Name = "Quit_FadeIn";
    static constexpr const char* Anim_Out_Name = "Quit_FadeOut";
    static constexpr int kQuestionText = 1100;
    static constexpr float kLeaveDelay = 0.2f;

    engine::Ref<engine::ui::Button> btnClose, btnCancel, btnContinue, btnQuit, btnHome;
    engine::Ref<engine::ui::Text> txtContent;
    std::vector<engine::Ref<engine::GameObject>> children;
    engine::Ref<engine::GameObject> GameQuit, ShootQuit;
    engine::Animation* animCtrl = nullptr;
    float t_FadeInOut = 0.0f;
    QuitStatus Status = QuitStatus::None;
    Tarvo::Data::StringProxy* stringMgr = nullptr;

    void showQuitView();
    void Cancel();
    void Quit();

    // Whether the current scene is a match for this dialog: a shooting field's
    // own scene, or "Shoot" (a field laid into the shooting scene).
    static bool inMatch();
    // What the match-quit confirmation's confirm does: park the kept
    // equipment, then after kLeaveDelay send "free", kill every tween, load
    // "Game" and show the level-finish advert.
    static void leaveMatch();

    void onStart() override;
    void onAfterUpdate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    void showChildren(bool on);
    void fadeIn();
    void fadeOut();
    void blockPointer(bool on);
};
