// The effect and sound pools: their text forms, lookups and clearing, and a
// real target playing from them.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "src/data/DataCore.h"
#include "src/data/TargetEffectProxy.h"
#include "src/shooting/DelayDisable.h"
#include "src/shooting/ShootData.h"
#include "src/targets/TargetEffectPools.h"
#include "src/targets/TargetObject.h"
#include "tests/targets/TargetWorld.h"

namespace targettest {
namespace {

using S = TargetEffStatus;

// Writes small effect templates and sound files into a scratch resource tree, loads
// comma-separated lists of their names into a TargetFx and a TargetAudioPool, and checks which
// slot, ring or index yields which object. Effects exist twice in a pool: as shared templates and
// as instances parked inactive under one parent. SetUp must write the resources and set that
// parent before a test calls load. A derived fixture reuses the same resources on a real target,
// where playing shows the parked instances and logs each sound.
class TargetPoolsTest : public TargetWorld {
protected:
    void SetUp() override {
        TargetWorld::SetUp();
        // The templates below name this component by its type string, so it is registered with the
        // world before one of them is instantiated.
        world->components().add<DelayDisable>("DelayDisable");
        for (const char* n : {"spark", "spark_big", "smoke", "glow"})
            writeTemplate(
                n,
                {{"name", n},
                 {"components", Json::array({{{"type", "DelayDisable"}, {"fields", {{"delay", 0.5}}}}})}},
                "Prefabs/Effect/effects/");
        for (const char* n : {"bell", "thud", "ping", "pong"})
            writeWav(n);
        parent = &engine::GameObject::create("FxParent");
        fx.parent(parent);
    }
    void writeWav(const std::string& name) {
        // The cast on 0x80 is needed: where char is signed the value does not fit, and a braced
        // list rejects narrowing.
        const std::vector<char> wav = {'R',  'I',  'F', 'F', 40,         0,    0, 0, 'W', 'A', 'V', 'E',
                                       'f',  'm',  't', ' ', 16,         0,    0, 0, 1,   0,   1,   0,
                                       0x40, 0x1F, 0,   0,   char(0x80), 0x3E, 0, 0, 2,   0,   16,  0,
                                       'd',  'a',  't', 'a', 4,          0,    0, 0, 0,   0,   0,   0};
        std::filesystem::create_directories(dir / "res" / "Sound");
        // Binary mode keeps the bytes as they stand. The temporary stream closes at the end of the
        // statement, so the file is complete before a load reads it.
        std::ofstream(dir / "res" / "Sound" / (name + ".wav"), std::ios::binary)
            .write(wav.data(), wav.size());
    }
    // A null instance becomes "-", so a table row can name a miss as plain text.
    static std::string nameOf(const engine::GameObject* go) { return go ? go->name() : "-"; }
    static std::string names(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
        std::string s;
        for (const auto& c : clips)
            s += (s.empty() ? "" : ",") + (c ? c->name() : std::string("-"));
        return s;
    }

    engine::GameObject* parent = nullptr;
    TargetFx fx;
    TargetAudioPool audio;
};

TEST_F(TargetPoolsTest, EffectListsKeepEmptySlotsAndMakeInactiveInstancesUnderTheParent) {
    engine::log::Capture log;
    // The second entry is empty and the third has no template. Both keep a null slot, so smoke
    // stays at index 3 instead of sliding down to 1.
    fx.load(nullptr, S::Active, "spark,,nope,smoke");
    const auto* templates = fx.getTargetEffect(S::Active);
    ASSERT_TRUE(templates);
    ASSERT_EQ(templates->size(), 4u);
    EXPECT_TRUE((*templates)[0] && !(*templates)[1] && !(*templates)[2] && (*templates)[3]);
    EXPECT_TRUE(log.contains("fullpath : Prefabs/Effect/effects/nope"));
    const auto* list = fx.getFxList(S::Active);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 4u);
    EXPECT_FALSE((*list)[1] || (*list)[2]);
    for (int i : {0, 3}) {
        EXPECT_FALSE((*list)[i]->activeSelf());
        EXPECT_EQ((*list)[i]->transform().parent(), &parent->transform());
    }
    // A later empty effect list leaves the earlier load; a real one replaces it
    // and its earlier instances go.
    for (const char* empty : {"none", ""})
        fx.load(nullptr, S::Active, empty);
    EXPECT_EQ(fx.getFxList(S::Active), list);
    // Taken before the reload, because the list slot it is read from is about to be replaced. The
    // reference turns false once the object is destroyed.
    engine::Ref<engine::GameObject> old((*list)[0].get());
    fx.load(nullptr, S::Active, "glow");
    // The old instance is only looked at after a step, so the test does not demand that it is gone
    // inside load itself.
    step();
    EXPECT_FALSE(old);
    ASSERT_EQ(fx.getFxList(S::Active)->size(), 1u);
    EXPECT_EQ(fx.getFxList(S::Death, 0), nullptr);
}

TEST_F(TargetPoolsTest, HitEffectListsBindRingsToOneInstancePerName) {
    struct Case {
        const char* effectList;
        size_t instances;
        std::vector<std::pair<int, const char*>> lookups; // ring -> instance name ("-" none)
    };
    // The text before & lists rings and the text after it lists names, paired by position. In the
    // first row rings 1 and 2 share one spark, and ring 5 finds nothing since no pair has index 0.
    // In the third row both names land on index 0, so glow answers for it while smoke still counts
    // as an instance.
    const std::vector<Case> cases = {
        {"1,2&spark,spark", 1, {{1, "spark(Copy)"}, {2, "spark(Copy)"}, {5, "-"}}},
        // exact names: "spark" never takes "spark_big"; index 0 is the fallback
        {"3,0&spark_big,spark", 2, {{3, "spark_big(Copy)"}, {7, "spark(Copy)"}}},
        // missing and bad indices count as 0; a later pair for one index wins
        {"x&smoke,glow", 2, {{0, "glow(Copy)"}, {9, "glow(Copy)"}}},
        {"1,2&", 0, {{1, "-"}}},
        {"1,2", 0, {{1, "-"}}},
        {"none", 0, {{0, "-"}}},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh pool: an empty list leaves an earlier load in place, so "none"
        // would otherwise still show the previous row's instances.
        TargetFx pool;
        pool.parent(parent);
        pool.load(nullptr, S::Hit, c.effectList);
        const auto* list = pool.getFxList(S::Hit);
        // A null list and an empty one both count as 0 here.
        EXPECT_EQ(list ? list->size() : 0u, c.instances) << c.effectList;
        for (auto [ring, name] : c.lookups)
            EXPECT_EQ(nameOf(pool.getFxList(S::Hit, ring)), name) << c.effectList << " ring " << ring;
        pool.clearAll();
    }
}

TEST_F(TargetPoolsTest, SoundEntriesBindByIndexAndFallBackToARandomUnboundClip) {
    engine::log::Capture log;
    // bell@0, thud and pong@x end up unbound, the last one with a log line. ping and gone are
    // bound to 2 and 3, while the empty entry and "none" add nothing.
    audio.load(nullptr, S::HitBase, "bell@0,thud,,ping@2,pong@x,none,gone@3");
    EXPECT_EQ(names(*audio.getTargetEffect(S::HitBase)), "bell,thud,pong");
    EXPECT_TRUE(log.contains("pong@x"));
    EXPECT_TRUE(log.contains("fullpath : Sound/gone"));
    EXPECT_EQ(audio.getTargetEffect(S::HitBase, 2)->name(), "ping");
    EXPECT_EQ(audio.getTargetEffect(S::HitBase, 3), nullptr); // bound, but missing
    std::set<std::string> seen;
    // Index 7 is unbound, so each call draws from the three unbound clips. With even odds, the
    // chance that 60 draws miss one of them is about one in ten billion.
    for (int i = 0; i < 60; ++i)
        seen.insert(audio.getTargetEffect(S::HitBase, 7)->name());
    EXPECT_EQ(seen, (std::set<std::string>{"bell", "thud", "pong"}));
    EXPECT_EQ(audio.getTargetEffect(S::Death, 7), nullptr);
    audio.load(nullptr, S::HitBase, "none");
    EXPECT_EQ(audio.getTargetEffect(S::HitBase, 2)->name(), "ping");
}

TEST_F(TargetPoolsTest, ClearingReleasesSharedTemplatesAndClipsAndDestroysOnlyInstances) {
    fx.load(nullptr, S::Hit, "1&spark");
    audio.load(nullptr, S::Hit, "bell@1");
    // These copies share ownership, so the template and the clip must outlive clearAll and still
    // work below, while the instance must not.
    std::shared_ptr<engine::Template> tpl = fx.getTargetEffect(S::Hit)->front();
    std::shared_ptr<engine::AudioClip> clip = audio.getTargetEffect(S::Hit, 1);
    engine::Ref<engine::GameObject> inst(fx.getFxList(S::Hit, 1));
    ASSERT_TRUE(inst);
    fx.clearAll();
    audio.clearAll();
    step();
    EXPECT_FALSE(inst);
    EXPECT_EQ(fx.getFxList(S::Hit, 1), nullptr);
    EXPECT_EQ(audio.getTargetEffect(S::Hit, 1), nullptr);
    EXPECT_EQ(tpl->instantiate().name(), "spark(Copy)");
    EXPECT_GT(clip->length(), 0.0f);
}

class TargetEffectsOnATarget : public TargetPoolsTest {
protected:
    // The effect row, the template and the scores are all stored before GetTarget runs, as the
    // target is built from them.
    std::shared_ptr<TargetObject> build() {
        auto row = std::make_shared<Tarvo::Protobuf::ProTargetEffectCfg>();
        row->ID = 1;
        row->ActivateEffName = "glow,smoke";
        row->DeathEffName = "smoke";
        row->ActivateSoundName = "bell,thud";
        // Paired by position with the names on the next line: ring 1 gets spark and ring 2 gets
        // spark_big.
        row->HitEffRing = "1,2";
        row->HitEffName = "spark,spark_big";
        row->HitBaseSoundName = "ping@2";
        Tarvo::Data::DataCore::Instance()
            ->getConfigProxy<Tarvo::Data::TargetEffectProxy>(Tarvo::Data::DataSource::FromLocal)
            ->instance.set(1, row);
        writeTemplate("ring", ringTarget("ring", 3));
        addScores(1, {10, 9, 8});
        Row r = addRow(5, "ring", 2, 3);
        return TargetObject::GetTarget(&host, r, host.root, "", nullptr, false, false);
    }
    // Counts log entries whose whole text matches, so a capture must already be open when the
    // sound plays.
    int played(const engine::log::Capture& log, const std::string& clip) {
        int n = 0;
        for (const auto& e : log.entries())
            n += e.text == "targets: sound " + clip;
        return n;
    }
};

TEST_F(TargetEffectsOnATarget, LoadsInactiveEffectsAndShowsThemAtEachMoment) {
    auto t = build();
    for (S s : {S::Active, S::Death, S::Hit})
        for (const auto& fxObj : *t->fxPool->getFxList(s)) {
            EXPECT_FALSE(fxObj->activeSelf());
            EXPECT_EQ(fxObj->transform().parent(), &host.root->transform());
        }
    // Opened after the build, so only sounds from the playEffect calls are counted.
    engine::log::Capture log;
    t->playEffect(S::Active, {1, 2, 3}, 0, 0);
    EXPECT_EQ(played(log, "bell") + played(log, "thud"), 2); // unkeyed sounds, at once
    for (const auto& fxObj : *t->fxPool->getFxList(S::Active))
        EXPECT_TRUE(fxObj->activeInHierarchy());
    // ring index 1 (the second ring, passed as ring + 1 = 2) takes the second entry
    t->playEffect(S::Hit, {0.5f, 0.25f, -1}, 2, 0);
    engine::GameObject* hit = t->fxPool->getFxList(S::Hit, 2);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "spark_big(Copy)");
    EXPECT_TRUE(hit->activeInHierarchy());
    const engine::vec3 p = hit->transform().position();
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, 0.25f, 1e-4f);
    EXPECT_EQ(played(log, "ping"), 1);
    // Only the instance bound to the hit ring is shown; the one for ring 1 stays parked.
    EXPECT_FALSE(t->fxPool->getFxList(S::Hit, 1)->activeSelf());
    t->playEffect(S::Death, {}, 0, 0);
    EXPECT_TRUE(t->fxPool->getFxList(S::Death)->front()->activeInHierarchy());
}

} // namespace
} // namespace targettest
