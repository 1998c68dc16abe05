/*
 * Opens a tip when the device reports no network and tells the caller whether to stop; the tip
 * then fills its own title and wires its close button.
 */
#include "src/screens/NetworkTipView.h"

#include "engine/device/Network.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/GameObject.h"
#include "src/core/Core.h"
#include "src/data/DataCore.h"
#include "src/data/StringProxy.h"
#include "src/screens/DialogSupport.h"

bool NetworkTipView::CheckAndShow() {
    using engine::device::Network;
    using engine::device::NetworkReachability;
    if (Network::Reachability() != NetworkReachability::NotReachable)
        return false;
    Screens::InstantiateDialog(kTemplate);
    return true;
}

void NetworkTipView::onCreate() {
    if (txtTitle)
        if (auto* strings = strProxy())
            txtTitle->text(strings->Text(kTitleText));
    Screens::OnClick(btnClose, [this] {
        Screens::PlayButtonSound("UI_BUTTON_CLOSE");
        engine::GameObject::destroy(&gameObject());
    });
}

// The proxy is kept once found. While DCore is missing or gives none, each call looks again, and
// onCreate leaves the title as the template has it.
Tarvo::Data::StringProxy* NetworkTipView::strProxy() {
    if (!_strProxy && TarvoCore::Core::DCore)
        _strProxy = TarvoCore::Core::DCore->getConfigProxy<Tarvo::Data::StringProxy>(Tarvo::Data::DataSource::FromLocal);
    return _strProxy;
}

void NetworkTipView::serialize(engine::FieldArchive& ar) {
    ar("txtTitle", txtTitle)("btnClose", btnClose);
}
