#pragma once
// A scripted stand-in for the publisher's native library: every entry point
// records its call with its arguments ("brnAdPreload(GameLaunch)"), answers
// from the script, and counts how often each name was looked up. Provided
// under "brindelsdk" for as long as it lives.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/device/NativeLibrary.h"
#include "engine/device/PublisherSdkStub.h"

class FakeBrindelSdk {
public:
    struct Script {
        bool adReady = false;
        bool videoReady = false;
        bool privacyNeeded = false;
        std::deque<std::string> uuids; // answers of brnGetUserUuid, the last one repeats
        std::set<std::string> missing; // entry points the library does not have
    };

    FakeBrindelSdk();
    explicit FakeBrindelSdk(Script script);
    ~FakeBrindelSdk();

    // Calls recorded so far, and empties the record.
    std::vector<std::string> take();
    std::vector<std::string> calls() const;
    int lookups(const std::string& name) const;
    // The key the last show of that kind gave (close; reward, cancel).
    int lastCloseKey() const;
    std::pair<int, int> lastVideoKeys() const;
    // Reports an outcome as the SDK does, through the registered callback.
    void report(int key) const;
    float lastMainLoopDt() const;

    static FakeBrindelSdk* current();
    Script script;

    // Used by the entry points.
    void record(std::string call);
    mutable std::mutex lock;
    std::vector<std::string> calls_;
    std::map<std::string, int, std::less<>> lookups_;
    engine::device::brnFuncKeyCallback callback = nullptr;
    int closeKey = -2;
    std::pair<int, int> videoKeys{-2, -2};
    float mainLoopDt = -1.0f;
    std::string uuidText;

private:
    std::shared_ptr<engine::device::NativeLibrary> library_;
};
