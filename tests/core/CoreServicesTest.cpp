/*
 * Checks the event bus, the singleton lookup, the Util helpers and the start-up of Main under
 * different platforms, channels and languages. The bus tests share Counter, whose totals show
 * which handlers ran and how often. The Main tests go through MainConfig: a derived fixture fills
 * in its members, Configure hands them to the runtime options, and MakeMain then builds the
 * component against that runtime. The last tests need a scene, for a camera snapshot and for UI
 * images.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/EGameState.h"
#include "core/EventManager.h"
#include "core/Main.h"
#include "core/Util.h"
#include "platform/RuntimeFixture.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

using TovuEvent::Event;
using TovuEvent::EventHandler;
using TovuEvent::EventManager;

namespace {

class CoreServices : public RuntimeFixture {};

// OnEvent adds 1 and Other adds 100, so a call to the wrong method shows up in the total at once.
struct Counter {
  int hits = 0;
  std::vector<EGameState> states;
  void OnEvent(platform::Object*, const Event& e) {
    ++hits;
    // Events may be pushed without arguments, so the pointer is tested first. When there are
    // arguments, the first must hold an EGameState, or any_cast throws.
    if (e.eventArgs.args) states.push_back(std::any_cast<EGameState>(e.eventArgs.args->at(0)));
  }
  void Other(platform::Object*, const Event&) { hits += 100; }
};

TEST_F(CoreServices, BusRunsDuplicatesAndRemovesHandlersBuiltAnew) {
  EventManager* bus = EventManager::Instance();
  EXPECT_EQ(bus->gameObject()->name(), "Singleton of TovuEvent.EventManager");
  EXPECT_EQ(EventManager::Instance(), bus);
  Counter c;
  // Nothing is registered for this event yet, and the push must still return normally.
  bus->PushEvent("event_game_state_change", nullptr, nullptr);
  bus->Register("t", EventHandler::Of(&c, &Counter::OnEvent));
  bus->Register("t", EventHandler::Of(&c, &Counter::OnEvent));
  std::vector<std::any> args{EGameState::Game};
  bus->PushEvent("t", nullptr, &args);
  EXPECT_EQ(c.hits, 2);
  EXPECT_EQ(c.states, (std::vector<EGameState>{EGameState::Game, EGameState::Game}));
  // Handlers are matched by object and method together. Removing Other, which was never
  // registered, leaves both OnEvent entries in place; removing OnEvent then takes out one of the
  // two. The next push therefore raises hits from 2 to 3, not to 4 or 2.
  bus->UnRegister("t", EventHandler::Of(&c, &Counter::Other));
  bus->UnRegister("t", EventHandler::Of(&c, &Counter::OnEvent));
  bus->PushEvent("t", nullptr, &args);
  EXPECT_EQ(c.hits, 3);
  // The second removal takes the last duplicate, so the following push adds nothing.
  bus->UnRegister("t", EventHandler::Of(&c, &Counter::OnEvent));
  bus->PushEvent("t", nullptr, &args);
  EXPECT_EQ(c.hits, 3);
  EXPECT_EQ(bus->m_dicHandlerDic.count("t"), 1u) << "the key stays with an empty chain";
}

TEST_F(CoreServices, HandlerRegisteredDuringDispatchWaitsForTheNextPush) {
  EventManager* bus = EventManager::Instance();
  struct Adder {
    EventManager* bus;
    Counter* counter;
    void OnEvent(platform::Object*, const Event&) { bus->Register("t", EventHandler::Of(counter, &Counter::OnEvent)); }
  };
  Counter c;
  Adder adder{bus, &c};
  bus->Register("t", EventHandler::Of(&adder, &Adder::OnEvent));
  // This push runs Adder, which registers the counter while the dispatch is under way, and hits
  // stays 0. The second push reaches that counter once; the copy Adder registers during it has to
  // wait again, so hits is 1 and not 2.
  bus->PushEvent("t", nullptr, nullptr);
  EXPECT_EQ(c.hits, 0);
  bus->PushEvent("t", nullptr, nullptr);
  EXPECT_EQ(c.hits, 1);
}

TEST_F(CoreServices, SingletonReturnsThePlacedInstance) {
  platform::GameObject* o = scene().CreateObject("Root");
  // The component is placed before the first Instance() call, which must find it instead of
  // creating another.
  Main* placed = o->AddComponent<Main>();
  EXPECT_EQ(Main::Instance(), placed);
}

TEST_F(CoreServices, UtilTable) {
  EXPECT_EQ(Util::NumFormatting(5), "05");
  EXPECT_EQ(Util::NumFormatting(123), "123");
  EXPECT_EQ(Util::GetStringByTime(3725), "01:02:05");
  // Hours do not wrap into days: 90000 / 3600 is 25.
  EXPECT_EQ(Util::GetStringByTime(90000), "25:00:00");
  EXPECT_TRUE(Util::DateTimeLimit(2000, 1, 1));
  EXPECT_FALSE(Util::DateTimeLimit(9999, 1, 1));
  // One day is 86400000 ms, and a fraction of exactly half goes to the even neighbour: 0.5 ms
  // becomes 0, while 1.5 ms becomes 2.
  EXPECT_EQ(Util::DateTime2Mesc({1970, 1, 2, 0, 0, 0, 0.5}), 86400000);
  EXPECT_EQ(Util::DateTime2Mesc({1970, 1, 2, 0, 0, 0, 1.5}), 86400002);
  EXPECT_EQ(Util::ConventString2IntBySplitSign("1,22,-3", ','), (std::vector<int>{1, 22, -3}));
  // Keys and values are trimmed, text from a second '=' on is dropped, an entry without '=' is
  // skipped, and a later duplicate key replaces the earlier value.
  auto map = Util::String2Map({" a = 1 ", "b=2=3", "no sign", "a=4"});
  EXPECT_EQ(map, (std::map<std::string, std::string>{{"a", "4"}, {"b", "2"}}));
  EXPECT_FLOAT_EQ(Util::Vector3ListDistance({{3, 4, 0}}, {0, 0, 0}), 5);
  EXPECT_FLOAT_EQ(Util::Vector3ListDistance({}, {1, 1, 0}), 0);
  EXPECT_TRUE(Util::IsInLayerMask(8, {1u << 8}));
  // The layer number wraps at 32, so 40 tests the same bit as 8.
  EXPECT_TRUE(Util::IsInLayerMask(40, {1u << 8}));
  EXPECT_FALSE(Util::IsInLayerMask(9, {1u << 8}));
  std::vector<int> arr{4, 5};
  EXPECT_TRUE(Util::IsIntExistArray(5, &arr));
  EXPECT_FALSE(Util::IsIntExistArray(5, nullptr));
  EXPECT_FALSE(Util::ConventStringList2IntList(nullptr).has_value());
}

TEST_F(CoreServices, Md5OfFilesAndLaunchDates) {
  auto empty = dir_ / "empty.bin";
  std::ofstream(empty).close();
  EXPECT_EQ(Util::GetMD5HashFromFile(empty.string()), "d41d8cd98f00b204e9800998ecf8427e");
  auto abc = dir_ / "abc.txt";
  std::ofstream(abc) << "abc";
  EXPECT_EQ(Util::GetMD5HashFromFile(abc.string()), "900150983cd24fb0d6963f7d28e17f72");
  platform::Log::StartCapture();
  EXPECT_EQ(Util::GetMD5HashFromFile((dir_ / "missing").string()), "");
  EXPECT_FALSE(platform::Log::Captured().empty());
  platform::Log::StopCapture();
  // The first call of each pair records the visit, so the same question asked again answers false.
  EXPECT_TRUE(Util::IsTodayFirstEnterGame());
  EXPECT_FALSE(Util::IsTodayFirstEnterGame());
  EXPECT_TRUE(Util::IsFirstEnterGame());
  EXPECT_FALSE(Util::IsFirstEnterGame());
}

/// Main on a chosen platform, channel and language, configured from the build file.
class MainConfig : public RuntimeFixture {
protected:
  // Derived fixtures set the members first and call this afterwards, since it copies their values
  // into the options.
  void Configure(platform::RuntimeOptions& o) override {
    o.platform = platform_;
    o.channel = channel_;
    o.language = language_;
  }
  Main* MakeMain() {
    // The lambda reads androidAnswer_ when the host method is called, so a test has to set the
    // answer before MakeMain(). The method is defined before Main exists, ready for its start-up.
    rt->host().DefineStatic("com.tovu.trickfall.App", "GetChannel", [this](const auto&) { return androidAnswer_; });
    // The config path is set on a template outside the scene, so the instance already has it when
    // its first frame runs.
    platform::GameObject tmpl("Main");
    tmpl.AddComponent<Main>()->buildConfig.path = "Config/Build";
    Main* m = scene().Instantiate(tmpl)->GetComponent<Main>();
    Frames(1);
    return m;
  }
  std::string platform_ = "desktop", channel_, language_ = "English", androidAnswer_;
};

TEST_F(MainConfig, DesktopBuildKeepsConfiguredChannel) {
  Main* m = MakeMain();
  EXPECT_EQ(m->channelType, EChannelType::None);
  EXPECT_EQ(m->showVersion, "v1.0.0_N");
  EXPECT_EQ(m->tovuGameDataList.size(), 9u);
  EXPECT_EQ(m->tovuGameDataList[1].name, "Puzzle Paws");
  // The draw is random, so twenty tries make it likely that a wrongly included own title would
  // turn up.
  for (int i = 0; i < 20; ++i) EXPECT_NE(m->GetRandomTovuGameData()->gameType, EGameType::Trickfall);
}

class AppleMain : public MainConfig {
  void Configure(platform::RuntimeOptions& o) override {
    channel_ = "AppleStore";
    language_ = "zh-CN";
    MainConfig::Configure(o);
  }
};
TEST_F(AppleMain, AppleStoreBuildListsTwelveTitlesInChinese) {
  Main* m = MakeMain();
  EXPECT_EQ(m->showVersion, "v1.0.0_A");
  EXPECT_EQ(m->tovuGameDataList.size(), 12u);
  EXPECT_EQ(m->tovuGameDataList[0].name, "陷阱跌落");
}

class AndroidMain : public MainConfig {
  void Configure(platform::RuntimeOptions& o) override {
    platform_ = "android";
    MainConfig::Configure(o);
  }
};
TEST_F(AndroidMain, AndroidChannelComesFromTheHostAndPicksTheStoreLink) {
  androidAnswer_ = "HYKB";
  Main* m = MakeMain();
  EXPECT_EQ(m->channelType, EChannelType::HYKB);
  EXPECT_EQ(m->showVersion, "v1.0.0_4");
  // The channel is overwritten after start-up, so the link chosen below depends on this value and
  // not on the host's answer.
  m->channelType = EChannelType::WDJ;
  m->OpenGameOnMarket(m->GetTovuGameData(EGameType::PuzzlePaws), false);
  ASSERT_FALSE(rt->host().openedUrls().empty());
  EXPECT_EQ(rt->host().openedUrls().back(), "https://taptap.tovu.example/app/puzzlepaws");
}

TEST_F(AndroidMain, UnknownAndroidChannelIsNone) {
  androidAnswer_ = "Somewhere";
  // An unrecognised answer on Android gives the suffix 7, unlike the N of the desktop build.
  EXPECT_EQ(MakeMain()->showVersion, "v1.0.0_7");
}

} // namespace

namespace {

TEST_F(CoreServices, CameraSnapshotIsHalfTheScreenAndSavesAsPng) {
  EXPECT_FALSE(Util::GetCamViewTex(nullptr).has_value());
  auto* cam = scene().CreateObject("Cam")->AddComponent<platform::Camera>();
  cam->gameObject()->SetPosition({0, 0, -10});
  cam->backgroundColor = {1, 0, 0, 1};
  auto shot = Util::GetCamViewTex(cam);
  ASSERT_TRUE(shot.has_value());
  // The snapshot halves a 1334 x 750 screen, giving 667 x 375.
  EXPECT_EQ(shot->width, 667);
  EXPECT_EQ(shot->height, 375);
  // Nothing else was put in the scene, so the first pixel shows the camera's red background.
  EXPECT_EQ(shot->rgb[0], 255);
  EXPECT_EQ(shot->rgb[1], 0);
  auto png = dir_ / "shot.png";
  Util::SaveTexToPng(&*shot, png.string());
  std::ifstream in(png, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  // A PNG file starts with a non-text byte followed by the letters PNG, hence the comparison from
  // the second byte.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  // A null texture must be accepted without a crash.
  Util::SaveTexToPng(nullptr, png.string());
}

TEST_F(CoreServices, GreyReachesInactiveDescendantsOnlyWithChildren) {
  platform::GameObject* root = scene().CreateObject("Panel");
  auto* own = root->AddComponent<platform::Image>();
  platform::GameObject* child = scene().CreateObject("Icon");
  child->SetParent(root);
  child->SetActive(false);
  auto* inner = child->AddComponent<platform::Image>();
  Util::SetGrey(root, true);
  EXPECT_EQ(own->material, platform::UiMaterial::Grey);
  // SetGrey changes the object's own image and leaves the child's alone.
  EXPECT_EQ(inner->material, platform::UiMaterial::Normal);
  Util::SetGreyWithChildren(root, true);
  EXPECT_EQ(inner->material, platform::UiMaterial::Grey);
  Util::SetGreyWithChildren(root, false);
  EXPECT_EQ(own->material, platform::UiMaterial::Normal);
}

} // namespace
