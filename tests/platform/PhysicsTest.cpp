/*
 * Checks collisions, triggers, queries, constraints and the text and tilemap colliders by letting
 * small scenes run and reading what was reported. ContactProbe records the contact callbacks of
 * its object as strings that tests count, Pusher applies a steady force, and the fixture builds
 * boxes with or without a body. Tests run enough frames for a fall or a move to finish, then
 * compare events and positions worked out from the box sizes. The last test runs a whole pile
 * twice in runtimes of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TextCollider2D.h"
#include "platform/physics/TilemapCollider2D.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/TextMesh.h"
#include "platform/tilemap/Tilemap.h"

using namespace platform;

namespace {

/// Writes every contact notification as "Kind other" and keeps the last solid contact.
class ContactProbe : public Component {
  TF_COMPONENT(ContactProbe)
public:
  std::vector<std::string> events;
  Collision2D last;
  // Called from the two enter callbacks after the entry is added, so a handler can read
  // events.back() to learn which contact it is in.
  std::function<void()> onEnter;
  // Counts physics steps, which need not match frames, so that stay events can be compared with
  // the steps that caused them.
  int steps = 0;

  // Compares whole strings, so "CollisionEnter Box" does not count entries for "Box2".
  int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
  void FixedUpdate() override { ++steps; }
  void OnTriggerEnter2D(Collider2D& o) override { Add("TriggerEnter", o); }
  void OnTriggerStay2D(Collider2D& o) override { events.push_back("TriggerStay " + o.gameObject()->name()); }
  void OnTriggerExit2D(Collider2D& o) override { events.push_back("TriggerExit " + o.gameObject()->name()); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    // Stored before Add runs onEnter, so a handler already sees this contact. Exits leave last
    // unchanged.
    last = c;
    Add("CollisionEnter", *c.collider);
  }
  void OnCollisionStay2D(const Collision2D& c) override {
    last = c;
    events.push_back("CollisionStay " + c.gameObject->name());
  }
  void OnCollisionExit2D(const Collision2D& c) override { events.push_back("CollisionExit " + c.gameObject->name()); }

private:
  void Add(const char* kind, Collider2D& o) {
    events.push_back(std::string(kind) + " " + o.gameObject()->name());
    if (onEnter) onEnter();
  }
};

const TypeInfo& ContactProbe::StaticType() {
  static const TypeInfo info = TypeBuilder<ContactProbe>("ContactProbe", &Component::StaticType()).Build();
  return info;
}

/// Pushes its body every physics step.
class Pusher : public Component {
  TF_COMPONENT(Pusher)
public:
  Vec2 force;
  // The force is added anew in each step to keep the push steady. The object must have a
  // Rigidbody2D, since the result is used unchecked.
  void FixedUpdate() override { GetComponent<Rigidbody2D>()->AddForce(force); }
};

const TypeInfo& Pusher::StaticType() {
  static const TypeInfo info = TypeBuilder<Pusher>("Pusher", &Component::StaticType()).Build();
  return info;
}

class Physics : public RuntimeFixture {
protected:
  // Parenting comes before the position is set, so at is a world position with or without a
  // parent. A dynamic box has its rotation frozen and so lands flat, which lets tests work out its
  // resting height; otherwise the box has no body of its own and stays put.
  GameObject* Box(const std::string& name, Vec2 at, Vec2 size, bool dynamic, GameObject* parent = nullptr) {
    GameObject* o = scene().CreateObject(name);
    if (parent) o->SetParent(parent, false);
    o->SetPosition(Vec3(at));
    if (dynamic) o->AddComponent<Rigidbody2D>()->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    o->AddComponent<BoxCollider2D>()->size = size;
    return o;
  }
  static ContactProbe* Probe(GameObject* o) { return o->AddComponent<ContactProbe>(); }
  static float Y(GameObject* o) { return o->position().y; }
  static int Layer(const char* name) { return Runtime::Current().layers().NameToLayer(name); }
};

// Box2D normalises face normals; for a box 0.86 high the top's normal came out as -0.99999994,
// and sides of approach, which compare with the axes exactly, saw no landing at all.
TEST_F(Physics, NormalsOfBoxFacesLieExactlyOnTheAxes) {
  GameObject* spring = Box("Spring", {0, 0.43f}, {0.84f, 0.86f}, false);
  GameObject* wall = Box("Wall", {3, 1}, {0.86f, 2}, false);
  Box("Box", {0, 3}, {0.8f, 1}, true);
  GameObject* slider = Box("Slider", {1.5f, 0.6f}, {0.8f, 1}, true);
  // Without gravity the slider moves straight along x and meets the wall's side at its starting
  // height.
  slider->GetComponent<Rigidbody2D>()->gravityScale = 0;
  slider->AddComponent<Pusher>()->force = {20, 0};
  ContactProbe* top = Probe(spring);
  ContactProbe* side = Probe(wall);
  // Stops as soon as both contacts are seen and gives up after 60 frames; the assertions below
  // then tell a contact that never came from a wrong normal.
  for (int i = 0; i < 60 && (top->Count("CollisionEnter Box") == 0 || side->Count("CollisionEnter Slider") == 0); ++i)
    Frames(1);
  ASSERT_EQ(top->Count("CollisionEnter Box"), 1);
  ASSERT_FALSE(top->last.contacts.empty());
  EXPECT_EQ(top->last.contacts[0].normal.x, 0.0f);
  // Compared exactly on purpose: a tolerance would accept -0.99999994. The normal points from the
  // other object towards the one notified, so the spring, hit from above, gets -1 on y and the
  // wall, hit from its left, gets +1 on x.
  EXPECT_EQ(top->last.contacts[0].normal.y, -1.0f);
  ASSERT_EQ(side->Count("CollisionEnter Slider"), 1);
  ASSERT_FALSE(side->last.contacts.empty());
  EXPECT_EQ(side->last.contacts[0].normal.x, 1.0f);
  EXPECT_EQ(side->last.contacts[0].normal.y, 0.0f);
}

TEST_F(Physics, LandingReportsNormalsTowardsEachSideAndStaysWhileResting) {
  GameObject* ground = Box("Ground", {0, 0}, {10, 1}, false);
  GameObject* box = Box("Box", {0, 3}, {1, 1}, true);
  ContactProbe* g = Probe(ground);
  ContactProbe* b = Probe(box);
  for (int i = 0; i < 60 && g->Count("CollisionEnter Box") == 0; ++i) Frames(1);
  ASSERT_EQ(g->Count("CollisionEnter Box"), 1);
  EXPECT_EQ(b->Count("CollisionEnter Ground"), 1);
  ASSERT_FALSE(g->last.contacts.empty());
  EXPECT_EQ(g->last.contacts[0].normal.y, -1.0f);
  EXPECT_EQ(b->last.contacts[0].normal.y, 1.0f);
  EXPECT_EQ(g->last.rigidbody, box->GetComponent<Rigidbody2D>());
  EXPECT_EQ(b->last.rigidbody, nullptr) << "the ground is static";
  EXPECT_EQ(g->last.otherCollider, ground->GetComponent<Collider2D>());

  int stepsBefore = b->steps;
  g->events.clear();
  Frames(30);
  EXPECT_EQ(g->Count("CollisionStay Box"), b->steps - stepsBefore) << "one stay per physics step";
  // Stays must be the only entries while the box rests; a stray exit and new enter would make the
  // totals differ.
  EXPECT_EQ(g->events.size(), static_cast<size_t>(g->Count("CollisionStay Box")));
  // The ground's top is at 0.5 and the box is 1 high, so its centre rests at 1.0.
  EXPECT_NEAR(Y(box), 1.0f, 0.02f);
}

TEST_F(Physics, SensorReportsEnterAndExitOnceOnBothSides) {
  GameObject* area = Box("Area", {0, 0}, {2, 1}, false);
  area->GetComponent<Collider2D>()->isTrigger = true;
  GameObject* ball = scene().CreateObject("Ball");
  ball->SetPosition({0, 3});
  ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
  ContactProbe* a = Probe(area);
  ContactProbe* b = Probe(ball);
  Frames(60);
  // The area ends at -0.5 and the ball's radius is 0.25, so below -2 the ball has fully passed
  // through and its exit is due.
  ASSERT_LT(Y(ball), -2.0f) << "a trigger does not hold the ball";
  EXPECT_EQ(a->Count("TriggerEnter Ball"), 1);
  EXPECT_EQ(a->Count("TriggerExit Ball"), 1);
  EXPECT_GT(a->Count("TriggerStay Ball"), 0);
  EXPECT_EQ(b->Count("TriggerEnter Area"), 1);
  EXPECT_EQ(b->Count("TriggerExit Area"), 1);
  EXPECT_EQ(a->Count("CollisionEnter Ball"), 0);
}

TEST_F(Physics, LeavingTheWorldEndsContactsOnceOnBothSides) {
  struct Case {
    const char* what;
    std::function<void(Scene&, GameObject* box, GameObject* ground)> leave;
    bool boxSideHears;
  };
  const Case cases[] = {
      {"disable the box's collider",
       [](Scene&, GameObject* box, GameObject*) { box->GetComponent<Collider2D>()->SetEnabled(false); }, true},
      {"disable the ground's collider",
       [](Scene&, GameObject*, GameObject* g) { g->GetComponent<Collider2D>()->SetEnabled(false); }, true},
      {"deactivate the box", [](Scene&, GameObject* box, GameObject*) { box->SetActive(false); }, true},
      {"disable the box's body",
       [](Scene&, GameObject* box, GameObject*) { box->GetComponent<Rigidbody2D>()->SetEnabled(false); }, true},
      {"destroy the box", [](Scene& s, GameObject* box, GameObject*) { s.Destroy(box); }, true},
      {"simulated off",
       [](Scene&, GameObject* box, GameObject*) { box->GetComponent<Rigidbody2D>()->SetSimulated(false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* ground = Box("Ground", {0, 0}, {10, 1}, false);
    // The box's bottom starts at 0.7, only 0.2 above the ground, so 15 frames are enough for it to
    // land.
    GameObject* box = Box("Box", {0, 1.2f}, {1, 1}, true);
    ContactProbe* g = Probe(ground);
    ContactProbe* b = Probe(box);
    // One case destroys the box. The Refs then read as absent, which keeps the checks below from
    // touching the dead probe through b.
    Ref<ContactProbe> boxProbe(b);
    Ref<GameObject> boxRef(box);
    Frames(15);
    ASSERT_EQ(g->Count("CollisionEnter Box"), 1);
    c.leave(scene(), box, ground);
    Frames(5);
    EXPECT_EQ(g->Count("CollisionExit Box"), 1);
    if (boxProbe) {
      EXPECT_EQ(b->Count("CollisionExit Ground"), 1);
    }
    EXPECT_EQ(g->Count("CollisionEnter Box"), 1) << "no second enter";
    scene().Destroy(ground);
    scene().Destroy(boxRef.Get());
    // Lets the destruction take effect, so that the next case does not start with this one's
    // ground still in the world.
    Frames(1);
  }
}

TEST_F(Physics, HandlersMayDisableOrDestroyTheOtherSideMidDispatch) {
  GameObject* ground = Box("Ground", {0, 0}, {10, 1}, false);
  GameObject* box = Box("Box", {0, 1.2f}, {1, 1}, true);
  // Starts at the same height as the first box, so both are due to land in the same step and the
  // handler changes the world while that step's contacts are being reported.
  GameObject* box2 = Box("Box2", {3, 1.2f}, {1, 1}, true);
  ContactProbe* g = Probe(ground);
  ContactProbe* b = Probe(box);
  g->onEnter = [&] {
    // The handler also runs when Box2 lands; only the first box's contact may trigger the changes.
    if (g->events.back() != "CollisionEnter Box") return;
    box->GetComponent<Collider2D>()->SetEnabled(false);
    scene().Destroy(box2);
  };
  Frames(40);
  EXPECT_EQ(g->Count("CollisionEnter Box"), 1);
  EXPECT_EQ(g->Count("CollisionExit Box"), 1);
  EXPECT_EQ(b->Count("CollisionExit Ground"), 1);
  EXPECT_LT(Y(box), -1.0f) << "without its collider the box falls through";
}

TEST_F(Physics, BodyTypeSwitchKeepsARestingContact) {
  // This local variable hides the namespace of the same name inside the test.
  GameObject* platform = Box("Platform", {0, 0}, {10, 1}, true);
  auto* rb = platform->GetComponent<Rigidbody2D>();
  // Kinematic, so gravity does not move it and the box has a fixed surface to land on.
  rb->SetIsKinematic(true);
  GameObject* box = Box("Box", {0, 1.2f}, {1, 1}, true);
  ContactProbe* p = Probe(platform);
  Frames(15);
  ASSERT_EQ(p->Count("CollisionEnter Box"), 1);
  // Switching to static and back must not break the contact: a body rebuilt carelessly would show
  // up as an exit or a second enter.
  rb->SetBodyType(RigidbodyType2D::Static);
  Frames(2);
  rb->SetIsKinematic(true);
  Frames(5);
  EXPECT_EQ(p->Count("CollisionEnter Box"), 1);
  EXPECT_EQ(p->Count("CollisionExit Box"), 0);
  EXPECT_NEAR(Y(box), 1.0f, 0.02f);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  Frames(1);
  EXPECT_LT(Y(platform), 0.0f) << "a dynamic platform falls";
}

TEST_F(Physics, OverlapQueriesHonourTheLayerMask) {
  GameObject* ground = Box("Ground", {0, 0}, {2, 1}, false);
  ground->SetLayer(Layer("Ground"));
  GameObject* trap = Box("Trap", {0.4f, 0}, {1, 1}, false);
  trap->SetLayer(Layer("Trap"));
  trap->GetComponent<Collider2D>()->isTrigger = true;
  // A mask has one bit for each layer, at the position of the layer's index.
  LayerMask groundOnly{1u << Layer("Ground")};
  LayerMask playerOnly{1u << Layer("Player")};
  // The circle's lowest point is 0.47, just below the ground's top at 0.5. The trap starts at x =
  // -0.1, so it is out of reach here, while both colliders cover (0.4, 0).
  EXPECT_EQ(Physics2D::OverlapCircle({-0.9f, 0.55f}, 0.08f, groundOnly), ground->GetComponent<Collider2D>())
      << "colliders enabled this frame are already queried";
  EXPECT_EQ(Physics2D::OverlapCircle({0.4f, 0}, 0.08f, playerOnly), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0.7f}, 0.08f, groundOnly), nullptr) << "circle above the box";
  EXPECT_EQ(Physics2D::OverlapCircleAll({0.4f, 0}, 0.08f).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), trap->GetComponent<Collider2D>()) << "the latest enabled wins";
  Frames(1);
  ground->SetPosition({10, 0});
  Frames(1);
  EXPECT_EQ(Physics2D::OverlapCircle({10, 0.5f}, 0.08f, groundOnly), ground->GetComponent<Collider2D>())
      << "a moved static collider is found where it went";

  ground->SetLocalScale({2, 3, 1});
  ground->GetComponent<Collider2D>()->offset = {0.5f, 0};
  // Read without a frame in between, so the bounds must follow the new values at once. The scale
  // applies to size and offset alike: the width is 2 × 2 = 4, the height 1 × 3 = 3 and the centre
  // 10 + 0.5 × 2 = 11.
  Bounds2D bounds = ground->GetComponent<Collider2D>()->bounds();
  EXPECT_NEAR(bounds.center().x, 11.0f, 1e-5f);
  EXPECT_NEAR(bounds.size().x, 4.0f, 1e-5f);
  EXPECT_NEAR(bounds.size().y, 3.0f, 1e-5f);
}

TEST_F(Physics, PolygonShapeTestsPointsInWorldSpaceEvenWhenDisabled) {
  GameObject* area = scene().CreateObject("Bounds");
  area->SetPosition({5, 0});
  auto* poly = area->AddComponent<PolygonCollider2D>();
  // The object stands at x = 5, so (7, 3) is local (2, 3), above the notch's bottom at (2, 1) and
  // therefore outside. Local (0.5, 3) lies under the notch's left slope, which is 3.25 high there,
  // and is inside.
  poly->points = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}; // concave: a notch at the top
  poly->isTrigger = true;
  poly->SetEnabled(false);
  EXPECT_TRUE(poly->OverlapPoint({6, 0.5f}));
  EXPECT_FALSE(poly->OverlapPoint({7, 3})) << "inside the notch";
  EXPECT_TRUE(poly->OverlapPoint({5.5f, 3}));
  EXPECT_EQ(poly->worldPoints()[1], (Vec2{9, 0}));
  poly->SetEnabled(true);
  // Now that the collider is enabled, the world query must agree with the shape's own test on the
  // same two points.
  EXPECT_EQ(Physics2D::OverlapPoint({7, 3}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({5.5f, 3}), poly);
}

TEST_F(Physics, ConstraintsFreezeAxesAndAssigningReplacesThem) {
  GameObject* box = Box("Box", {0, 5}, {1, 1}, true);
  auto* rb = box->GetComponent<Rigidbody2D>();
  box->AddComponent<Pusher>()->force = {50, 0};
  rb->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
  Frames(10);
  // Exactly zero, not merely near it: despite the push, a frozen axis must not drift at all.
  EXPECT_EQ(box->position().x, 0.0f);
  EXPECT_EQ(rb->velocity().x, 0.0f);
  EXPECT_LT(Y(box), 5.0f) << "y stays free";
  EXPECT_FALSE(rb->freezeRotation()) << "freezing x replaced the rotation freeze";
  // Assigning the rotation freeze alone releases x again, so the same push now moves the box.
  rb->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
  Frames(5);
  EXPECT_GT(box->position().x, 0.1f);
}

TEST_F(Physics, TransformsDriveBodies) {
  GameObject* lift = scene().CreateObject("Lift");
  lift->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  lift->AddComponent<BoxCollider2D>();
  Frames(1);
  lift->SetPosition({3, 2});
  Frames(1);
  EXPECT_EQ(lift->GetComponent<Rigidbody2D>()->position(), (Vec2{3, 2}));
  lift->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  // Three frames of 1/30 s at 1 unit a second add 0.1 to x.
  Frames(3);
  EXPECT_NEAR(lift->position().x, 3.1f, 1e-4f) << "a kinematic body's motion is written back";

  // A cloud without a body carries its collider and a player standing on it.
  GameObject* cloud = scene().CreateObject("Cloud");
  cloud->SetPosition({20, 0});
  Box("CloudTop", {20, 0}, {4, 1}, false, cloud);
  // Starts 0.05 above its resting height of 1.0, and the ten frames below let it settle before the
  // cloud moves.
  GameObject* player = Box("Player", {20, 1.05f}, {1, 1}, true, cloud);
  Frames(10);
  for (int i = 0; i < 30; ++i) {
    // Thirty moves of 0.05 add 1.5, so the player must end at 21.5. Nothing pushes it sideways; it
    // is carried as a child of the cloud.
    cloud->SetPosition(cloud->position() + Vec3{0.05f, 0});
    Frames(1);
  }
  EXPECT_NEAR(player->position().x, 21.5f, 1e-3f);
  EXPECT_NEAR(Y(player), 1.0f, 0.02f) << "still on the cloud";
}

TEST_F(Physics, TextColliderMakesWordsSolidAndFollowsTheText) {
  struct Case {
    const char* text;
    int boxes;
  };
  // Capital words are one flat box each; a lower-case letter beside a capital is a step of its own.
  const Case cases[] = {{"NO WAY", 2}, {"ON\nTOP", 2}, {"Up", 2}, {"", 0}};
  GameObject* sign = scene().CreateObject("Sign");
  auto* mesh = sign->AddComponent<TextMesh>();
  mesh->characterSize = 1.5f;
  auto* collider = sign->AddComponent<TextCollider2D>();
  for (const Case& c : cases) {
    mesh->text = c.text;
    // The same mesh goes through all the texts and no frame runs in between, so the count must
    // follow each new text at once.
    EXPECT_EQ(collider->boxCount(), c.boxes) << c.text;
  }
  mesh->text = "WALK";
  GameObject* box = Box("Box", {0, 3}, {0.5f, 0.5f}, true);
  Frames(40);
  ASSERT_EQ(static_cast<int>(collider->fixtures().size()), 1);
  float top = collider->bounds().max.y;
  EXPECT_GT(top, 0.2f) << "the capitals stand above the middle";
  // The box is 0.5 high, so its centre rests 0.25 above the top of the letters.
  EXPECT_NEAR(Y(box), top + 0.25f, 0.03f) << "the box rests on the letters";
  // The box is already resting when the text goes, so its support must vanish from the running
  // world too.
  mesh->text = "";
  Frames(40);
  EXPECT_LT(Y(box), -1.0f) << "a text gone leaves nothing to stand on";
}

TEST_F(Physics, TilemapColliderMergesSolidCellsAndCountsContactsPerCollider) {
  struct Case {
    std::vector<std::string> rows;
    int rectangles;
    float boxX;
  };
  const Case cases[] = {
      {{"##########", "##########", "##########"}, 1, 5},
      {{"#### #####", "#### #####", "##########"}, 3, 4.5f}, // the box spans the gap: two fixtures touch it
  };
  // The first map is one solid block. In the second the gap splits the upper two rows into a
  // 4-wide and a 5-wide part above the full bottom row, which makes three rectangles. The box
  // covers x 3.5 to 5.5 there and rests on both sides of the gap, yet must report a single enter,
  // as both parts belong to one collider.
  for (const Case& c : cases) {
    GameObject* terrain = scene().CreateObject("Terrain");
    auto* map = terrain->AddComponent<Tilemap>();
    map->rows = c.rows;
    map->palette = {{"#", {}, true}};
    auto* collider = terrain->AddComponent<TilemapCollider2D>();
    EXPECT_EQ(collider->rectangleCount(), c.rectangles);
    // The rectangles can be counted at once, but the physics fixtures do not exist until a step
    // has run.
    EXPECT_EQ(static_cast<int>(collider->fixtures().size()), 0) << "built at the first step";
    GameObject* box = Box("Box", {c.boxX, 4}, {2, 1}, true);
    ContactProbe* b = Probe(box);
    Frames(30);
    EXPECT_EQ(static_cast<int>(collider->fixtures().size()), c.rectangles);
    // Three rows put the surface at 3, and half of the box's height brings its centre to 3.5.
    EXPECT_NEAR(Y(box), 3.5f, 0.02f);
    EXPECT_EQ(b->Count("CollisionEnter Terrain"), 1);
    scene().Destroy(terrain);
    scene().Destroy(box);
    Frames(1);
  }
}

// Builds its own runtime, which ends with the call, so nothing carries over in memory from one run
// to the next. The results are copied out because the objects do not outlive it.
std::vector<Vec3> RunPile() {
  RuntimeOptions o;
  o.headless = true;
  o.settingsFile = "/tmp/trickfall-physics-determinism.db";
  Runtime rt(o);
  GameObject* ground = rt.scene().CreateObject("Ground");
  ground->AddComponent<BoxCollider2D>()->size = {20, 1};
  std::vector<GameObject*> pile;
  for (int i = 0; i < 12; ++i) {
    GameObject* o = rt.scene().CreateObject("Piece");
    // Four columns, each piece 0.8 higher than the last and turned 17° further. Piece 5, for
    // example, is a circle at (-0.3, 6) turned by 85°. Mixed shapes and tilts make the pieces
    // collide in many ways, so a difference between runs has a chance to show.
    o->SetPosition({(i % 4) * 0.7f - 1, 2.0f + i * 0.8f});
    o->SetEulerAngles({0, 0, i * 17.0f});
    o->AddComponent<Rigidbody2D>();
    if (i % 2) o->AddComponent<CircleCollider2D>()->radius = 0.3f;
    else o->AddComponent<BoxCollider2D>()->size = {0.8f, 0.4f};
    pile.push_back(o);
  }
  rt.Run(90);
  std::vector<Vec3> out;
  for (GameObject* o : pile) {
    out.push_back(o->position());
    out.push_back(o->eulerAngles());
  }
  return out;
}

// A plain TEST, because RunPile makes its own runtime and needs none from the fixture.
TEST(PhysicsDeterminism, TwoRunsGiveIdenticalPositions) {
  std::vector<Vec3> first = RunPile();
  std::vector<Vec3> second = RunPile();
  EXPECT_EQ(first, second);
  // Two piles that never moved would also be equal. The first entry is the position of piece 0,
  // which started at (-1, 2, 0).
  EXPECT_NE(first[0], (Vec3{-1, 2, 0})) << "the pile moved";
}

} // namespace
