#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include "RenderFixture.h"
#include "platform/log/Log.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tilemap/Tilemap.h"

using namespace platform;

namespace {

SpriteRenderer* Sprite(Scene& scene, const std::string& art, Vec3 at, std::string layer = "Default", int order = 0) {
  GameObject* o = scene.CreateObject(art);
  o->SetPosition(at);
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite.path = "Art/" + art;
  sr->sortingLayer = std::move(layer);
  sr->sortingOrder = order;
  return sr;
}

/// Width and height of a PNG from its header.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  auto be = [&](int i) { return (h[i] << 24) | (h[i + 1] << 16) | (h[i + 2] << 8) | h[i + 3]; };
  return {be(16), be(20)};
}

} // namespace

TEST_F(RenderFixture, SpriteLandsOnThePixelsOfItsWorldPosition) {
  // Camera size 5 on 750 rows: 75 px per unit. A 1-unit sprite centred at (2, 1) covers
  // x 779.5..854.5, y 412.5..487.5 with the screen centre at (667, 375).
  Sprite(scene(), "Red", {2, 1});
  Frames(1);
  EXPECT_PRED2(Near, At(817, 450), kRed);
  EXPECT_PRED2(Near, At(781, 414), kRed);
  EXPECT_PRED2(Near, At(853, 486), kRed);
  EXPECT_PRED2(Near, At(777, 450), kBlack);
  EXPECT_PRED2(Near, At(857, 450), kBlack);
  EXPECT_PRED2(Near, At(817, 410), kBlack);
  EXPECT_PRED2(Near, At(817, 490), kBlack);
  Vec3 screen = camera->WorldToScreenPoint({2, 1, 0});
  EXPECT_FLOAT_EQ(screen.x, 817);
  EXPECT_FLOAT_EQ(screen.y, 450);
  Vec3 back = camera->ScreenToWorldPoint({817, 450, 0});
  EXPECT_NEAR(back.x, 2, 1e-4);
  EXPECT_NEAR(back.y, 1, 1e-4);

  // Moving the camera moves the picture the other way; a larger size shrinks it.
  camera->gameObject()->SetPosition({2, 1, -10});
  camera->orthographicSize = 10;
  Frames(1);
  EXPECT_PRED2(Near, At(667, 375), kRed);
  EXPECT_PRED2(Near, At(667 + 17, 375), kRed);
  EXPECT_PRED2(Near, At(667 + 21, 375), kBlack);
}

// Art that grows a little is stretched from the size it was baked at (rasterising every size it
// passes through would stall the frame), and still covers exactly its new rectangle.
TEST_F(RenderFixture, GrowingArtCoversItsNewSize) {
  SpriteRenderer* sr = Sprite(scene(), "Red", {0, 0});
  Frames(1);
  sr->gameObject()->SetLocalScale({1.08f, 1.08f, 1}); // 75 px to 81, within an eighth
  Frames(1);
  EXPECT_PRED2(Near, At(667 + 39, 375), kRed);
  EXPECT_PRED2(Near, At(667 - 39, 375 + 39), kRed);
  EXPECT_PRED2(Near, At(667 + 42, 375), kBlack);
  EXPECT_PRED2(Near, At(667, 375 - 42), kBlack);
}

// Sprites far off are filed by place and not asked each frame; one that moves, or whose parent
// moves, from far away into the view is drawn on the frame it arrives.
TEST_F(RenderFixture, SpritesArrivingFromFarOffAreDrawnAtOnce) {
  SpriteRenderer* alone = Sprite(scene(), "Red", {200, 0});
  GameObject* parent = scene().CreateObject("Carrier");
  parent->SetPosition({-300, 40, 0});
  SpriteRenderer* carried = Sprite(scene(), "Green", {0, 0});
  carried->gameObject()->SetParent(parent, false);
  Frames(3);
  EXPECT_PRED2(Near, At(667, 375), kBlack);
  alone->gameObject()->SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_PRED2(Near, At(667, 375), kRed);
  parent->SetPosition({0, 2, 0});
  Frames(1);
  EXPECT_PRED2(Near, At(667, 375 + 150), kGreen);
  alone->gameObject()->SetPosition({1, 0, 0});
  scene().Destroy(alone->gameObject()); // moved, then gone before the next frame
  Frames(1);
  EXPECT_PRED2(Near, At(667, 375), kBlack);

  // Art moved from far off by its own fields, not its transform, is seen within a second.
  SpriteRenderer* shifted = Sprite(scene(), "Blue", {200, 0});
  Frames(2);
  shifted->pivot = {200.5f, 0.5f}; // the sprite now lies 200 units left of its object
  Frames(30);
  EXPECT_PRED2(Near, At(667, 375), kBlue);
}

TEST_F(RenderFixture, MirroringFlipsAboutThePivot) {
  struct Case {
    bool flipX, flipY;
    float scaleX, scaleY;
    Color left, top;
  } cases[] = {
      {false, false, 1, 1, kRed, kRed},   {true, false, 1, 1, kBlue, kRed},
      {false, false, -1, 1, kBlue, kRed}, {true, false, -1, 1, kRed, kRed}, // two mirrors cancel
      {false, true, 1, 1, kRed, kBlue},
  };
  auto* wide = Sprite(scene(), "RedLeftBlueRight", {-3, 0}); // 2 × 1 units
  auto* tall = Sprite(scene(), "RedTopBlueBottom", {3, 0});  // 1 × 2 units
  for (const Case& c : cases) {
    for (auto* sr : {wide, tall}) {
      sr->flipX = c.flipX;
      sr->flipY = c.flipY;
      sr->gameObject()->SetLocalScale({c.scaleX, c.scaleY, 1});
    }
    Frames(1);
    SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY << " scale " << c.scaleX);
    // wide spans x -4..-2: left half at -3.5, right half at -2.5
    EXPECT_PRED2(Near, At(667 - 262, 375), c.left);
    EXPECT_PRED2(Near, At(667 - 188, 375), c.left.b > 0 ? kRed : kBlue);
    // tall spans y -1..1: top half at 0.5
    EXPECT_PRED2(Near, At(667 + 225, 375 + 37), c.top);
  }
}

TEST_F(RenderFixture, TilemapDrawsItsRowsWithTheTint) {
  GameObject* o = scene().CreateObject("Ground");
  o->SetPosition({-2, -3});
  auto* map = o->AddComponent<Tilemap>();
  map->rows = {"# #", "###"};
  map->palette = {{"#", {"Art/White"}, true}};
  map->color = {0, 1, 0, 1};
  Frames(1);
  auto cell = [&](int col, int row) {
    return At(667 + static_cast<int>((-2 + col + 0.5f) * 75), 375 + static_cast<int>((-3 + row + 0.5f) * 75));
  };
  // row index here counts from the bottom
  EXPECT_PRED2(Near, cell(0, 0), kGreen);
  EXPECT_PRED2(Near, cell(1, 0), kGreen);
  EXPECT_PRED2(Near, cell(2, 0), kGreen);
  EXPECT_PRED2(Near, cell(0, 1), kGreen);
  EXPECT_PRED2(Near, cell(1, 1), kBlack);
  EXPECT_PRED2(Near, cell(2, 1), kGreen);
  // Edges of neighbouring tiles meet without a gap.
  EXPECT_PRED2(Near, At(667 + static_cast<int>(-1 * 75), 375 + static_cast<int>(-2.5f * 75)), kGreen);
  map->SetColor({1, 0, 0, 1});
  Frames(1);
  EXPECT_PRED2(Near, cell(0, 0), kRed);
}

TEST_F(RenderFixture, ChineseTextDrawsGlyphs) {
  camera->backgroundColor = {1, 1, 1, 1};
  GameObject* o = scene().CreateObject("Sign");
  auto* text = o->AddComponent<TextMesh>();
  text->characterSize = 1; // 75 px glyphs
  text->color = {0, 0, 0, 1};
  auto inked = [&] {
    std::vector<bool> mask;
    int dark = 0;
    for (int y = 375 - 60; y < 375 + 60; ++y)
      for (int x = 667 - 120; x < 667 + 120; ++x) {
        bool ink = At(x, y).r < 0.5f;
        dark += ink;
        mask.push_back(ink);
      }
    return std::make_pair(dark, mask);
  };
  text->text = "你好";
  Frames(1);
  auto [nihao, nihaoMask] = inked();
  text->text = "世界";
  Frames(1);
  auto [shijie, shijieMask] = inked();
  // Real glyphs: plenty of ink, and different characters differ (no box for a missing glyph).
  EXPECT_GT(nihao, 800);
  EXPECT_GT(shijie, 800);
  EXPECT_NE(nihaoMask, shijieMask);
  EXPECT_LT(nihao, 240 * 120 / 2);
}

TEST_F(RenderFixture, DrawOrderIsSortingLayerThenOrderThenCreation) {
  struct Case {
    const char* name;
    std::string layerA;
    int orderA;
    std::string layerB;
    int orderB;
    Color top; // A is red and created first, B is blue
  } cases[] = {
      {"later layer wins over order", "Front", -5, "Level", 50, kRed},
      {"earlier layer loses", "Background", 9, "Default", 0, kBlue},
      {"same layer: higher order on top", "Level", 3, "Level", 2, kRed},
      {"same layer and order: created later on top", "Level", 1, "Level", 1, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* a = Sprite(scene(), "Red", {0, 0}, c.layerA, c.orderA);
    auto* b = Sprite(scene(), "Blue", {0, 0}, c.layerB, c.orderB);
    Frames(1);
    EXPECT_PRED2(Near, At(667, 375), c.top);
    scene().Destroy(a->gameObject());
    scene().Destroy(b->gameObject());
    Frames(1);
  }
}

TEST_F(RenderFixture, MissingSpriteIsOneErrorNamingIt) {
  Log::StartCapture();
  Sprite(scene(), "Nope", {0, 0});
  Sprite(scene(), "Nope", {1, 0});
  Frames(3);
  int errors = 0;
  for (const std::string& line : Log::Captured()) errors += line.find("\"Art/Nope\"") != std::string::npos;
  Log::StopCapture();
  EXPECT_EQ(errors, 1);
  EXPECT_PRED2(Near, At(667, 375), (Color{1, 0, 1, 1})); // marked on screen, not silently dropped
}

TEST_F(RenderFixture, ScreenshotsAndCameraImagesHaveTheirSizes) {
  Sprite(scene(), "Red", {0, 0});
  Screen::SetSize(750, 1334);
  Frames(1);
  EXPECT_PRED2(Near, At(375, 667), kRed);
  auto shot = dir_ / "shot.png";
  ASSERT_TRUE(renderer->CaptureScreen(shot.string()));
  EXPECT_EQ(PngSize(shot), std::make_pair(750, 1334));
  auto view = dir_ / "view.png";
  ASSERT_TRUE(camera->RenderToFile(view.string(), 200, 100));
  EXPECT_EQ(PngSize(view), std::make_pair(200, 100));
  EXPECT_FALSE(camera->RenderToFile((dir_ / "no/such/dir.png").string(), 10, 10));
  Screen::SetSize(1334, 750);
}

TEST_F(RenderFixture, AnimatorFollowsItsParametersAndClips) {
  GameObject* o = scene().CreateObject("Player");
  auto* sr = o->AddComponent<SpriteRenderer>();
  auto* anim = o->AddComponent<Animator>();
  anim->states = {
      {"Idle", {{"Art/Red"}, {"Art/Green"}}, 10, true},
      {"Run", {{"Art/Blue"}}, 10, true},
      {"Jump", {{"Art/White"}, {"Art/Red"}}, 10, false},
      {"Land", {{"Art/Green"}}, 10, true}};
  anim->transitions = {
      {"Idle", "Run", {{"speed", AnimatorConditionMode::Greater, 0.1f}}},
      {"Run", "Idle", {{"speed", AnimatorConditionMode::Less, 0.1f}}},
      {"Any", "Jump", {{"grounded", AnimatorConditionMode::IsFalse, 0}}},
      {"Jump", "Land", {}}};
  anim->SetBool("grounded", true);
  rt->Run(1, 0.05f);
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_EQ(sr->sprite.path, "Art/Red");
  rt->Run(2, 0.05f); // 10 fps: the second frame after 0.1 s
  EXPECT_EQ(sr->sprite.path, "Art/Green");
  anim->SetFloat("speed", 2);
  rt->Run(1, 0.05f);
  EXPECT_EQ(anim->currentState(), "Run");
  EXPECT_EQ(sr->sprite.path, "Art/Blue");
  anim->SetBool("grounded", false); // from any state
  rt->Run(1, 0.05f);
  EXPECT_EQ(anim->currentState(), "Jump");
  EXPECT_EQ(sr->sprite.path, "Art/White");
  anim->SetBool("grounded", true);
  rt->Run(4, 0.05f); // plays through once, then the transition without conditions fires
  EXPECT_EQ(anim->currentState(), "Land");
  EXPECT_EQ(sr->sprite.path, "Art/Green");
}

TEST_F(RenderFixture, ParticlesBurstFallAndExpire) {
  GameObject* o = scene().CreateObject("Puff");
  o->SetPosition({0, 2});
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->Clear(); // the burst it played on enable
  ps->duration = 0.3f;
  ps->burstCount = 30;
  ps->lifetime = 0.5f;
  ps->startSpeed = 0;
  ps->gravity = 10;
  ps->startSize = 1;
  ps->startColor = ps->endColor = {0, 1, 0, 1};
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 30);
  rt->Run(3, 0.1f); // fell 0.5 × 10 × t² ≈ 0.45..0.6 units below y = 2
  EXPECT_PRED2(Near, At(667, 375 + static_cast<int>(1.45f * 75)), kGreen);
  EXPECT_PRED2(Near, At(667, 375 + static_cast<int>(2.3f * 75)), kBlack);
  rt->Run(3, 0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());

  ps->looping = true;
  ps->duration = 0.2f;
  ps->burstCount = 5;
  ps->Play();
  rt->Run(2, 0.1f);
  EXPECT_EQ(ps->particleCount(), 10); // a burst per cycle
  ps->Stop();
  rt->Run(10, 0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderFixture, HugeArtIsRefusedBeforeItIsRasterised) {
  Svg("Huge", 20000, 20000, R"(<rect width="20000" height="20000" fill="#FF0000"/>)");
  platform::Log::StartCapture();
  int w = 0, h = 0;
  EXPECT_FALSE(renderer->NativeSize("Art/Huge", w, h));
  EXPECT_TRUE(renderer->NativeSize("Art/Red", w, h));
  bool said = false;
  for (const std::string& line : platform::Log::Captured())
    said |= line.find("20000 x 20000 px, more than art may be") != std::string::npos;
  EXPECT_TRUE(said);
}

TEST_F(RenderFixture, ArtBakedAheadDrawsTheSamePictureAsArtBakedWhenDrawn) {
  // Fractional sizes, mirrored, turned, off screen and moving: what the bake-ahead pass must
  // find the same sizes and looks for.
  Sprite(scene(), "RedLeftBlueRight", {-3, 1})->gameObject()->SetLocalScale({1.37f, 0.83f, 1});
  Sprite(scene(), "RedTopBlueBottom", {2.3f, -1.1f})->flipX = true;
  Sprite(scene(), "Green", {0.4f, 2})->gameObject()->SetEulerAngles({0, 0, 30});
  Sprite(scene(), "Blue", {40, 0});
  SpriteRenderer* moving = Sprite(scene(), "White", {-1, -2});
  moving->gameObject()->SetLocalScale({0.71f, 0.71f, 1});
  auto picture = [&] {
    moving->gameObject()->SetPosition({-1, -2});
    Frames(1);
    for (float x = -1; x < 1; x += 0.137f) {
      moving->gameObject()->SetPosition({x, -2});
      Frames(1);
    }
    return renderer->ReadScreen(0, 0, Screen::width(), Screen::height());
  };
  std::optional<Picture> ahead = picture(); // the first frame bakes everything ahead
  // A new screen size starts the textures afresh; back at this size they are baked as drawn.
  Screen::SetSize(640, 360);
  Frames(1);
  Screen::SetSize(1334, 750);
  std::optional<Picture> asDrawn = picture();
  ASSERT_TRUE(ahead && asDrawn);
  EXPECT_TRUE(ahead->rgb == asDrawn->rgb);
}
