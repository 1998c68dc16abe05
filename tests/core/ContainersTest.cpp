/*
 * Checks the small containers of the core: a bounded cache with a dispose callback, an object
 * pool, a keyed registry, a lazily made single instance and a dictionary that flattens into two
 * lists. The cache and pool tests record what gets disposed or reset, so the order of side effects
 * is checked along with the contents. The single instance is static state, which its test clears
 * before and after use. The dictionary test goes both ways, ending with lists of unequal length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/core/BasicObjcetManager.h"
#include "src/core/LruCache.h"
#include "src/core/ReusedPool.h"
#include "src/core/Singleton.h"

namespace {

struct LruFixture : ::testing::Test {
    // Declared before the cache, so it is destroyed after it and the callback has a live list to
    // write to.
    std::vector<std::string> disposed;
    LruCache::LruCache<std::string, int> cache{2, [this](int& v) { disposed.push_back(std::to_string(v)); }};
};

TEST_F(LruFixture, LookupRefreshesSoTheOtherIsEvicted) {
    cache.Add("a", 1);
    cache.Add("b", 2);
    int v = 0;
    // The lookup makes "a" the newest entry, so adding "c" to a cache of two pushes out "b" with
    // its value 2.
    EXPECT_TRUE(cache.TryGetValue("a", v));
    EXPECT_EQ(v, 1);
    cache.Add("c", 3);
    EXPECT_EQ(disposed, std::vector<std::string>{"2"});
    EXPECT_FALSE(cache.TryGetValue("b", v));
    // v still held 1 from the first lookup, so a miss overwrites the output with 0.
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(cache.TryGetValue("a", v));
    EXPECT_TRUE(cache.TryGetValue("c", v));
}

TEST_F(LruFixture, GetGeneratesBeforeEvictingAndHitsSkipTheGenerator) {
    cache.Add("a", 1);
    cache.Add("b", 2);
    std::vector<std::string> order;
    // The generator notes how many values were disposed when it ran: none, so the new value exists
    // before "a" is pushed out to make room.
    const int v = cache.Get("x", [&] {
        order.push_back("gen, disposed=" + std::to_string(disposed.size()));
        return 9;
    });
    EXPECT_EQ(v, 9);
    EXPECT_EQ(order, std::vector<std::string>{"gen, disposed=0"});
    EXPECT_EQ(disposed, std::vector<std::string>{"1"});
    // A hit returns the stored 9; a generator that ran would give -1.
    EXPECT_EQ(cache.Get("x", [] { return -1; }), 9);
}

TEST_F(LruFixture, DuplicateAddIsRefusedAndLeavesTheCacheIntact) {
    cache.Add("a", 1);
    EXPECT_THROW(cache.Add("a", 5), std::invalid_argument);
    int v = 0;
    EXPECT_TRUE(cache.TryGetValue("a", v));
    EXPECT_EQ(v, 1);
    EXPECT_EQ(cache.Count(), 1);
}

TEST(LruCache, ClearDisposesOldestFirst) {
    std::vector<int> disposed;
    LruCache::LruCache<int, int> cache(3, [&](int& v) { disposed.push_back(v); });
    cache.Add(1, 10);
    cache.Add(2, 20);
    cache.Add(3, 30);
    int v;
    // Moves key 1 to the newest place, so the order becomes 2, 3, 1 and Clear disposes 20, 30, 10.
    cache.TryGetValue(1, v);
    cache.Clear();
    EXPECT_EQ(disposed, (std::vector<int>{20, 30, 10}));
    EXPECT_EQ(cache.Count(), 0);
}

TEST(LruCache, DisposeMayUseTheCache) {
    LruCache::LruCache<int, int>* self = nullptr;
    int seen = -1;
    LruCache::LruCache<int, int> cache(1, [&](int&) { seen = self->Count(); });
    // Must be set before the second Add, whose eviction runs the callback through this pointer.
    self = &cache;
    cache.Add(1, 1);
    cache.Add(2, 2);  // dispose runs under the (re-entrant) lock
    // With room for one entry, the callback sees an empty cache: the old entry is already out and
    // the new one is not yet in.
    EXPECT_EQ(seen, 0);
}

struct Pooled : IReusedObj {
    int resets = 0;
    void Reset() override { ++resets; }
};

TEST(ReusedPool, NewResetsOnlyStoredObjects) {
    ReusedPool<Pooled> pool(4);
    auto fresh = pool.New();
    EXPECT_EQ(fresh->resets, 0);
    pool.Store(std::move(fresh));
    // A null pointer is ignored, so the count stays at 1.
    pool.Store(nullptr);
    EXPECT_EQ(pool.Count(), 1);
    auto again = pool.New();
    EXPECT_EQ(again->resets, 1);
    EXPECT_EQ(pool.Count(), 0);
}

TEST(ReusedPool, AutoResizeTrimsOnlyAtTwiceTheSize) {
    // For a pool size of 4 the limit is 8: holding 8 or 9 trims to 4, while 7 is left alone.
    for (auto [held, kept] : {std::pair{8, 4}, std::pair{7, 7}, std::pair{9, 4}}) {
        ReusedPool<Pooled> pool(4);
        for (int i = 0; i < held; ++i) pool.Store(std::make_unique<Pooled>());
        pool.AutoResize();
        EXPECT_EQ(pool.Count(), kept) << held;
    }
}

TEST(BasicObjcetManager, SignInReplacesAndReportsNewness) {
    Tarvo::Entity::BasicObjcetManager<std::string, int> m;
    EXPECT_TRUE(m.signIn("k", 1));
    // False means the key was already there; the value is replaced all the same.
    EXPECT_FALSE(m.signIn("k", 2));
    ASSERT_NE(m.find("k"), nullptr);
    EXPECT_EQ(*m.find("k"), 2);
    EXPECT_TRUE(m.signOut("k"));
    EXPECT_FALSE(m.signOut("k"));
}

class Hidden {
    // Lets Singleton call the private constructor, which other code cannot.
    friend class Singleton<Hidden>;
    Hidden() { ++made; }

public:
    static inline int made = 0;
};

TEST(Singleton, MadeOnceThroughAPrivateConstructor) {
    // Drop a leftover instance first, then zero the counter, so that the one construction counted
    // below belongs to this test.
    Singleton<Hidden>::DestroyInstance();
    Hidden::made = 0;
    Hidden* a = Singleton<Hidden>::Instance();
    EXPECT_EQ(a, Singleton<Hidden>::Instance());
    EXPECT_EQ(Hidden::made, 1);
    Singleton<Hidden>::DestroyInstance();
    EXPECT_FALSE(Singleton<Hidden>::HasInstance());
}

}  // namespace

#include "src/core/SerializableDictionary.h"

namespace {

// A key that can report itself as expired. Ordering looks at id alone, so the dead flag does not
// affect the place in the dictionary.
struct Handle {
    int id;
    bool dead = false;
    bool expired() const { return dead; }
    bool operator<(const Handle& o) const { return id < o.id; }
};

TEST(SerializableDictionary, FlattensRestoresAndSkipsDestroyedKeys) {
    SerializableDictionary<Handle, int> d;
    d[Handle{1}] = 10;
    d[Handle{2, true}] = 20;
    d.OnBeforeSerialize();
    ASSERT_EQ(d._keys.size(), 1u);
    EXPECT_EQ(d._values, std::vector<int>{10});
    SerializableDictionary<int, int> r;
    r._keys = {1, 2};
    r._values = {5, 6};
    r.OnAfterDeserialize();
    EXPECT_EQ(r.at(2), 6);
    // Leaves two keys against one value, the counts quoted in the message below.
    r._values.pop_back();
    try {
        r.OnAfterDeserialize();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "there are 2 keys and 1 values after deserialization. Make sure that both key and value types "
                     "are serializable.");
    }
    // Two entries were present before the failed call, so the old contents are dropped even when
    // the lists do not match.
    EXPECT_TRUE(r.empty());
}

}  // namespace
