/*
 * Drives coroutines kept in a linked list of nodes. On each pass ready decides whether a node's
 * wait is over, step resumes its fiber, and wait turns the yielded value into a frame, time or
 * node condition for a later pass. A routine that ends, throws or yields an unsupported value goes
 * through finish, which unlinks it.
 */
#include "src/core/CoroutineScheduler.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"

namespace Tarvo::Framework {

std::string YieldValue::demangle(const char* name) {
    int status = 0;
    // The buffer comes from malloc, hence the free below; on failure out is null, the raw name is
    // used and freeing null does nothing.
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = (status == 0 && out) ? out : name;
    std::free(out);
    return result;
}

bool Fiber::MoveNext() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    // The stored error is taken out before the rethrow; the coroutine is then at its final suspend
    // point, so a further call returns false.
    if (h_.promise().error) std::rethrow_exception(std::exchange(h_.promise().error, nullptr));
    return !h_.done();
}

std::shared_ptr<CoroutineNode> CoroutineScheduler::StartCoroutine(Fiber fiber) {
    if (!fiber) return nullptr;
    auto node = std::make_shared<CoroutineNode>(std::move(fiber));
    node->listNext = first;
    if (first) first->listPrevious = node;
    first = node;
    return node;
}

void CoroutineScheduler::StopAllCoroutines() {
    // A running pass compares this counter before each node, so a routine that calls this ends the
    // pass after its own step.
    ++generation_;
    // Unlink iteratively so a long list does not recurse in its destructor.
    auto node = std::move(first);
    while (node) node = std::move(node->listNext);
}

bool CoroutineScheduler::ready(CoroutineNode& node) const {
    // A wait that is met goes back to -1, meaning none. Yielding 3 at frame 10 sets 13, so frames
    // 11 and 12 fail here and 13 or any later frame passes.
    if (node.waitForFrame >= 1 && node.waitForFrame <= currentFrame) {
        node.waitForFrame = -1;
        return true;
    }
    if (node.waitForTime > 0.0f && node.waitForTime <= currentTime) {
        node.waitForTime = -1.0f;
        return true;
    }
    if (node.waitForCoroutine && node.waitForCoroutine->finished) {
        node.waitForCoroutine.reset();
        return true;
    }
    // True when no wait is set: a new node, or one whose last yield set none, such as 0 frames.
    return node.waitForFrame == -1 && std::fabs(node.waitForTime + 1.0f) < Approximate && !node.waitForCoroutine;
}

void CoroutineScheduler::UpdateAllCoroutines(int32_t frame, float time) {
    currentFrame = frame;
    currentTime = time;
    const uint64_t gen = generation_;
    auto node = first;
    while (node && gen == generation_) {
        auto next = node->listNext;  // read first: new nodes go to the head
        if (!node->finished && ready(*node)) step(node);
        node = std::move(next);
    }
}

void CoroutineScheduler::step(const std::shared_ptr<CoroutineNode>& node) {
    bool more = false;
    try {
        more = node->fiber.MoveNext();
    } catch (const std::exception& e) {
        engine::log::error(std::string("CoroutineScheduler: a routine failed: ") + e.what());
    } catch (...) {
        engine::log::error("CoroutineScheduler: a routine failed");
    }
    // A throw leaves more false, so a failed routine is finished like one that ran to its end.
    if (!more) {
        finish(node);
        return;
    }
    wait(*node, node->fiber.Current());
    // Comes after wait, which logs the type name; finish destroys the fiber and the yielded value
    // with it.
    if (node->fiber.Current().kind() == YieldValue::Kind::Unsupported) finish(node);
}

void CoroutineScheduler::wait(CoroutineNode& node, const YieldValue& y) {
    switch (y.kind()) {
        case YieldValue::Kind::None:
            node.waitForFrame = currentFrame + 1;
            break;
        case YieldValue::Kind::Frames:
            // A wait of 0 frames or fewer resumes at the next pass.
            if (y.frames() > 0) node.waitForFrame = currentFrame + y.frames();
            break;
        case YieldValue::Kind::Seconds:
            // The target must be positive because ready takes only times above zero as pending;
            // otherwise the routine resumes at the next pass.
            if (y.seconds() > 0.0f && currentTime + y.seconds() > 0.0f) node.waitForTime = currentTime + y.seconds();
            break;
        case YieldValue::Kind::Node:
            node.waitForCoroutine = y.node();
            break;
        case YieldValue::Kind::AssetBundleRequest:
            engine::log::info("AssetBundleCreateRequest");
            break;
        case YieldValue::Kind::Unsupported:
            engine::log::error("CoroutineScheduler: Unexpected coroutine yield type: " + y.typeName());
            break;
    }
}

void CoroutineScheduler::finish(const std::shared_ptr<CoroutineNode>& node) {
    if (node->finished) return;
    // Routines waiting on this node hold it by shared_ptr and read this flag, so they are released
    // even after it leaves the list.
    node->finished = true;
    auto prev = node->listPrevious.lock();
    auto next = node->listNext;
    if (prev) prev->listNext = next;
    if (next) next->listPrevious = prev;
    if (first == node) first = next;
    node->listPrevious.reset();
    node->listNext.reset();  // the pass read its successor before stepping
    node->waitForCoroutine.reset();
    // Destroys the coroutine's frame and locals now, even if someone still holds the node.
    node->fiber = Fiber{};
}

}  // namespace Tarvo::Framework
