/*
 * Walks the menu by simulated finger taps and checks which screen shows, what the buttons log and
 * how locks and pages appear. The tests take their panels from ctrl, and a tap presses and
 * releases at an element's centre over two frames, so the screen holding it has to be showing
 * first. Log lines gather until Lines() hands them over and clears them; tests call it before a
 * tap to drop older output.
 */
#include "ScreensFixture.h"

namespace {

class MenuScreens : public ScreensFixture {};

TEST_F(MenuScreens, PlayOpensTheStoryOnceThenTheChapters) {
  StartPanel* start = ctrl->startPanel.Get();
  StoryPanel* story = ctrl->storyPanel.Get();
  ChapterPanel* chapters = ctrl->chapterPanel.Get();
  ASSERT_TRUE(start->IsShow());
  EXPECT_EQ(start->playButtonText->text, "Play");

  Lines();
  Tap(start->playButton.Get());
  EXPECT_TRUE(Has(Lines(), "play button click"));
  EXPECT_TRUE(story->IsShow());
  EXPECT_FALSE(start->IsShow());
  EXPECT_FALSE(chapters->IsShow());
  // Stored at once: quitting during the story does not bring it back.
  EXPECT_EQ(settings().GetInt("ShowStory"), 1);

  // One flag for each page object and arrow: {false, true, false, true, true} is the middle page
  // with both arrows. The skip button stays on all three pages.
  struct Page {
    bool one, two, three, left, right;
  };
  auto expectPage = [&](Page p) {
    EXPECT_EQ(Visible(story->pageObject1.Get()), p.one);
    EXPECT_EQ(Visible(story->pageObject2.Get()), p.two);
    EXPECT_EQ(Visible(story->pageObject3.Get()), p.three);
    EXPECT_EQ(Visible(story->leftButton.Get()), p.left);
    EXPECT_EQ(Visible(story->rightButton.Get()), p.right);
    EXPECT_TRUE(Visible(story->skipButton.Get()));
  };
  expectPage({true, false, false, false, true});
  Tap(story->rightButton.Get());
  expectPage({false, true, false, true, true});
  Tap(story->rightButton.Get());
  expectPage({false, false, true, true, false});
  Tap(story->leftButton.Get());
  expectPage({false, true, false, true, true});

  Tap(story->skipButton.Get());
  EXPECT_TRUE(chapters->IsShow());
  EXPECT_FALSE(story->IsShow());

  Tap(chapters->backBtn.Get());
  EXPECT_TRUE(start->IsShow());
  EXPECT_FALSE(chapters->IsShow());
  // ShowStory is 1 by now, so the same button goes straight to the chapters.
  Tap(start->playButton.Get());
  EXPECT_TRUE(chapters->IsShow());
  EXPECT_FALSE(story->IsShow());
}

TEST_F(MenuScreens, AboutAndSettingsOnlyClick) {
  StartPanel* start = ctrl->startPanel.Get();
  Lines();
  Tap(start->adoutButton.Get());
  Tap(start->settingButton.Get());
  // Fetched once for both checks: a second Lines() would come back without the messages the first
  // one cleared.
  auto lines = Lines();
  EXPECT_TRUE(Has(lines, "about button click"));
  EXPECT_TRUE(Has(lines, "setting button click"));
  EXPECT_TRUE(start->IsShow());
  EXPECT_FALSE(ctrl->storyPanel->IsShow());
  EXPECT_FALSE(ctrl->chapterPanel->IsShow());
}

TEST_F(MenuScreens, ClosedChapterAndLockedLevelRefuse) {
  settings().SetInt("ShowStory", 1);
  ChapterPanel* chapters = ctrl->chapterPanel.Get();
  LevelPanel* levels = ctrl->levelPanel.Get();
  Tap(ctrl->startPanel->playButton.Get());
  ASSERT_TRUE(chapters->IsShow());
  ChapterItem* second = chapters->chapterItems[1].Get();
  EXPECT_TRUE(Visible(second->lockImage.Get()));
  EXPECT_FALSE(Visible(chapters->chapterItems[0]->lockImage.Get()));
  EXPECT_EQ(chapters->chapterItems[0]->chapterNameText->text, "Green Meadow");

  Lines();
  // A closed chapter still takes the click: it logs the press for chapter 2, then that the level
  // is not open yet, and the screen stays.
  Tap(second->chapterButton.Get());
  auto lines = Lines();
  EXPECT_TRUE(Has(lines, "章节2按钮点击"));
  EXPECT_TRUE(Has(lines, "关卡暂未开启"));
  EXPECT_TRUE(chapters->IsShow());
  EXPECT_FALSE(levels->IsShow());

  Tap(chapters->chapterItems[0]->chapterButton.Get());
  ASSERT_TRUE(levels->IsShow());
  EXPECT_FALSE(chapters->IsShow());
  LevelItem* locked = levels->levelItems[1].Get();
  EXPECT_FALSE(locked->isOpen);
  Lines();
  // A locked level logs its click too, but loads nothing, so curGameLevel stays empty.
  Tap(locked->button.Get());
  EXPECT_TRUE(Has(Lines(), "关卡按钮点击"));
  EXPECT_TRUE(levels->IsShow());
  EXPECT_FALSE(ctrl->playPanel->IsShow());
  EXPECT_FALSE(ctrl->curGameLevel);

  // A chapter opened since the last visit shows open at the next Show.
  ctrl->chapterIsOpenDic[2] = true;
  // The dictionary is keyed by chapter number, so key 2 is the item at index 1. That item's
  // pointer is used again after hiding, so it has to survive it.
  Tap(levels->backButton.Get());
  EXPECT_TRUE(chapters->IsShow());
  EXPECT_FALSE(Visible(second->lockImage.Get()));
}

TEST_F(MenuScreens, LevelGridPagesTenAtATimeUpToTheStoredMaximum) {
  LevelPanel* levels = ctrl->levelPanel.Get();
  // The first two numbers are set up, the rest is expected. A maximum of 11 opens page (11 - 1) /
  // 10 + 1 = 2; 31 would give 4 by the same sum, but there are three pages, so it stays at 3.
  struct Case {
    int chapter, maxLevel, page, pageCount;
    bool prev, next;
  } cases[] = {
      {1, 1, 1, 3, false, true},                              // never played
      {1, 10, 1, 3, false, true},                             // level 10 is still on page 1
      {1, 11, 2, 3, true, true},  {1, 31, 3, 3, true, false}, // finished: opens on the last level's page
      {4, 1, 1, 1, false, false},                             // six levels, one page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " max " + std::to_string(c.maxLevel));
    // Has to be stored before Show, which picks the opening page from it.
    ctrl->chapterMaxLevelIDDic[c.chapter] = c.maxLevel;
    levels->Show(c.chapter);
    EXPECT_EQ(levels->page, c.page);
    EXPECT_EQ(levels->pageCount, c.pageCount);
    EXPECT_EQ(Visible(levels->lastPageButton.Get()), c.prev);
    EXPECT_EQ(Visible(levels->nextPageButton.Get()), c.next);
    int total = static_cast<int>(ctrl->GetChapterLevelBDList(c.chapter)->size());
    ASSERT_EQ(levels->levelItems.size(), 10u);
    for (int i = 0; i < 10; ++i) {
      LevelItem* item = levels->levelItems[static_cast<size_t>(i)].Get();
      // Slot 0 of page 2 is level (2 - 1) * 10 + 0 + 1 = 11. In chapter 4, slot 6 would be level 7
      // of six, so it must be hidden and its other fields are skipped.
      int level = (c.page - 1) * 10 + i + 1;
      SCOPED_TRACE("level " + std::to_string(level));
      ASSERT_EQ(Visible(item), level <= total);
      if (level > total) continue;
      EXPECT_EQ(item->levelId, level);
      // With a maximum of 11, level 10 is open and marked as passed, 11 is open without the mark,
      // and 12 is locked with no number.
      EXPECT_EQ(item->isOpen, level <= c.maxLevel);
      EXPECT_EQ(item->levelText->text, level <= c.maxLevel ? std::to_string(level) : "");
      EXPECT_EQ(Visible(item->passMarkObj.Get()), level < c.maxLevel);
      EXPECT_EQ(Visible(item->lockObj.Get()), level > c.maxLevel);
    }
    levels->Hide();
  }
  // The page buttons move through the chapter and the same ten buttons are reused.
  ctrl->chapterMaxLevelIDDic[1] = 1;
  levels->Show(1);
  // Taken before paging: the same item stands for level 1 on page 1 and level 21 on page 3.
  LevelItem* first = levels->levelItems[0].Get();
  Tap(levels->nextPageButton.Get());
  Tap(levels->nextPageButton.Get());
  EXPECT_EQ(levels->page, 3);
  EXPECT_EQ(first->levelId, 21);
  EXPECT_FALSE(first->isOpen);
  EXPECT_FALSE(Visible(levels->nextPageButton.Get()));
  Tap(levels->lastPageButton.Get());
  EXPECT_EQ(levels->page, 2);
  EXPECT_EQ(levels->gridTsf->gameObject()->childCount(), 10);
}

TEST_F(MenuScreens, AnOpenLevelLoadsAndSwapsTheLevelScreenForThePlayScreen) {
  LevelPanel* levels = ctrl->levelPanel.Get();
  ctrl->chapterMaxLevelIDDic[1] = 3;
  levels->Show(1);
  Tap(levels->levelItems[2]->button.Get());
  EXPECT_TRUE(ctrl->playPanel->IsShow());
  EXPECT_FALSE(levels->IsShow());
  EXPECT_EQ(ctrl->curLevelId, 3);
  EXPECT_EQ(ctrl->playPanel->levelIdText->text, "1-3");
  EXPECT_EQ(ctrl->GameState(), EGameState::Game);
  // The cover is up at once and gone 0.5 s + 0.3 s later.
  EXPECT_TRUE(ctrl->loadingPanel->IsShow());
  Frames(30);
  EXPECT_FALSE(ctrl->loadingPanel->IsShow());
}

} // namespace
