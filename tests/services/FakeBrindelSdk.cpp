#include "FakeBrindelSdk.h"

#include <string_view>
#include <utility>

namespace {

FakeBrindelSdk* g_fake = nullptr;

FakeBrindelSdk& F() {
    return *g_fake;
}
std::string S(const char* s) {
    return s ? s : "(null)";
}

void InitWithUserGroup(int group) {
    F().record("brnInitWithUserGroup(" + std::to_string(group) + ")");
}
void InitCallback(engine::device::brnFuncKeyCallback cb) {
    F().record("brnInitCallback");
    std::lock_guard g(F().lock);
    F().callback = cb;
}
void MainLoop(float dt) {
    std::lock_guard g(F().lock);
    F().mainLoopDt = dt;
}
void Background() {
    F().record("brnApplicationDidEnterBackground");
}
void Foreground() {
    F().record("brnApplicationWillEnterForeground");
}
void SetLogMode(bool on) {
    F().record(std::string("brnSetLogMode(") + (on ? "1" : "0") + ")");
}
void LevelStart(int level) {
    F().record("brnLevelStart(" + std::to_string(level) + ")");
}
void LevelFail(int l, int c, int s, const char* info) {
    F().record("brnLevelFail(" + std::to_string(l) + "," + std::to_string(c) + "," + std::to_string(s) + "," +
               S(info) + ")");
}
void LevelFinish(int l, int m, int sc, int st, int c, int s, const char* info) {
    F().record("brnLevelFinish(" + std::to_string(l) + "," + std::to_string(m) + "," + std::to_string(sc) +
               "," + std::to_string(st) + "," + std::to_string(c) + "," + std::to_string(s) + "," + S(info) +
               ")");
}
void AdPreload(const char* page) {
    F().record("brnAdPreload(" + S(page) + ")");
}
int AdIsReady(const char* page) {
    F().record("brnAdIsReady(" + S(page) + ")");
    return F().script.adReady ? 1 : 0;
}
void AdShow(const char* page, int key) {
    F().record("brnAdShow(" + S(page) + ")");
    std::lock_guard g(F().lock);
    F().closeKey = key;
}
void VideoPreload(const char* page) {
    F().record("brnVideoPreload(" + S(page) + ")");
}
int VideoIsReady(const char* page) {
    F().record("brnVideoIsReady(" + S(page) + ")");
    return F().script.videoReady ? 1 : 0;
}
void VideoShow(const char* page, int reward, int cancel) {
    F().record("brnVideoShow(" + S(page) + ")");
    std::lock_guard g(F().lock);
    F().videoKeys = {reward, cancel};
}
const char* GetUserUuid() {
    F().record("brnGetUserUuid");
    std::lock_guard g(F().lock);
    auto& answers = F().script.uuids;
    if (answers.empty())
        return nullptr; // a null text reads as empty
    F().uuidText = answers.front();
    if (answers.size() > 1)
        answers.pop_front();
    return F().uuidText.c_str();
}
int IsPrivacyNeedShow() {
    F().record("brnIsPrivacyNeedShow");
    return F().script.privacyNeeded ? 1 : 0;
}
const char* PrivacyDesc() {
    return "desc";
}
const char* PrivacyLink() {
    return "link";
}
const char* PrivacyButton() {
    return "button";
}
void PrivacyConfirm() {
    F().record("brnPrivacyConfirm");
}

class CountingTable : public engine::device::FunctionTable {
public:
    Symbol Find(std::string_view name) const override {
        {
            std::lock_guard g(F().lock);
            ++F().lookups_[std::string(name)];
        }
        if (F().script.missing.contains(std::string(name)))
            return nullptr;
        return FunctionTable::Find(name);
    }
};

} // namespace

FakeBrindelSdk::FakeBrindelSdk() : FakeBrindelSdk(Script{}) {}

FakeBrindelSdk::FakeBrindelSdk(Script s) : script(std::move(s)) {
    g_fake = this;
    auto table = std::make_shared<CountingTable>();
    table->Add("brnInitWithUserGroup", &InitWithUserGroup)
        .Add("brnInitCallback", &InitCallback)
        .Add("brnMainLoop", &MainLoop)
        .Add("brnApplicationDidEnterBackground", &Background)
        .Add("brnApplicationWillEnterForeground", &Foreground)
        .Add("brnSetLogMode", &SetLogMode)
        .Add("brnLevelStart", &LevelStart)
        .Add("brnLevelFail", &LevelFail)
        .Add("brnLevelFinish", &LevelFinish)
        .Add("brnAdPreload", &AdPreload)
        .Add("brnAdIsReady", &AdIsReady)
        .Add("brnAdShow", &AdShow)
        .Add("brnVideoPreload", &VideoPreload)
        .Add("brnVideoIsReady", &VideoIsReady)
        .Add("brnVideoShow", &VideoShow)
        .Add("brnGetUserUuid", &GetUserUuid)
        .Add("brnIsPrivacyNeedShow", &IsPrivacyNeedShow)
        .Add("brnGetPrivacyDesc", &PrivacyDesc)
        .Add("brnGetPrivacyLink", &PrivacyLink)
        .Add("brnGetPrivacyButton", &PrivacyButton)
        .Add("brnPrivacyConfirm", &PrivacyConfirm);
    library_ = table;
    engine::device::NativeLibrary::Provide(engine::device::PublisherSdkStub::kLibraryName, library_);
}

FakeBrindelSdk::~FakeBrindelSdk() {
    engine::device::NativeLibrary::Provide(engine::device::PublisherSdkStub::kLibraryName, nullptr);
    g_fake = nullptr;
}

FakeBrindelSdk* FakeBrindelSdk::current() {
    return g_fake;
}

void FakeBrindelSdk::record(std::string call) {
    std::lock_guard g(lock);
    calls_.push_back(std::move(call));
}

std::vector<std::string> FakeBrindelSdk::take() {
    std::lock_guard g(lock);
    return std::exchange(calls_, {});
}

std::vector<std::string> FakeBrindelSdk::calls() const {
    std::lock_guard g(lock);
    return calls_;
}

int FakeBrindelSdk::lookups(const std::string& name) const {
    std::lock_guard g(lock);
    auto it = lookups_.find(name);
    return it == lookups_.end() ? 0 : it->second;
}

int FakeBrindelSdk::lastCloseKey() const {
    std::lock_guard g(lock);
    return closeKey;
}

std::pair<int, int> FakeBrindelSdk::lastVideoKeys() const {
    std::lock_guard g(lock);
    return videoKeys;
}

void FakeBrindelSdk::report(int key) const {
    engine::device::brnFuncKeyCallback cb;
    {
        std::lock_guard g(lock);
        cb = callback;
    }
    if (cb)
        cb(key);
}

float FakeBrindelSdk::lastMainLoopDt() const {
    std::lock_guard g(lock);
    return mainLoopDt;
}
