#pragma once
// Static helpers on the scene graph, interface rectangles, scene jumps and
// asset names. An absent argument means "do nothing" unless stated.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "src/core/VexaAnimUtility.h"

namespace Tarvo::FSM {
class GamePlayFSM;
}

class VexaUtils {
public:
    // --- texts and asset names ---

    // The text after the last '/', with every ".ab" removed.
    static std::string getAssetName(std::string_view part_path);
    // True for an absent or empty text, or "none" in any letter case.
    static bool isNullOrEmprty(std::string_view s);
    static bool isNullOrEmprty(const char* s) { return !s || isNullOrEmprty(std::string_view(s)); }
    // "x,y,z" to a vector; a missing or unparsable part gives 0.
    static glm::vec3 toVec3(std::string_view strVec3);
    // Split at `charSp`: with exactly two parts, the second (findAssetName) or
    // the first (findDefaultHandle); otherwise none.
    static std::optional<std::string> findAssetName(std::string_view s, char charSp = '@');
    static std::optional<std::string> findDefaultHandle(std::string_view s, char charSp = '@');

    // --- pointer over the interface ---
    // The interface raycast is the UI module's: it sets these hooks at start-up
    // (e.g. from engine::ui::EventSystem::raycastAll at the pointer position).
    // Without them nothing counts as hit.

    // Fills `hits` with the objects of every interface element under the
    // pointer (which follows the first touch), topmost first.
    using PointerRaycaster = std::function<void(std::vector<engine::GameObject*>& hits)>;
    // Whether the canvas's own raycaster hits anything at a screen position.
    using CanvasRaycaster = std::function<bool(engine::GameObject* canvas, glm::vec2 screenPosition)>;
    static PointerRaycaster& pointerRaycaster();
    static CanvasRaycaster& canvasRaycaster();

    // False when nothing is hit; true when something is and `exceptTag` is
    // empty; otherwise true only when some hit object's tag differs from it.
    static bool IsPointerOverUIObject(std::string_view exceptTag = {});
    static bool IsPointerOverUIObject(engine::GameObject* canvas, glm::vec2 screenPosition);
    // False for an empty tag; true when a hit object carries it.
    static bool IsTouchTaggedUI(std::string_view Tag);
    // Nothing for an absent list; otherwise the tag of the first hit whose tag is in it.
    static std::optional<std::string> IsTouchTaggedUI(const std::vector<std::string>* Tag);

    // --- scene graph (a GameObject stands for its node) ---

    // Depth-first by name, `trans` itself first; none for no root or an empty name.
    static engine::GameObject* FindChild(engine::GameObject* trans, std::string_view name);
    // Every top-most node of that name (no search below a match).
    static void FindChilds(engine::GameObject* trans, std::string_view name,
                           std::vector<engine::GameObject*>& children);
    // Every top-most object on `layer`.
    static void FindChildren(engine::GameObject* Go, int layer, std::vector<engine::GameObject*>& children);
    // Destroys (at the end of the frame) every top-most node of that name.
    static void DeleteChild(engine::GameObject* trans, std::string_view name);
    static void SafeDestroy(engine::GameObject* go);
    // Re-parents keeping the child's local values, then gives the child and
    // its descendants the parent's layer (only when asked, in the second form).
    static void AddChild(engine::GameObject* child, engine::GameObject* parent);
    static void AddChild(engine::GameObject* child, engine::GameObject* parent, bool inheritLayer);
    // Activates or deactivates each object of the array.
    static void EnableGameObject(const std::vector<engine::GameObject*>& Go_Container, bool isEnable);

    // Every T in the subtrees of the direct children of `obj`'s root (not on the root itself).
    template <typename T>
    static std::vector<T*> GetCompNoRoot(engine::GameObject* obj) {
        std::vector<T*> out;
        if (!obj) return out;
        for (engine::GameObject* c : obj->root().children()) {
            auto found = c->collectInChildren<T>(false);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }

    // For each direct child: its T when it has one (its subtree skipped), else the child searched the same way.
    template <typename T>
    static void GetCompDeepTop(engine::GameObject* trans, std::vector<T*>& container) {
        if (!trans) return;
        for (engine::GameObject* c : trans->children()) {
            if (T* t = c->get<T>())
                container.push_back(t);
            else
                GetCompDeepTop<T>(c, container);
        }
    }

    template <typename T>
    static T* safeAddComponent(engine::GameObject* obj) {
        return obj ? &obj->addIfMissing<T>() : nullptr;
    }

    // Plays (true) or stops (false) each particle system.
    template <typename PS>
    static void EnableParticleSystem(const std::vector<PS*>& Ps_Container, bool isEnalbe) {
        for (PS* ps : Ps_Container) {
            if (!ps) continue;
            isEnalbe ? ps->play() : ps->stop();
        }
    }

    template <typename Anim>
    static void EnableAnimation(const std::vector<Anim*>& Anim_Container) {
        for (Anim* a : Anim_Container) VexaAnimUtility::SafePlayFirst(a, 1.0f, 0.0f);
    }

    // --- interface rectangles (Rect: the UI rect component, engine::RectTransform) ---
    // Each does nothing when the object is absent or has no rectangle.

    template <typename Rect>
    static void Set_Size(engine::GameObject* obj, float width, float height) {
        if (Rect* r = rectOf<Rect>(obj)) r->sizeDelta(glm::vec2(width, height));
    }
    template <typename Rect>
    static void Set_Width(engine::GameObject* obj, float width) {
        if (Rect* r = rectOf<Rect>(obj)) r->sizeDelta(glm::vec2(width, r->sizeDelta().y));
    }
    template <typename Rect>
    static void Set_Height(engine::GameObject* obj, float height) {
        if (Rect* r = rectOf<Rect>(obj)) r->sizeDelta(glm::vec2(r->sizeDelta().x, height));
    }
    // Upper-right offset's vertical value = top.
    template <typename Rect>
    static void Set_Top(engine::GameObject* go, float top) {
        if (Rect* r = rectOf<Rect>(go)) r->offsetMax(glm::vec2(r->offsetMax().x, top));
    }
    // Component form: a positive value moves the top edge down by that much.
    template <typename Rect>
    static void Set_Top(engine::Component* component, float top) {
        if (component) Set_Top<Rect>(&component->gameObject(), -top);
    }
    // Lower-left offset's vertical value = bottom.
    template <typename Rect>
    static void Set_Bottom(engine::GameObject* go, float bottom) {
        if (Rect* r = rectOf<Rect>(go)) r->offsetMin(glm::vec2(r->offsetMin().x, bottom));
    }
    template <typename Rect>
    static void Set_Bottom(engine::Component* component, float bottom) {
        if (component) Set_Bottom<Rect>(&component->gameObject(), bottom);
    }

    // --- scenes ---

    // Announces a scene change (LevelChanged from `cur` to `target`) to the
    // game-play state machine; nothing without a machine or with an empty target.
    static void JumpToScene(Tarvo::FSM::GamePlayFSM* gameplay, const std::string& cur, const std::string& target);

private:
    // The hits of the last pointer test, reused from call to call.
    static std::vector<engine::GameObject*>& rayResults();
    static const std::vector<engine::GameObject*>& raycastPointer();

    template <typename Rect>
    static Rect* rectOf(engine::GameObject* obj) {
        return obj ? obj->get<Rect>() : nullptr;
    }
    static void setLayerDeep(engine::GameObject& obj, int layer);
};
