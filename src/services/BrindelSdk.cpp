#include "src/services/BrindelSdk.h"

#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/NativeLibrary.h"
#include "engine/device/PublisherSdkStub.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/services/BrindelPrivacyPrompt.h"
#include "src/services/SdkPageOverlay.h"

namespace brn = engine::device::brn;
using engine::device::NativeLibrary;

namespace {

// The library, opened once, and its entry points, each looked up once.
struct Native {
    std::mutex lock;
    bool opened = false;
    std::shared_ptr<NativeLibrary> library;
    std::map<std::string, NativeLibrary::Symbol, std::less<>> entries;

    NativeLibrary::Symbol find(const std::string& name) {
        std::lock_guard guard(lock);
        if (!opened) {
            library = NativeLibrary::Open(BrindelSdk::kLibraryName); // logs a missing library
            opened = true;
        }
        if (auto it = entries.find(name); it != entries.end())
            return it->second;
        NativeLibrary::Symbol symbol = library ? library->Find(name) : nullptr;
        if (library && !symbol)
            engine::log::error("publisher sdk: the library has no entry point " + name);
        entries.emplace(name, symbol);
        return symbol;
    }
    void reset() {
        std::lock_guard guard(lock);
        opened = false;
        library.reset();
        entries.clear();
    }
};

Native& native() {
    static Native n;
    return n;
}

template <typename F> F entry(const char* name) {
    return reinterpret_cast<F>(native().find(name));
}

std::string copyText(const char* text) {
    return text ? std::string(text) : std::string();
}

void run(const BrindelSdk::Action& action) {
    if (action)
        action();
}

void levelEnd(const char* name, int32_t level, int32_t cur, int32_t skill, const std::string& info) {
    if (auto f = entry<brn::LevelEnd>(name))
        f(level, cur, skill, info.c_str());
}

void pageCall(const char* name, const std::string& text) {
    if (auto f = entry<brn::PageCall>(name))
        f(text.c_str());
}

bool pageQuery(const char* name, const std::string& pageId) {
    auto f = entry<brn::PageQuery>(name);
    return f && f(pageId.c_str()) != 0;
}

bool boolQuery(const char* name) {
    auto f = entry<brn::BoolQuery>(name);
    return f && f() != 0;
}

std::string textQuery(const char* name) {
    auto f = entry<brn::TextQuery>(name);
    return f ? copyText(f()) : std::string();
}

void noArguments(const char* name) {
    if (auto f = entry<brn::NoArguments>(name))
        f();
}

} // namespace

// --- operations ---

void BrindelSdk::InitWithUserGroup(int32_t group) {
    mainThread_ = std::this_thread::get_id();
    if (auto f = entry<brn::InitWithUserGroup>("brnInitWithUserGroup"))
        f(group);
    if (auto f = entry<brn::InitCallback>("brnInitCallback"))
        f(&BrindelSdk::NativeCallback);
    started_ = true;
    if (!Instance) {
        engine::GameObject& object = engine::GameObject::create(kObjectName);
        object.add<BrindelSdk>();
    }
}

void BrindelSdk::SetLogMode(bool isLog) {
    if (auto f = entry<brn::SetLogMode>("brnSetLogMode"))
        f(isLog);
}

void BrindelSdk::LevelStart(int32_t level) {
    if (auto f = entry<brn::LevelStart>("brnLevelStart"))
        f(level);
}

void BrindelSdk::LevelFail(int32_t level, int32_t cur, int32_t skill, const std::string& info) {
    levelEnd("brnLevelFail", level, cur, skill, info);
}
void BrindelSdk::LevelQuit(int32_t level, int32_t cur, int32_t skill, const std::string& info) {
    levelEnd("brnLevelQuit", level, cur, skill, info);
}
void BrindelSdk::LevelReplay(int32_t level, int32_t cur, int32_t skill, const std::string& info) {
    levelEnd("brnLevelReplay", level, cur, skill, info);
}

void BrindelSdk::LevelFinish(int32_t level, int32_t moves, int32_t score, int32_t star, int32_t cur,
                             int32_t skill, const std::string& info) {
    if (auto f = entry<brn::LevelFinish>("brnLevelFinish"))
        f(level, moves, score, star, cur, skill, info.c_str());
}

void BrindelSdk::AdPreload(const std::string& pageId) {
    pageCall("brnAdPreload", pageId);
}
bool BrindelSdk::AdIsReady(const std::string& pageId) {
    return pageQuery("brnAdIsReady", pageId);
}

void BrindelSdk::AdShow(const std::string& pageId, Action onAdClosed) {
    auto f = entry<brn::AdShow>("brnAdShow");
    if (!f || !started_ || !Instance) {
        run(onAdClosed); // nobody would ever report it
        return;
    }
    f(pageId.c_str(), Instance->AddCallback(std::move(onAdClosed)));
}

void BrindelSdk::VideoPreload(const std::string& pageId) {
    pageCall("brnVideoPreload", pageId);
}
bool BrindelSdk::VideoIsReady(const std::string& pageId) {
    return pageQuery("brnVideoIsReady", pageId);
}

void BrindelSdk::VideoShow(const std::string& pageId, Action onRewardGot, Action onAdCanceled) {
    auto f = entry<brn::VideoShow>("brnVideoShow");
    if (!f || !started_ || !Instance) {
        run(onAdCanceled);
        return;
    }
    const int32_t reward = Instance->AddCallback(std::move(onRewardGot));
    const int32_t cancel = Instance->AddCallback(std::move(onAdCanceled));
    f(pageId.c_str(), reward, cancel);
}

void BrindelSdk::ShowMarket(const std::string& packageName) {
    pageCall("brnShowMarket", packageName);
}

std::string BrindelSdk::GetUserUuid() {
    if (_uuid.empty())
        _uuid = textQuery("brnGetUserUuid");
    return _uuid;
}

bool BrindelSdk::ShowPrivacyPrompt(const std::string& url, Action onConfirm) {
    if (!boolQuery("brnIsPrivacyNeedShow")) {
        run(onConfirm);
        return false;
    }
    const std::string desc = textQuery("brnGetPrivacyDesc");
    const std::string link = textQuery("brnGetPrivacyLink");
    const std::string button = textQuery("brnGetPrivacyButton");
    auto confirm = [onConfirm = std::move(onConfirm)] {
        noArguments("brnPrivacyConfirm");
        run(onConfirm);
    };
    return BrindelPrivacyPrompt::Show(url, desc, link, button, std::move(confirm));
}

bool BrindelSdk::IsGameUpdatePrompt() {
    return boolQuery("brnIsGameUpdatePrompt");
}
void BrindelSdk::GameUpdateToStore() {
    noArguments("brnGameUpdateToStore");
}
void BrindelSdk::SetReturnIntSpareListForIndex(int32_t index, int32_t value) {
    if (auto f = entry<brn::SetIntPair>("brnSetReturnIntSpareListForIndex"))
        f(index, value);
}
void BrindelSdk::GT_shouldDisplayPlacement(const std::string& key) {
    pageCall("brnGT_shouldDisplayPlacement", key);
}
void BrindelSdk::GT_hasDisplayPlacement(const std::string& key) {
    pageCall("brnGT_hasDisplayPlacement", key);
}
void BrindelSdk::GT_clickPlacement(const std::string& key) {
    pageCall("brnGT_clickPlacement", key);
}

// --- callbacks ---

void BrindelSdk::NativeCallback(int funcKey) {
    if (BrindelSdk* sdk = live_.load())
        sdk->PerformCallback(funcKey);
}

int32_t BrindelSdk::AddCallback(Action action) {
    if (!action)
        return -1;
    std::lock_guard guard(callbacksLock_);
    do {
        nextKey_ = nextKey_ == INT32_MAX ? 1 : nextKey_ + 1;
    } while (_callbackActions.contains(nextKey_));
    _callbackActions.emplace(nextKey_, std::move(action));
    return nextKey_;
}

void BrindelSdk::PerformCallback(int32_t funcKey) {
    Action action;
    {
        std::lock_guard guard(callbacksLock_);
        auto it = _callbackActions.find(funcKey);
        if (it == _callbackActions.end())
            return;
        action = std::move(it->second);
        _callbackActions.erase(it);
    }
    if (std::this_thread::get_id() == mainThread_)
        action();
    else
        QueueOnMainThread(std::move(action));
}

void BrindelSdk::QueueOnMainThread(Action action) {
    if (!action)
        return;
    std::lock_guard guard(actionsLock_);
    _actions.push_back(std::move(action));
}

void BrindelSdk::executeGLThreadJobs(const std::string& /*msg*/) {
    const auto host = engine::device::AndroidBridge::Current();
    engine::device::AndroidBridge::CallStatic(host.hostClass, "executeGLThreadJobs");
}

// --- lifecycle ---

void BrindelSdk::onCreate() {
    if (Instance && Instance.get() != this) {
        engine::Component::destroy(this); // one bridge per run
        return;
    }
    Instance = this;
    live_ = this;
    mainThread_ = std::this_thread::get_id();
    gameObject().keepAcrossLoads();
    if (!gameObject().get<SdkPageOverlay>())
        gameObject().add<SdkPageOverlay>(); // the desktop draws the stand-in's pages
}

void BrindelSdk::onUpdate() {
    if (Instance.get() != this)
        return;
    {
        std::lock_guard guard(actionsLock_);
        if (!_actions.empty())
            std::swap(_actions, _currentActions);
    }
    for (Action& action : _currentActions)
        run(action);
    _currentActions.clear();
    if (auto f = entry<brn::MainLoop>("brnMainLoop"))
        f(engine::World::current().time().unscaledDeltaTime());
}

void BrindelSdk::onAppPause(bool paused) {
    if (Instance.get() != this)
        return;
    noArguments(paused ? "brnApplicationDidEnterBackground" : "brnApplicationWillEnterForeground");
}

void BrindelSdk::onDestroyed() {
    if (Instance.get() == this)
        Instance = nullptr;
    if (live_.load() == this)
        live_ = nullptr;
}

void BrindelSdk::bindMethods() {
    bindMethod("executeGLThreadJobs", [this](const std::any& arg) {
        const auto* msg = std::any_cast<std::string>(&arg);
        executeGLThreadJobs(msg ? *msg : std::string());
    });
}

void BrindelSdk::resetForTests() {
    native().reset();
    _uuid.clear();
    started_ = false;
    Instance = nullptr;
    live_ = nullptr;
}
