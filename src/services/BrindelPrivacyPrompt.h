#pragma once
// The privacy popup: above every screen, a backdrop that takes the pointer
// and a panel with the SDK's description, a link control ("PrivacyLink")
// opening the privacy-policy address in the browser and the accept control
// ("PrivacyAccept") that confirms and closes the popup.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class BrindelPrivacyPrompt : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* kResPath = "BrindelPrivacyPrompt/PrivacyPopup";

    // Loads and opens the popup; false (logged) without its template.
    static bool Show(const std::string& url, const std::string& desc, const std::string& link,
                     const std::string& button, Action onConfirm);
    void Init(const std::string& url, const std::string& desc, const std::string& link,
              const std::string& button, Action onConfirm);
    void OnClickButtonLink();
    void OnClickButtonAccept();

    void onCreate() override;
    void serialize(engine::FieldArchive& ar) override;

    std::string _resPath = kResPath;
    std::string _url;
    Action _onConfirm;
    engine::Ref<engine::ui::Text> descText;
    engine::Ref<engine::ui::Text> linkText;
    engine::Ref<engine::ui::Text> buttonText;
    engine::Ref<engine::ui::Button> linkButton;
    engine::Ref<engine::ui::Button> acceptButton;
};
