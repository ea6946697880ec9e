/*
 * Checks how pools lend, take back and destroy instances, and how resource loaders answer for a
 * key that has nothing behind it. The fixture supplies an object to park instances under and a
 * template to clone, and each test builds its own pool on them. Results are read from outside:
 * child counts, active flags, the identity of lent objects and logged warnings. Where a
 * destruction may wait for the frame to end, frames are run before the result is read.
 */
#include "foundation/pools/GameObjectsPool.h"
#include "foundation/pools/LocalGameObjectPool.h"
#include "foundation/pools/PooledObject.h"
#include "foundation/pools/SpawnerPool.h"
#include "foundation/resources/AssetLoadDiagnostics.h"
#include "foundation/resources/ResourceHandler.h"
#include "support/EngineTest.h"

using Engine::SceneObject;
using Instance = Engine::Ref<SceneObject>;

struct PoolsTest : EngineTest {
    Engine::Transform& parent = SceneObject::Create("Pool").GetTransform();
    Engine::Asset<Engine::Template> coin = std::make_shared<Engine::Template>(SceneObject::Create("Coin"));
};

TEST_F(PoolsTest, PrewarmingMakesThatManyAndNoMoreAreParkedThanAllowed) {
    LocalGameObjectPool pool(coin, &parent, 2, 3);
    pool.Prewarm(2);
    // Prewarm sets a level to reach and does not add to it: the second call finds two parked
    // instances and makes none.
    pool.Prewarm(2);
    ASSERT_EQ(parent.ChildCount(), 2);
    EXPECT_FALSE(parent.Child(0).Object().IsActiveSelf());

    // Four are taken from a pool that holds two, so two more are made on demand.
    const std::array taken{pool.Get(), pool.Get(), pool.Get(), pool.Get()};
    for (const Instance& instance : taken) {
        EXPECT_TRUE(instance->IsActiveSelf());
        // Detaching first means that the later count of 3 proves Release puts instances back under
        // the parent. The fourth exceeds the limit of 3 and is destroyed.
        instance->GetTransform().SetParent(nullptr);
        pool.Release(*instance);
    }
    RunFrames();
    EXPECT_EQ(parent.ChildCount(), 3);
    pool.Clear();
    RunFrames();
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(PoolsTest, NoInstanceIsLentTwiceOrAfterItsDeath) {
    LocalGameObjectPool pool(coin, &parent, 2, 5);
    const Instance first = pool.Get();
    first->GetComponent<PooledObject>()->Despawn();
    // One instance is handed back three times, by two routes. It may be parked only once, or the
    // two Gets below would lend the same object to two users.
    first->GetComponent<PooledObject>()->Despawn();
    pool.Release(*first);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_NE(pool.Get(), first);

    pool.Release(*first);
    // The instance dies while parked, so Get has to pass over the dead entry and still return a
    // live object.
    DestroyImmediate(*first);
    EXPECT_TRUE(pool.Get());
}

TEST_F(PoolsTest, AMissingTemplateIsNamedWhenFirstNeeded) {
    // Building a pool on a bad path does not throw; the template is looked up at the first Get.
    LocalGameObjectPool pool("Prefabs/Nothing", &parent, 1, 1);
    EXPECT_THAT([&] { pool.Get(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("path='Prefabs/Nothing'")));
}

TEST_F(PoolsTest, ClonesAreLentLastFirstAndStrangersAreDestroyed) {
    const auto pool = Telvane::GameObjectsPool::Create(coin, 3);
    const auto clone = [&](int index) { return &pool->GetTransform().Child(index).Object(); };
    // With child 2 gone, lending starts at child 1 and then 0. The pool is then empty, so the next
    // Get makes an extra clone, and ReleaseAll brings the count to 2 + 1 = 3.
    DestroyImmediate(*clone(2));
    const std::array<SceneObject*, 2> expected{clone(1), clone(0)};
    for (SceneObject* const next : expected) EXPECT_EQ(pool->Get(), next);

    const Instance extra = pool->Get();
    pool->ReleaseAll();
    EXPECT_FALSE(extra->IsActiveSelf());
    EXPECT_EQ(pool->GetTransform().ChildCount(), 3);

    const Instance stranger = SceneObject::Create("Stranger");
    pool->Release(stranger);
    RunFrames();
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(TookWarning("not found in pool: Stranger"));
}

TEST_F(PoolsTest, ASpawnerReusesItsFirstFreeObject) {
    Vessa::SpawnerPool<Instance> pool([&] { return Instance(coin->Instantiate()); });
    const std::array taken{pool.GetObject(), pool.GetObject(), pool.GetObject()};
    pool.ReleaseObject(taken[2]);
    // Object 1 comes back after object 2 yet is lent first, so the order of release does not
    // decide as it would in a queue.
    pool.ReleaseObject(taken[1]);
    EXPECT_EQ(pool.GetObject(), taken[1]);
    pool.ReleaseObject(parent.Object());
    EXPECT_TRUE(TookWarning("Object not found in pool: Pool"));
}

TEST_F(PoolsTest, LoadersNameWhatTheyMakeAndFindItAgain) {
    SceneObject& made = ResourceHandler::FindOrLoadObject("UI/Kit/Icon", "Shared");
    // The path here cannot be loaded, which proves that the search by name comes first and spares
    // the load.
    EXPECT_EQ(&ResourceHandler::FindOrLoadObject("Prefabs/Nothing", "Shared"), &made);
    EXPECT_FALSE(ResourceHandler::TryLoadObject("Prefabs/Nothing"));
    EXPECT_THROW(ResourceHandler::LoadObject("Prefabs/Nothing"), Engine::DataError);
}

TEST_F(PoolsTest, OnlyAFailedLoadIsDiagnosed) {
    std::vector<bool> results;
    for (const char* key : {"UI/Kit/Icon", "Prefabs/Nothing"}) {
        // The callback runs on failure too, with an empty reference that converts to false.
        AssetLoadDiagnostics::InstantiateAsync(key, &parent, "test",
                                               {*this, [&](Instance made) { results.push_back(made); }});
    }
    RunFrames();
    EXPECT_THAT(results, testing::ElementsAre(true, false));
    EXPECT_TRUE(TookError("[AssetLoadDiagnostics] op=instantiate key=Prefabs/Nothing context=test frame="));
}
