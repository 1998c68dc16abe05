/*
 * Builds a match in memory for the replay tests to play. Rounds and touches share the rec list, so
 * a touch belongs to the last round written before it, while buttons and tracks go to lists of
 * their own. Entries stay in the order of the calls, which is therefore the order of play.
 */
#include "ReplayRecording.h"

namespace shootingtest {

using namespace Tarvo::Protobuf;

// Even an untouched recording has this one entry, which shifts the index of those that follow.
ReplayRecording::ReplayRecording() {
    match->rec.emplace();
    match->rec->push_back(std::make_shared<ProMatchBegin>());
}

ReplayRecording& ReplayRecording::round(ProVec2 wind, int16_t score) {
    auto r = std::make_shared<ProRoundBegin>();
    r->w = wind;
    r->s = score;
    return entry(r);
}

ReplayRecording& ReplayRecording::touch(float begin, float end, int samples, bool onUi, ProVec2 from,
                                        ProVec2 to) {
    auto t = std::make_shared<ProTouch>();
    t->begin.t = begin;
    t->begin.pos = from;
    t->begin.ti = onUi;
    t->end.t = end;
    t->end.pos = to;
    // Without samples v1 and v2 stay unset instead of being empty lists.
    if (samples > 0) {
        t->move.frameInv = 7;
        t->move.v1.emplace();
        t->move.v2.emplace();
        for (int k = 0; k < samples; ++k) {
            t->move.v1->push_back({float(k), float(-k)});
            t->move.v2->push_back({10.0f + k, 20.0f + k});
        }
    }
    return entry(t);
}

// Takes a record of any kind, so a test can place one that is not a touch.
ReplayRecording& ReplayRecording::entry(std::shared_ptr<ProRecord> e) {
    match->rec->push_back(std::move(e));
    return *this;
}

ReplayRecording& ReplayRecording::button(float t, ProBtnEnum b) {
    // The list is made at the first button, so a recording without buttons has none.
    if (!match->brec)
        match->brec.emplace();
    auto rec = std::make_shared<ProBtnRec>();
    rec->t = t;
    rec->b = b;
    match->brec->push_back(rec);
    return *this;
}

ReplayRecording& ReplayRecording::track(float t, std::vector<ProVec2> points) {
    if (!match->trec)
        match->trec.emplace();
    auto m = std::make_shared<ProTMove>();
    m->t = t;
    m->m = std::move(points);
    match->trec->push_back(m);
    return *this;
}

ProTouch& ReplayRecording::last() {
    // Searches backwards past rounds and other records; throws if there is no touch.
    for (auto it = match->rec->rbegin(); it != match->rec->rend(); ++it)
        if (auto t = std::dynamic_pointer_cast<ProTouch>(*it))
            return *t;
    throw std::logic_error("no touch written");
}

} // namespace shootingtest
