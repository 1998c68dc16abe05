#pragma once
// The desktop's picture of an advert page or video shown by the publisher
// SDK's stand-in: while the stand-in has a page up, a canvas above every
// other one covers the screen (taking the pointer) with the page's name, its
// kind and the seconds left, and a close control "SdkPageClose" that ends
// the page early (an interstitial reports its close, a video its cancel).
// Lives on the bridge object "BrindelSdk".

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class SdkPageOverlay : public engine::Behaviour {
public:
    static constexpr const char* kCloseName = "SdkPageClose";
    static constexpr int kSortingOrder = 30000;

    void onCreate() override;
    void onUpdate() override;

    bool shown() const;
    engine::ui::Text* label() const { return label_.get(); }

private:
    void build();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::ui::Text> label_;
};
