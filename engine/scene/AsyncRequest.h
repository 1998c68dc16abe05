#pragma once
// An operation that finishes over several frames (an asset load, a scene
// load, a download): progress 0..1 and a done flag, read on the main thread.
// Implementations derive from it and either override advance() (called once a
// frame, in the routine stage after the routines resumed, until done) or call
// finish() from their own code. Start tracking with World::track(request) so
// that advance() is called; a routine waits on one with `co_yield request`.

#include <memory>

#include "engine/base/Event.h"

namespace engine {

class AsyncRequest : public std::enable_shared_from_this<AsyncRequest> {
public:
    virtual ~AsyncRequest() = default;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Raised once, on the main thread, when the request finishes.
    Event<AsyncRequest&> completed;

    // Called once a frame while tracked and not done.
    virtual void advance() {}

protected:
    void setProgress(float p) { progress_ = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p); }
    // Marks the request done (progress 1) and raises `completed`; repeated calls do nothing.
    void finish() {
        if (done_)
            return;
        done_ = true;
        progress_ = 1.0f;
        completed(*this);
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
};

// A request finished by whoever holds it: for tests and simple adapters.
class ManualRequest : public AsyncRequest {
public:
    using AsyncRequest::finish;
    using AsyncRequest::setProgress;
};

} // namespace engine
