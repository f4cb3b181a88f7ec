/*
 * Checks the object model: the order of life-cycle callbacks, templates and their copies,
 * activation, deferred destruction, references, transforms and sibling order. Recorder components
 * write their callbacks to a shared journal, and Take reads and empties it between steps. Adding,
 * enabling and activating act at once, while Start and destruction wait for a frame, so where a
 * test places its frames decides what it sees.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "TestComponents.h"
#include "platform/object/Scene.h"

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

namespace {

class ObjectModel : public RuntimeFixture {
protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    RegisterTestTypes(rt->types());
    Journal().clear();
  }
  // Copies the journal before clearing it, so each call returns just what was written since the
  // previous one.
  static std::vector<std::string> Take() {
    auto out = Journal();
    Journal().clear();
    return out;
  }
};

TEST_F(ObjectModel, LifeCycleRunsInFrameOrder) {
  GameObject* o = scene().CreateObject("A");
  auto* r = o->AddComponent<Recorder>();
  // Without this flag the Recorder leaves its per-frame steps out of the journal, which keeps the
  // other tests' expectations short.
  r->traceSteps = true;
  EXPECT_EQ(Take(), (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
  rt->Frame(0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));
  r->SetEnabled(false);
  r->SetEnabled(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A:OnDisable", "A:OnEnable"}));
  scene().Destroy(o);
  EXPECT_TRUE(Take().empty()) << "destroy waits for the end of the frame";
  rt->Frame(0.02f);
  auto tail = Take();
  // The object still takes part in its last frame and may journal steps there, so only the last
  // two entries are compared.
  ASSERT_GE(tail.size(), 2u);
  EXPECT_EQ(tail[tail.size() - 2], "A:OnDisable");
  EXPECT_EQ(tail.back(), "A:OnDestroy");
}

TEST_F(ObjectModel, InstantiateCreatesEverythingBeforeAnyStart) {
  // The template lives on the stack outside the scene, which is why adding components to it
  // journals nothing.
  GameObject tmpl("Root");
  auto* a = tmpl.AddComponent<Recorder>();
  auto child = std::make_unique<GameObject>("Child");
  child->AddComponent<Recorder>();
  tmpl.AdoptChild(std::move(child));
  a->count = 9;
  EXPECT_TRUE(Take().empty()) << "templates run no life cycle";
  scene().Instantiate(tmpl);
  // All of this happens inside Instantiate, parent before child, with OnEnable right after each
  // Awake. Start waits for the next frame, so it finds the whole copy in place.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Root:Awake", "Root:OnEnable", "Child:Awake", "Child:OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Root:Start", "Child:Start"}));
}

TEST_F(ObjectModel, ComponentOnInactiveObjectIsCreatedWhenActivated) {
  GameObject* o = scene().CreateObject("Late");
  // Deactivated before the component is added, so even Awake is held back until the object becomes
  // active.
  o->SetActive(false);
  o->AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(Take().empty());
  o->SetActive(true);
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Late:Awake", "Late:OnEnable", "Late:Start"}));
  o->SetActive(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Late:OnDisable"}));
}

TEST_F(ObjectModel, ParentDeactivationDisablesChildrenButKeepsTheirOwnFlag) {
  GameObject* parent = scene().CreateObject("P");
  GameObject* child = scene().CreateObject("C");
  child->SetParent(parent);
  child->AddComponent<Recorder>();
  Take();
  parent->SetActive(false);
  // The child's own flag stays true and only the combined state changes, which is how reactivating
  // the parent brings the child back without touching it.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(Take(), (std::vector<std::string>{"C:OnDisable"}));
  EXPECT_EQ(scene().Find("C"), nullptr) << "find sees active objects only";
  parent->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"C:OnEnable"}));
  EXPECT_EQ(scene().Find("P/C"), child);
}

TEST_F(ObjectModel, ComponentAddedDuringAFrameStartsBeforeItsFirstStep) {
  GameObject* o = scene().CreateObject("S");
  o->AddComponent<Spawner>();
  rt->Frame(0.02f);
  // Drops the first frame's entries; the spawn under test shows up in the second frame, as its
  // Awake entry proves.
  Take();
  rt->Frame(0.02f);
  auto log = Take();
  std::vector<std::string> expected{"S:Awake", "S:OnEnable", "S:Start", "S:LateUpdate"};
  EXPECT_EQ(log, expected) << "spawned in Update: starts before its late step, no Update this frame";
  rt->Frame(0.02f);
  log = Take();
  EXPECT_EQ(log, (std::vector<std::string>{"S:FixedUpdate", "S:Update", "S:LateUpdate"}));
}

TEST_F(ObjectModel, DestroyedObjectsReadAsAbsentThroughEveryHandle) {
  GameObject* o = scene().CreateObject("Gone");
  auto* r = o->AddComponent<Recorder>();
  GameObject* child = scene().CreateObject("Kid");
  child->SetParent(o);
  Ref<GameObject> objRef(o);
  Ref<Recorder> compRef(r);
  Ref<GameObject> childRef(child);
  scene().Destroy(o);
  EXPECT_TRUE(objRef) << "still there until the end of the frame";
  // From here on the raw pointers o, r and child dangle, so only the Refs may be asked. The child
  // goes with its parent although only the parent was destroyed.
  Frames(1);
  EXPECT_FALSE(objRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene().rootCount(), 0);
}

TEST_F(ObjectModel, DestroyingOneComponentKeepsTheObject) {
  GameObject* o = scene().CreateObject("O");
  auto* a = o->AddComponent<Recorder>();
  Ref<Recorder> ref(a);
  scene().Destroy(a);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(o->componentCount(), 0);
}

// The template's root refers to its own blade in four ways: an object, a component, an event
// target and a list entry. In the copy each must lead to the copied blade, while the blade's
// reference to a scene object outside the template must stay as it is.
TEST_F(ObjectModel, InstantiateRedirectsInnerReferencesAndKeepsOuterOnes) {
  GameObject* outside = scene().CreateObject("Outside");
  GameObject tmpl("Saw");
  auto* root = tmpl.AddComponent<Recorder>();
  auto blade = std::make_unique<GameObject>("Blade");
  auto* bladeRec = blade->AddComponent<Recorder>();
  // AdoptChild takes ownership and blade is empty afterwards, so the returned pointer is the one
  // to use.
  GameObject* bladePtr = tmpl.AdoptChild(std::move(blade));
  root->other = Ref<GameObject>(bladePtr);
  root->peer = Ref<Recorder>(bladeRec);
  bladeRec->other = Ref<GameObject>(outside);
  root->onPing.configured.push_back({Ref<platform::Component>(bladeRec), Recorder::StaticType().FindOp("Ping"), {}});
  root->path = {{Vec3{1, 2, 0}, Ref<GameObject>(bladePtr)}};

  GameObject* copy = scene().Instantiate(tmpl);
  auto* copyRoot = copy->GetComponent<Recorder>();
  GameObject* copyBlade = copy->FindChild("Blade");
  ASSERT_NE(copyBlade, nullptr);
  EXPECT_EQ(copyRoot->other.Get(), copyBlade);
  EXPECT_EQ(copyRoot->peer.Get(), copyBlade->GetComponent<Recorder>());
  EXPECT_EQ(copyBlade->GetComponent<Recorder>()->other.Get(), outside);
  EXPECT_EQ(copyRoot->onPing.configured[0].target.Get(), copyBlade->GetComponent<Recorder>());
  EXPECT_EQ(copyRoot->path[0].marker.Get(), copyBlade);
  EXPECT_EQ(copyRoot->path[0].at, (Vec3{1, 2, 0}));
}

TEST_F(ObjectModel, WorldTransformsComposeAndSetParentKeepsPlacement) {
  GameObject* parent = scene().CreateObject("P");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  GameObject* child = scene().CreateObject("C");
  child->SetPosition({10, 4, 0});
  child->SetLocalScale({1.5f, 1, 1});
  // The child is 4 above the parent in the world. Undoing the parent's 90° turn makes that offset
  // (4, 0), and undoing its scale of 2 makes it (2, 0). The world scale of 1.5 becomes 0.75
  // locally in the same way.
  child->SetParent(parent, true);
  EXPECT_NEAR(child->localPosition().x, 2, 1e-4);
  EXPECT_NEAR(child->localPosition().y, 0, 1e-4);
  EXPECT_NEAR(child->position().y, 4, 1e-4);
  EXPECT_NEAR(child->lossyScale().x, 1.5f, 1e-4) << "the world scale stays too";
  EXPECT_NEAR(child->localScale().x, 0.75f, 1e-4);
  // With false the local values are kept, so the local (2, 0) becomes the world position.
  child->SetParent(nullptr, false);
  EXPECT_NEAR(child->position().x, 2, 1e-4) << "keeping local values moves it";
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(ObjectModel, SiblingOrderAndLookups) {
  GameObject* p = scene().CreateObject("P");
  for (const char* n : {"a", "b", "c"}) scene().CreateObject(n)->SetParent(p);
  // The order goes from a, b, c to c, a, b; moving c to index 2 below restores a, b, c.
  p->FindChild("c")->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0)->name(), "c");
  p->FindChild("c")->SetSiblingIndex(2);
  EXPECT_EQ(p->GetChild(2)->name(), "c");
  EXPECT_EQ(p->FindChild("a")->GetSiblingIndex(), 0);
  auto* rec = p->FindChild("b")->AddComponent<Recorder>();
  p->FindChild("b")->SetActive(false);
  // An inactive child is passed over unless the search is told to include it. The upward search
  // below starts at the object itself and finds the Recorder despite its being inactive.
  EXPECT_EQ(p->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(p->GetComponentInChildren<Recorder>(true), rec);
  EXPECT_EQ(rec->gameObject()->GetComponentInParent<Recorder>(), rec);
  EXPECT_EQ(scene().FindObjectOfType<Recorder>(), nullptr) << "first active only";
}

} // namespace
