#pragma once
// A guard against starting the same action twice (a level entry): entry()
// answers true while the action is already under way. Main thread only.

enum class RunningStatus { NotEntry = 0, Running = 1 };

class PrventMultipleCall {
public:
    // True when already running (the caller must stop); otherwise marks the
    // action as running and returns false.
    static bool entry();
    static void reset();
    static RunningStatus status() { return _status; }

private:
    static inline RunningStatus _status = RunningStatus::NotEntry;
};
