#pragma once
// The continue offer at the end of a losing arrow-limited match: continue
// (a rewarded video for AddArrowNum more arrows), replay (the same challenge
// again at once) or close (back to the map). Without network the continue
// opens the network tip and the offer stays. Once a choice is made (reward,
// cancelled video, replay or close) its buttons do nothing more; the offer
// stays on screen until the shooting scene is unloaded.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

class GameRelifeView : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UnPack/WinOrFailRelife";
    static constexpr int AddArrowNum = 3;

    engine::Ref<engine::ui::Button> btnRelife, btnClose, btnReplay;

    // Opens the offer when the continue video is ready; whether it opened.
    static bool CheckAndShow();

    void OnRelife();
    void OnReplay();
    void OnClose();
    bool decided() const { return decided_; }

    void onStart() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    void relife();
    void matchEnd();
    bool decided_ = false;
};
