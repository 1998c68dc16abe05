#include "src/services/BrindelPrivacyPrompt.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/device/Network.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

bool BrindelPrivacyPrompt::Show(const std::string& url, const std::string& desc, const std::string& link,
                                const std::string& button, Action onConfirm) {
    engine::Assets* assets = engine::Assets::currentOrNull();
    auto popup = assets ? assets->resources().load<engine::Template>(kResPath) : nullptr;
    if (!popup) {
        engine::log::error(std::string("privacy prompt: no popup \"") + kResPath + "\"");
        return false;
    }
    engine::GameObject& object = popup->instantiate();
    auto* prompt = object.get<BrindelPrivacyPrompt>();
    if (!prompt) {
        engine::log::error(std::string("privacy prompt: \"") + kResPath +
                           "\" carries no BrindelPrivacyPrompt");
        engine::GameObject::destroy(&object);
        return false;
    }
    prompt->Init(url, desc, link, button, std::move(onConfirm));
    return true;
}

void BrindelPrivacyPrompt::Init(const std::string& url, const std::string& desc, const std::string& link,
                                const std::string& button, Action onConfirm) {
    _url = url;
    _onConfirm = std::move(onConfirm);
    if (descText)
        descText->text(desc);
    if (linkText)
        linkText->text(link);
    if (buttonText)
        buttonText->text(button);
}

void BrindelPrivacyPrompt::onCreate() {
    if (linkButton)
        linkButton->onClick.add([this] { OnClickButtonLink(); });
    if (acceptButton)
        acceptButton->onClick.add([this] { OnClickButtonAccept(); });
}

void BrindelPrivacyPrompt::OnClickButtonLink() {
    if (!_url.empty())
        engine::device::UrlOpener::Open(_url);
}

void BrindelPrivacyPrompt::OnClickButtonAccept() {
    Action confirm = std::move(_onConfirm);
    _onConfirm = nullptr;
    if (confirm)
        confirm();
    engine::GameObject::destroy(&gameObject());
}

void BrindelPrivacyPrompt::serialize(engine::FieldArchive& ar) {
    ar("descText", descText)("linkText", linkText)("buttonText", buttonText);
    ar("linkButton", linkButton)("acceptButton", acceptButton);
}
