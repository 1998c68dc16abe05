#pragma once
// The tip that guards every advert-backed button: with no network at all,
// CheckAndShow opens "UnPack/NetworkTipView" (its title is text 1112) and
// answers true, so the caller stops; mobile data or a local network count as
// network. The close button plays the close sound and destroys the tip.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Tarvo::Data {
class StringProxy;
}

class NetworkTipView : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UnPack/NetworkTipView";
    static constexpr int kTitleText = 1112;

    engine::Ref<engine::ui::Text> txtTitle;
    engine::Ref<engine::ui::Button> btnClose;

    // True when the device has no network (a tip opened, or its template was missing and that was logged).
    static bool CheckAndShow();

    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;

private:
    Tarvo::Data::StringProxy* strProxy();
    Tarvo::Data::StringProxy* _strProxy = nullptr;
};
