#pragma once
// Writes a clip player's pose onto the nodes below an animated object and
// sends its events as messages. Shared by Animation and Animator.
//
// Channels are resolved once (node by relative path, property parsed) and the
// node is looked up again only when it is gone. Per node, the components of one
// property are gathered first, so a clip animating only localPosition.y keeps
// the node's x and z; the same holds for the channels of a component's
// vector or colour field ("Image.color.a" keeps the colour's r, g and b).
// A property no node understands is reported once.

#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class PoseApplier {
public:
    // Applies player.pose() to the nodes below root.
    void apply(GameObject& root, const ClipPlayer& player);
    // Sends each event to the components of root as a message (method by name);
    // stops when root is destroyed on the way. A receiver that throws is
    // logged as an error; the remaining events are still sent.
    static void fire(GameObject& root, const std::vector<FiredEvent>& events);

    // Forgets the resolved channels (after clips change).
    void reset() { channels_.clear(); }

private:
    enum class Kind { Position, Rotation, Euler, Scale, Active, Field, FieldPart, Unknown };
    struct Channel {
        Kind kind = Kind::Unknown;
        int component = 0;      // x, y, z, w (r, g, b, a)
        std::string type;       // Field: the component's registry name
        std::string field;      // Field: the field name
        Ref<GameObject> node;
        bool resolved = false;  // node looked up once (it may be missing)
        bool warned = false;
    };
    struct NodeWrite;
    struct FieldWrite;

    Channel& channel(GameObject& root, const ClipPlayer& player, int index);
    static void parse(const std::string& property, Channel& c);
    static void writeField(GameObject& node, Channel& c, float value, const std::string& property);
    static void flush(NodeWrite& w);
    static void flush(FieldWrite& w);

    std::vector<Channel> channels_;
};

}  // namespace engine
