/*
 * Tests three extras around the menus: the promotion carousel, an item that opens a title's page,
 * and a bar chart. Each test builds its component on bare objects in the fixture's scene and sets
 * its fields by hand, then drives it by direct calls, or by frames and a key for the chart.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "platform/host/HostBridge.h"
#include "screens/AdsPanel.h"
#include "screens/CuruePanel.h"
#include "screens/TovuGameItem.h"

namespace {

class Extras : public ScreensFixture {};

TEST_F(Extras, CarouselWithOneEntryStaysOnItAndIgnoresAnIndexPastTheEnd) {
  auto* ads = scene().CreateObject("AdsPanel")->AddComponent<AdsPanel>();
  ads->data = {AdsPanelData(ETipType::QUN, EGameType::None, "null", "https://qun.tovu.example/join", "QQ")};
  // With a single entry, the next and the previous one are both entry 0.
  ads->MoveNext();
  EXPECT_EQ(ads->curIndex, 0);
  ads->MovePrevious();
  EXPECT_EQ(ads->curIndex, 0);
  ads->curIndex = 0;
  // Index 1 is one past the only entry, so the call must leave curIndex alone.
  ads->UpdateBackground(1);
  EXPECT_EQ(ads->curIndex, 0);
  EXPECT_EQ(ads->data[0].imagePath, "UI/Art/AdsImage/QQ");
}

TEST_F(Extras, StoreAppItemOnGooglePlayOpensTheMarketPage) {
  // A frame has to pass before Main::Instance() is used.
  Frames(1);
  Main* main = Main::Instance();
  main->channelType = EChannelType::GooglePlay;
  auto* item = scene().CreateObject("Item")->AddComponent<TovuGameItem>();
  // Marked as a KB item on purpose: on the Google Play channel the androidUrl must still win over
  // the KB address.
  item->isKb = true;
  TovuGameData title;
  title.androidUrl = "https://play.tovu.example/puzzlepaws";
  title.android_KB_URL = "https://hykb.tovu.example/puzzlepaws";
  item->Init(title);
  item->OnClick();
  ASSERT_FALSE(platform::HostBridge::Get().openedUrls().empty());
  EXPECT_EQ(platform::HostBridge::Get().openedUrls().back(), "https://play.tovu.example/puzzlepaws");
}

TEST_F(Extras, BarChartBuildsAHundredBarsAndUChangesNothingWhenTheCountsDiffer) {
  platform::GameObject* panel = scene().CreateObject("Chart");
  platform::GameObject* grid = scene().CreateObject("Grid");
  grid->SetParent(panel);
  platform::GameObject* bar = scene().CreateObject("Bar");
  bar->SetParent(panel);
  bar->AddComponent<platform::RectTransform>();
  auto* image = bar->AddComponent<platform::Image>();
  auto* item = bar->AddComponent<CurueItem>();
  item->barImage = image;
  auto* chart = panel->AddComponent<CuruePanel>();
  chart->grid = grid->AddComponent<platform::GridLayoutGroup>();
  // The bar is a template. The chart fills itemList with its own bars and switches the template
  // off. All the fields are set before the first frame, as the bars are there right after it.
  chart->itemObj = bar;
  chart->times = 2;
  Frames(1);
  ASSERT_EQ(chart->itemList.size(), 100u);
  EXPECT_FALSE(bar->activeSelf());
  float height = chart->itemList[99]->barImage->rectTransform()->sizeDelta.y;
  // A bar's height is times · (index + an offset from 1 to 9), so the last bar lies between 200
  // and 216.
  EXPECT_GE(height, 2 * (99 + 1));
  EXPECT_LE(height, 2 * (99 + 9));
  auto heights = [&] {
    std::vector<float> out;
    for (const auto& b : chart->itemList) out.push_back(b->barImage->rectTransform()->sizeDelta.y);
    return out;
  };
  // One bar fewer than the values makes the counts differ. Pressing U must then leave all the
  // remaining heights alone, not update the first 99.
  chart->itemList.pop_back(); // 99 bars for 100 values
  const std::vector<float> before = heights();
  platform::Runtime::Current().GetService<platform::Input>()->InjectKey("U", true);
  Frames(1);
  EXPECT_EQ(heights(), before);
}

} // namespace
