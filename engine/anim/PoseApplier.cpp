/*
 * Writes a blended pose onto the nodes found from a root and sends fired events to that root.
 * apply goes through the pose once: whole fields are written on the spot, while transform parts,
 * active flags and vector parts are gathered per node or field and flushed afterwards, nodes
 * before vector fields. Parsed properties and found nodes are cached by the player's channel index
 * alone, so one applier has to stay with one player and root.
 */
#include "engine/anim/PoseApplier.h"

#include <algorithm>
#include <any>
#include <array>
#include <exception>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/FieldArchive.h"
#include "engine/scene/World.h"

namespace engine {

// The channels of one vector field of one component, written together.
struct PoseApplier::FieldWrite {
    GameObject* node;
    // The channel of the first part seen; its type, field and warned flag stand for all parts of
    // the field.
    Channel* channel;
    std::string property;
    std::array<bool, 4> has{};
    std::array<float, 4> value{};
};

struct PoseApplier::NodeWrite {
    GameObject* node;
    // Kind is cast to the first index, so these four kinds must have the values 0 to 3.
    std::array<bool, 4> has[4]{};  // per kind Position..Scale, per component
    std::array<float, 4> value[4]{};
    int active = -1;
};

namespace {

int axisIndex(char c) {
    switch (c) {
        case 'x': return 0;
        case 'y': return 1;
        case 'z': return 2;
        case 'w': return 3;
        default: return -1;
    }
}

// One channel of a colour or vector field: r g b a or x y z w.
int partIndex(const std::string& tail) {
    if (tail.size() != 1) return -1;
    switch (tail[0]) {
        case 'r': return 0;
        case 'g': return 1;
        case 'b': return 2;
        case 'a': return 3;
        default: return axisIndex(tail[0]);
    }
}

// An absent argument becomes an empty any. Otherwise the any holds the variant's exact
// alternative, which a receiver has to name in any_cast.
std::any toAny(const AnimationEventArg& arg) {
    return std::visit(
        [](const auto& v) -> std::any {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else
                return v;
        },
        arg);
}

// Components without a channel keep their current value: animating just y of (1, 2, 3) to 5 gives
// (1, 5, 3).
template <typename V>
V merged(V current, const std::array<bool, 4>& has, const std::array<float, 4>& value, int n) {
    for (int i = 0; i < n; ++i)
        if (has[i]) current[i] = value[i];
    return current;
}

bool any(const std::array<bool, 4>& has) { return has[0] || has[1] || has[2] || has[3]; }

}  // namespace

// Splits a property name into its parts. "localPosition.x" is Position with component 0;
// "Lamp.color.a" gives type Lamp, field color, component 3; "Lamp.range" is the whole field range.
// Names that fit nothing return early with the kind untouched, and apply warns about a channel
// left Unknown.
void PoseApplier::parse(const std::string& property, Channel& c) {
    static const std::array<std::pair<std::string_view, Kind>, 4> kTransform{{
        {"localPosition", Kind::Position},
        {"localRotation", Kind::Rotation},
        {"localEulerAngles", Kind::Euler},
        {"localScale", Kind::Scale},
    }};
    if (property == "active") {
        c.kind = Kind::Active;
        return;
    }
    const auto dot = property.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == property.size()) return;
    const std::string head = property.substr(0, dot);
    const std::string tail = property.substr(dot + 1);
    for (const auto& [name, kind] : kTransform) {
        if (head != name) continue;
        const int axis = tail.size() == 1 ? axisIndex(tail[0]) : -1;
        if (axis < 0 || (axis == 3 && kind != Kind::Rotation)) return;
        c.kind = kind;
        c.component = axis;
        return;
    }
    c.type = property.substr(0, property.find('.'));
    c.field = property.substr(c.type.size() + 1);
    // A part needs a second dot, so "Lamp.x" stays a whole field called x.
    const int part = c.field.find('.') == std::string::npos ? -1 : partIndex(tail);
    if (part >= 0) {
        c.kind = Kind::FieldPart;
        c.component = part;
        c.field = c.field.substr(0, c.field.size() - 2);
        return;
    }
    c.kind = Kind::Field;
}

PoseApplier::Channel& PoseApplier::channel(GameObject& root, const ClipPlayer& player, int index) {
    // Sized to all the player's channels at once, so later calls in one apply do not reallocate
    // and the Channel pointers kept in FieldWrite stay good.
    if (channels_.size() < player.channels().size()) channels_.resize(player.channels().size());
    Channel& c = channels_[static_cast<std::size_t>(index)];
    const PoseChannel& def = player.channels()[static_cast<std::size_t>(index)];
    // Parsing happens once, but a path whose node is missing or gone is looked up on each call, so
    // a node that appears later is picked up.
    if (!c.resolved || c.node.expired()) {
        if (!c.resolved) parse(def.property, c);
        c.node.reset(root.findPath(def.path));
        c.resolved = true;
    }
    return c;
}

void PoseApplier::writeField(GameObject& node, Channel& c, float value, const std::string& property) {
    for (Component* comp : node.components()) {
        if (comp->typeName() != c.type) continue;
        // A JSON object holding this single field goes through the component's own serialize, so
        // no setter per field is needed. Just the first component of the type is written.
        const nlohmann::json fields = {{c.field, value}};
        auto ar = FieldArchive::loader(fields, &node, nullptr, "animation of " + property);
        comp->serialize(ar);
        return;
    }
    if (!c.warned) {
        log::warning("animation: no component \"" + c.type + "\" on \"" + node.name() + "\" for " + property);
        c.warned = true;
    }
}

// The field is one JSON array, so it is read back, patched and loaded as a whole: with [1, 1, 1,
// 1] and only part 3 animated to 0.5, [1, 1, 1, 0.5] is loaded. Parts past the array's end are
// ignored.
void PoseApplier::flush(FieldWrite& w) {
    Channel& c = *w.channel;
    for (Component* comp : w.node->components()) {
        if (comp->typeName() != c.type) continue;
        nlohmann::json current = nlohmann::json::object();
        auto saver = FieldArchive::saver(current, w.node);
        comp->serialize(saver);
        auto it = current.find(c.field);
        if (it == current.end() || !it->is_array()) break;
        nlohmann::json vector = *it;
        for (std::size_t i = 0; i < 4 && i < vector.size(); ++i)
            if (w.has[i]) vector[i] = w.value[i];
        const nlohmann::json fields = {{c.field, vector}};
        auto loader = FieldArchive::loader(fields, w.node, nullptr, "animation of " + w.property);
        comp->serialize(loader);
        return;
    }
    if (!c.warned) {
        log::warning("animation: no vector field \"" + c.field + "\" of a component \"" + c.type + "\" on \"" +
                     w.node->name() + "\" for " + w.property);
        c.warned = true;
    }
}

void PoseApplier::flush(NodeWrite& w) {
    Transform& t = w.node->transform();
    const auto pos = static_cast<int>(Kind::Position), rot = static_cast<int>(Kind::Rotation),
               eul = static_cast<int>(Kind::Euler), scl = static_cast<int>(Kind::Scale);
    if (any(w.has[pos])) t.localPosition(merged(t.localPosition(), w.has[pos], w.value[pos], 3));
    if (any(w.has[rot])) {
        quat q = t.localRotation();
        for (int i = 0; i < 4; ++i)
            if (w.has[rot][i]) q[i] = w.value[rot][i];  // glm: q[0..3] = x, y, z, w
        // The four parts are blended separately, so the result need not have length 1 and is
        // normalised; (0, 0, 0.6, 0.6) becomes about (0, 0, 0.71, 0.71). At length 0 the old
        // rotation stays.
        const float len = glm::length(q);
        if (len > 0.0f) t.localRotation(q / len);
    }
    if (any(w.has[eul])) t.localEulerAngles(merged(t.localEulerAngles(), w.has[eul], w.value[eul], 3));
    if (any(w.has[scl])) t.localScale(merged(t.localScale(), w.has[scl], w.value[scl], 3));
    // Comes last, so the node already has its new transform when it is switched on or off.
    if (w.active >= 0) w.node->setActive(w.active == 1);
}

void PoseApplier::apply(GameObject& root, const ClipPlayer& player) {
    std::vector<NodeWrite> writes;
    std::vector<FieldWrite> fields;
    for (const ChannelValue& v : player.pose()) {
        Channel& c = channel(root, player, v.channel);
        GameObject* node = c.node.get();
        const std::string& property = player.channels()[static_cast<std::size_t>(v.channel)].property;
        if (!node || c.kind == Kind::Unknown) {
            if (!c.warned) {
                log::warning("animation of \"" + root.name() + "\": cannot animate \"" +
                             player.channels()[static_cast<std::size_t>(v.channel)].path + "\" " + property);
                c.warned = true;
            }
            continue;
        }
        if (c.kind == Kind::Field) {
            writeField(*node, c, v.value, property);
            continue;
        }
        if (c.kind == Kind::FieldPart) {
            // Each part has its own Channel, so parts of one field are matched by node, type and
            // field name.
            auto f = std::find_if(fields.begin(), fields.end(), [&](const FieldWrite& fw) {
                return fw.node == node && fw.channel->type == c.type && fw.channel->field == c.field;
            });
            if (f == fields.end()) {
                const std::string& p = property;
                fields.push_back(FieldWrite{node, &c, p.substr(0, p.size() - 2)});
                f = fields.end() - 1;
            }
            f->has[static_cast<std::size_t>(c.component)] = true;
            f->value[static_cast<std::size_t>(c.component)] = v.value;
            continue;
        }
        auto w = std::find_if(writes.begin(), writes.end(), [&](const NodeWrite& n) { return n.node == node; });
        if (w == writes.end()) {
            writes.push_back(NodeWrite{node});
            w = writes.end() - 1;
        }
        if (c.kind == Kind::Active) {
            // A blended flag may lie between 0 and 1: on at weight 0.6 against off at 0.4 gives
            // 0.6, which is active; exactly 0.5 is not.
            w->active = v.value > 0.5f ? 1 : 0;
        } else {
            const auto k = static_cast<std::size_t>(c.kind);
            w->has[k][static_cast<std::size_t>(c.component)] = true;
            w->value[k][static_cast<std::size_t>(c.component)] = v.value;
        }
    }
    for (auto& w : writes) flush(w);
    for (auto& f : fields) flush(f);
}

void PoseApplier::fire(GameObject& root, const std::vector<FiredEvent>& events) {
    // A handler may destroy root; the Ref then tests false and the remaining events are dropped.
    Ref<GameObject> self(root);
    for (const auto& e : events) {
        if (!self) return;
        try {
            root.sendMessage(e.event.function, toAny(e.event.arg));
        } catch (const std::exception& ex) {
            // A handler that throws is logged here, and the later events are still sent.
            log::error("animation event \"" + e.event.function + "\" of clip state \"" + e.state + "\" on \"" +
                       root.name() + "\" failed: " + ex.what());
        }
    }
}

}  // namespace engine
