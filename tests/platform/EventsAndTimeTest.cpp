/*
 * Checks event lists, delayed calls, routines and work posted across threads by stepping a runtime
 * one frame at a time. The tests act on object O and its Recorder, whose entries land in a journal
 * as "O:Ping". The expected counts rest on a frame of 1/30 s, so 0.5 s is 15 frames. Code that may
 * run at once is checked before the next Frames call, and code that waits is checked after it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "RuntimeFixture.h"
#include "TestComponents.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineRunner.h"

using platform::GameObject;
using platform::Routine;

namespace {

class EventsAndTime : public RuntimeFixture {
protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    RegisterTestTypes(rt->types());
    o_ = scene().CreateObject("O");
    rec_ = o_->AddComponent<Recorder>();
    // This frame takes the Recorder through its start-up callbacks, so clearing afterwards leaves
    // a test with its own entries alone.
    Frames(1);
    Journal().clear();
  }
  GameObject* o_ = nullptr;
  Recorder* rec_ = nullptr;
};

struct Listener {
  std::vector<std::string>* out;
  void A() { out->push_back("A"); }
  void B() { out->push_back("B"); }
};

TEST_F(EventsAndTime, EventListRunsConfiguredThenRuntimeAndRemovesByIdentity) {
  std::vector<std::string> calls;
  // Both listeners write to one vector, so the list shows the order of the calls but not which
  // object made them.
  Listener l{&calls}, m{&calls};
  platform::VoidEvent e;
  e.configured.push_back(
      {platform::Ref<platform::Component>(rec_), Recorder::StaticType().FindOp("Say"), std::string("cfg")});
  e.AddListener(&l, &Listener::A);
  e.AddListener(&m, &Listener::B);
  e.AddListener(&l, &Listener::A);
  e.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"O:Say cfg"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));
  calls.clear();
  e.RemoveListener(&m, &Listener::A); // not registered: nothing changes
  // A was added twice and one removal takes one registration, the later one: A, B, A becomes A, B
  // and not B, A.
  e.RemoveListener(&l, &Listener::A);
  e.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  e.RemoveAllListeners();
  calls.clear();
  e.Invoke();
  EXPECT_TRUE(calls.empty());
  // The journal is not cleared between the three Invoke calls, so three entries show that the
  // configured call ran each time.
  EXPECT_EQ(Journal().size(), 3u) << "configured calls stay";
}

TEST_F(EventsAndTime, ConfiguredCallToDestroyedTargetIsSkipped) {
  GameObject* other = scene().CreateObject("Other");
  auto* target = other->AddComponent<Recorder>();
  rec_->onPing.configured.push_back(
      {platform::Ref<platform::Component>(target), Recorder::StaticType().FindOp("Ping"), {}});
  // Destruction waits for the end of the frame, so a frame must pass before the reference reads as
  // absent.
  scene().Destroy(other);
  Frames(1);
  Journal().clear();
  rec_->Ping();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"O:Ping"}));
}

TEST_F(EventsAndTime, DelayedCallsRunOnTimeAndAreCancelledOrDropped) {
  rec_->Invoke("Ping", 0.5f);
  EXPECT_TRUE(rec_->IsInvoking("Ping"));
  // At 1/30 s a frame, 14 frames make 0.467 s, just short of the delay; the 15th reaches it.
  Frames(14);
  EXPECT_TRUE(Journal().empty());
  Frames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"O:Ping"}));
  EXPECT_FALSE(rec_->IsInvoking("Ping"));

  Journal().clear();
  rec_->Invoke("Ping", 0.1f);
  rec_->CancelInvoke();
  Frames(10);
  EXPECT_TRUE(Journal().empty());

  rec_->Invoke("Ping", 0.1f);
  scene().Destroy(rec_);
  // Ten frames far outlast the 0.1 s delay, so a call that survived its component would show up
  // here.
  Frames(10);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"O:OnDisable", "O:OnDestroy"}));
}

// The routine keeps a reference to out across its waits, so the vector must outlive it.
Routine Steps(std::vector<std::string>& out) {
  out.push_back("begin");
  co_await platform::WaitFrames(2);
  out.push_back("two frames");
  co_await platform::WaitSeconds(1.0f);
  out.push_back("one second");
  co_await platform::WaitEndOfFrame();
  out.push_back("end of frame");
}

TEST_F(EventsAndTime, RoutinesWaitFramesSecondsAndEndOfFrame) {
  std::vector<std::string> out;
  rec_->StartRoutine(Steps(out));
  EXPECT_EQ(out, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
  Frames(1);
  EXPECT_EQ(out.size(), 1u);
  Frames(1);
  EXPECT_EQ(out.back(), "two frames");
  // The second wait starts in the frame that ended the first, so it is due 30 frames later. That
  // same frame also reaches its end, which adds the last two entries together.
  Frames(29);
  EXPECT_EQ(out.back(), "two frames");
  Frames(1);
  EXPECT_EQ(out, (std::vector<std::string>{"begin", "two frames", "one second", "end of frame"}));
  EXPECT_EQ(rt->routines().count(), 0);
}

TEST_F(EventsAndTime, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
  bool ready = false;
  std::vector<std::string> out;
  // The routine reaches ready and out through the lambda object, so waiter must stay alive while a
  // routine it made is suspended.
  auto waiter = [&]() -> Routine {
    co_await platform::WaitUntil([&] { return ready; });
    out.push_back("resumed");
  };
  rec_->StartRoutine(waiter());
  o_->SetActive(false);
  // The condition turns true while the object is inactive, so a routine that was only paused would
  // resume in the frames below.
  ready = true;
  o_->SetActive(true);
  Frames(3);
  EXPECT_TRUE(out.empty()) << "deactivation stopped it";

  ready = false;
  rec_->StartRoutine(waiter());
  scene().Destroy(o_);
  Frames(1);
  // Set only after the destroying frame, or the routine could finish normally before its object
  // went.
  ready = true;
  Frames(2);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(rt->routines().count(), 0);
}

TEST_F(EventsAndTime, WorkPostedFromAnotherThreadRunsOnTheFrame) {
  std::thread::id frameThread = std::this_thread::get_id();
  std::thread::id ranOn;
  std::thread worker([&] { rt->mainThread().Post([&] { ranOn = std::this_thread::get_id(); }); });
  worker.join();
  // A default thread id stands for no thread: after the join the work is posted but has not run.
  EXPECT_EQ(ranOn, std::thread::id());
  Frames(1);
  EXPECT_EQ(ranOn, frameThread);
}

} // namespace
