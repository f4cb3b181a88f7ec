/*
 * Tests three kinds of reuse: scene objects pooled through PoolManager, plain objects in the free
 * lists of Core::ObjectPool, and the storage of QuickList. The first needs a running scene,
 * because recycling changes an object's active state and parent, and destruction waits for a
 * frame. The other two run as plain tests. Scene pools hand out the oldest object first, the free
 * lists the newest.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ObjectPool.h"
#include "core/PoolManager.h"
#include "core/QuickList.h"
#include "platform/RuntimeFixture.h"
#include "platform/object/Scene.h"

namespace {

class Pools : public RuntimeFixture {};

TEST_F(Pools, GroupsHangUnderThePoolObjectAndPoolsKeepOneMoreThanTheirSize) {
  PoolManager* pools = PoolManager::Instance();
  pools->Init(); // no "PoolManager" object yet: refused
  EXPECT_FALSE(pools->ModelControler);
  scene().CreateObject("PoolManager");
  pools->Init();
  ASSERT_TRUE(pools->ModelControler && pools->EffectControler && pools->UIControler);
  EXPECT_EQ(pools->UIControler->root()->PathFrom(pools->m_root.Get()), "UI");

  SceneObjectPool* sparks = pools->EffectControler->GetPool("Sparks");
  EXPECT_EQ(pools->EffectControler->GetPool("Sparks"), sparks);
  EXPECT_EQ(pools->EffectControler->GetPool(""), nullptr);
  std::vector<platform::Ref<platform::GameObject>> made;
  for (int i = 0; i < 12; ++i) {
    platform::GameObject* o = scene().CreateObject("spark" + std::to_string(i));
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    made.emplace_back(o);
    sparks->Recycle(o);
  }
  Frames(1); // destruction happens at the frame's end
  EXPECT_EQ(sparks->IdleCount(), 11);
  EXPECT_FALSE(made[11]) << "the twelfth is destroyed";
  EXPECT_FALSE(made[0]->activeSelf());
  EXPECT_EQ(made[0]->parent(), sparks->Root());

  // Oldest first, active again.
  EXPECT_EQ(sparks->Get(), made[0].Get());
  EXPECT_TRUE(made[0]->activeSelf());
  EXPECT_EQ(sparks->Get(), made[1].Get());

  // made[2] is still idle in the pool here, so the release takes it along; made[0] and made[1]
  // were already handed out.
  pools->Release();
  Frames(1);
  EXPECT_FALSE(made[2]);
  EXPECT_FALSE(pools->EffectControler);
}

TEST(ObjectPool, LastReturnedIsTakenFirstAndListsComeBackEmpty) {
  // The type is local to this test, so no other code can fill its free list and the count of 2 is
  // exact.
  struct Thing {
    int id = 0;
  };
  auto a = std::make_unique<Thing>();
  a->id = 1;
  auto b = std::make_unique<Thing>();
  b->id = 2;
  Core::ObjectPool::Return(std::move(a));
  Core::ObjectPool::Return(std::move(b));
  Core::ObjectPool::Return(std::unique_ptr<Thing>());
  EXPECT_EQ(Core::ObjectPool::FreeCount<Thing>(), 2);
  EXPECT_EQ(Core::ObjectPool::Take<Thing>()->id, 2);
  EXPECT_EQ(Core::ObjectPool::Take<Thing>()->id, 1);
  EXPECT_EQ(Core::ObjectPool::Take<Thing>()->id, 0); // a new one

  auto list = Core::ObjectPool::TakeListInt();
  list->assign({1, 2, 3});
  Core::ObjectPool::Return(std::move(list));
  EXPECT_TRUE(Core::ObjectPool::TakeListInt()->empty());
}

TEST(QuickList, GrowsFrom8To32To64AndHandsOutItsTrimmedStorage) {
  QuickList<int> list;
  for (int i = 0; i < 8; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 8);
  list.Add(8);
  EXPECT_EQ(list.Capacity(), 32);
  // Adds 24 more elements to the 9 present. The 33rd no longer fits in 32.
  for (int i = 9; i < 33; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 64);

  // The values 0 to 32 lose their 5, so 32 remain and 6 moves down to index 5. The second call
  // finds nothing, and the two bad indexes are ignored.
  list.Remove(5);
  list.Remove(5); // only the first equal element, once
  list.RemoveAt(100);
  list.RemoveAt(-1);
  EXPECT_EQ(list.Count(), 32);
  EXPECT_EQ(list.Get(5), 6);

  QuickList<int> five(32);
  for (int i = 0; i < 5; ++i) five.Add(i * 10);
  int* storage = five.ToArray();
  EXPECT_EQ(five.Capacity(), 5);
  EXPECT_EQ(storage, five.buffer.get()) << "the list's own storage, not a copy";
  EXPECT_EQ(storage[4], 40);

  QuickList<int> empty;
  EXPECT_EQ(empty.ToArray(), nullptr);
  EXPECT_EQ(empty.Get(0), 0) << "out of range reads a default";
  empty.Set(3, 7);
  EXPECT_EQ(empty.Count(), 0);
}

} // namespace
