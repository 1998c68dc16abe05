#include "src/core/VexaUtils.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "src/core/GamePlayFSM.h"

namespace {

std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

float parseOrZero(std::string_view part) {
    const std::string text(trim(part));
    if (text.empty()) return 0.0f;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    return (end == text.c_str() + text.size()) ? v : 0.0f;
}

}  // namespace

std::string VexaUtils::getAssetName(std::string_view part_path) {
    const size_t slash = part_path.rfind('/');
    std::string name(slash == std::string_view::npos ? part_path : part_path.substr(slash + 1));
    for (size_t at = name.find(".ab"); at != std::string::npos; at = name.find(".ab", at)) name.erase(at, 3);
    return name;
}

bool VexaUtils::isNullOrEmprty(std::string_view s) {
    if (s.empty()) return true;
    if (s.size() != 4) return false;
    static constexpr char kNone[] = "none";
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != kNone[i]) return false;
    return true;
}

glm::vec3 VexaUtils::toVec3(std::string_view strVec3) {
    glm::vec3 v(0.0f);
    if (strVec3.empty()) return v;
    const auto parts = split(strVec3, ',');
    for (size_t i = 0; i < 3 && i < parts.size(); ++i) v[static_cast<glm::length_t>(i)] = parseOrZero(parts[i]);
    return v;
}

std::optional<std::string> VexaUtils::findAssetName(std::string_view s, char charSp) {
    const auto parts = split(s, charSp);
    if (parts.size() != 2) return std::nullopt;
    return std::string(parts[1]);
}

std::optional<std::string> VexaUtils::findDefaultHandle(std::string_view s, char charSp) {
    const auto parts = split(s, charSp);
    if (parts.size() != 2) return std::nullopt;
    return std::string(parts[0]);
}

VexaUtils::PointerRaycaster& VexaUtils::pointerRaycaster() {
    static PointerRaycaster hook;
    return hook;
}

VexaUtils::CanvasRaycaster& VexaUtils::canvasRaycaster() {
    static CanvasRaycaster hook;
    return hook;
}

std::vector<engine::GameObject*>& VexaUtils::rayResults() {
    static std::vector<engine::GameObject*> results;
    return results;
}

const std::vector<engine::GameObject*>& VexaUtils::raycastPointer() {
    auto& hits = rayResults();
    hits.clear();
    if (pointerRaycaster()) pointerRaycaster()(hits);
    std::erase(hits, nullptr);
    return hits;
}

bool VexaUtils::IsPointerOverUIObject(std::string_view exceptTag) {
    const auto& hits = raycastPointer();
    if (hits.empty()) return false;
    if (exceptTag.empty()) return true;
    for (const engine::GameObject* h : hits)
        if (h->tag() != exceptTag) return true;
    return false;
}

bool VexaUtils::IsPointerOverUIObject(engine::GameObject* canvas, glm::vec2 screenPosition) {
    return canvas && canvasRaycaster() && canvasRaycaster()(canvas, screenPosition);
}

bool VexaUtils::IsTouchTaggedUI(std::string_view Tag) {
    if (Tag.empty()) return false;
    for (const engine::GameObject* h : raycastPointer())
        if (h->tag() == Tag) return true;
    return false;
}

std::optional<std::string> VexaUtils::IsTouchTaggedUI(const std::vector<std::string>* Tag) {
    if (!Tag) return std::nullopt;
    for (const engine::GameObject* h : raycastPointer())
        for (const auto& t : *Tag)
            if (h->tag() == t) return t;
    return std::nullopt;
}

engine::GameObject* VexaUtils::FindChild(engine::GameObject* trans, std::string_view name) {
    if (!trans || name.empty()) return nullptr;
    return trans->findDeep(name);
}

void VexaUtils::FindChilds(engine::GameObject* trans, std::string_view name,
                           std::vector<engine::GameObject*>& children) {
    if (!trans || name.empty()) return;
    if (trans->name() == name) {
        children.push_back(trans);
        return;
    }
    for (engine::GameObject* c : trans->children()) FindChilds(c, name, children);
}

void VexaUtils::FindChildren(engine::GameObject* Go, int layer, std::vector<engine::GameObject*>& children) {
    if (!Go) return;
    if (Go->layer() == layer) {
        children.push_back(Go);
        return;
    }
    for (engine::GameObject* c : Go->children()) FindChildren(c, layer, children);
}

void VexaUtils::DeleteChild(engine::GameObject* trans, std::string_view name) {
    std::vector<engine::GameObject*> found;
    FindChilds(trans, name, found);
    for (engine::GameObject* o : found) engine::GameObject::destroy(o);
}

void VexaUtils::SafeDestroy(engine::GameObject* go) {
    if (go) engine::GameObject::destroy(go);
}

void VexaUtils::setLayerDeep(engine::GameObject& obj, int layer) { obj.layerRecursive(layer); }

void VexaUtils::AddChild(engine::GameObject* child, engine::GameObject* parent) { AddChild(child, parent, true); }

void VexaUtils::AddChild(engine::GameObject* child, engine::GameObject* parent, bool inheritLayer) {
    if (!child || !parent) return;
    child->setParent(parent, engine::Reparent::KeepLocal);
    if (inheritLayer) setLayerDeep(*child, parent->layer());
}

void VexaUtils::EnableGameObject(const std::vector<engine::GameObject*>& Go_Container, bool isEnable) {
    for (engine::GameObject* o : Go_Container)
        if (o) o->setActive(isEnable);
}

void VexaUtils::JumpToScene(Tarvo::FSM::GamePlayFSM* gameplay, const std::string& cur, const std::string& target) {
    if (!gameplay || target.empty()) return;
    Tarvo::FSM::StateParam<Tarvo::FSM::GameState> param;
    param.NowGameState = Tarvo::FSM::GameState::LevelChanged;
    param.obj = Tarvo::FSM::LevelChanged{cur, target};
    gameplay->handleStateChg(param, Tarvo::FSM::GameState::LevelChanged);
}
