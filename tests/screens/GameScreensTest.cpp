/*
 * Plays the in-game screens against a loaded level: pause, result, tip and touch buttons, and what
 * happens to a level's outcome when it is retried or left. Tests tap buttons or call the
 * controller, run frames, and then check which panels show and what state the controller reports.
 * The controller, the panels and the unit outlive a single level, while anything parented to the
 * current level goes with it. Much of what is tested depends on the delay between a level being
 * decided and its result screen appearing.
 */
#include "ScreensFixture.h"
#include "ads/SDKManager.h"
#include "core/GameLevel.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Time.h"
#include "scripting/EventResult.h"
#include "ui/ButtonDown.h"
#include "ui/Localization.h"
#include "unit/Pipe.h"

namespace {

/// A level of chapter 1 loaded from the level screen, the play screen up.
class GameScreens : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // A high maximum leaves the levels used here open. Tests that check progress lower it first,
    // since a win on level 3 could not raise 30.
    ctrl->chapterMaxLevelIDDic[1] = 30;
    Play(1, 3);
  }
  void Play(int chapter, int level) {
    ctrl->LoadLevel(chapter, level, [this] { ctrl->playPanel->Show(); });
    Frames(30); // the loading cover takes the presses until it has faded
    ASSERT_TRUE(ctrl->playPanel->IsShow());
  }
  PausePanel* Pause() {
    Tap(ctrl->playPanel->pauseButton.Get());
    return ctrl->pausePanel.Get();
  }
  /// A deadly trap of the level on screen goes off.
  void Lose() {
    auto* trap = scene().CreateObject("Trap")->AddComponent<EventResult>();
    // Parented to the level so that the trap goes away when the level is replaced.
    trap->gameObject()->SetParent(ctrl->curGameLevel->gameObject());
    trap->Result(false);
  }
  int ParticleSystems() { return static_cast<int>(scene().FindObjectsOfType<platform::ParticleSystem>(true).size()); }
};

TEST_F(GameScreens, PauseResumeReplayAndHome) {
  PausePanel* pause = Pause();
  ASSERT_TRUE(pause->IsShow());
  EXPECT_EQ(ctrl->GameState(), EGameState::GamePause);

  Tap(pause->continueButton.Get());
  EXPECT_FALSE(pause->IsShow());
  EXPECT_EQ(ctrl->GameState(), EGameState::Game);

  // Kept only to compare addresses: a replay must build a new level object, not reset the old one.
  // It is not dereferenced after the reload.
  const GameLevel* before = ctrl->curGameLevel.Get();
  Pause();
  Tap(pause->replayButton.Get());
  Frames(30);
  EXPECT_FALSE(pause->IsShow());
  EXPECT_TRUE(ctrl->playPanel->IsShow());
  EXPECT_EQ(ctrl->GameState(), EGameState::Game);
  EXPECT_NE(ctrl->curGameLevel.Get(), before);
  EXPECT_EQ(ctrl->curLevelId, 3);

  Pause();
  Tap(pause->homeButton.Get());
  EXPECT_FALSE(pause->IsShow());
  EXPECT_FALSE(ctrl->playPanel->IsShow());
  EXPECT_TRUE(ctrl->levelPanel->IsShow());
  EXPECT_EQ(ctrl->levelPanel->chapterId, 1);
  EXPECT_EQ(ctrl->GameState(), EGameState::Menu);
  EXPECT_FALSE(ctrl->curGameLevel);
}

TEST_F(GameScreens, OneSoundButtonSwitchesEffectsAndMusicByTheEffectsState) {
  struct Case {
    // The outcome is the opposite of the effects state, whatever the music was doing: effects on
    // with music off turns both off, and effects off with music on turns both on.
    bool effects, music, expected;
  } cases[] = {{true, true, false}, {true, false, false}, {false, true, true}, {false, false, true}};
  PausePanel* pause = Pause();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.effects) + std::to_string(c.music));
    c.effects ? sound->ResumeSound() : sound->StopSound();
    c.music ? sound->ResumeMusic() : sound->StopMusic();
    // The sound state was changed without going through the panel, so its images are brought in
    // line before the tap.
    pause->UpdateSoundImage();
    Tap(pause->soundButton.Get());
    EXPECT_EQ(sound->SoundOpen(), c.expected);
    EXPECT_EQ(sound->MusicOpen(), c.expected);
    EXPECT_EQ(Visible(pause->soundOnImage.Get()), c.expected);
    EXPECT_EQ(Visible(pause->soundOffImage.Get()), !c.expected);
  }
}

TEST_F(GameScreens, TouchButtonsComeUpWithTheFirstTouchThenHoldingOneWalks) {
  PlayPanel* play = ctrl->playPanel.Get();
  UnitMovement* unit = ctrl->curUnit.Get();
  // The mouse does not bring them up; the desktop steers with the keyboard.
  Tap(play->tipButton.Get());
  Tap(ctrl->tipPanel->closeBtn.Get());
  EXPECT_FALSE(Visible(play->rightButton.Get()));
  EXPECT_FALSE(Visible(play->jumpButton.Get()));
  // The button's rectangle is read while it is still hidden, so the first touch lands where the
  // button is about to appear.
  platform::Vec2 right = play->rightButton->GetComponent<platform::RectTransform>()->GetScreenRect().center();
  input().InjectPointer(1, right, true);
  input().InjectPointer(1, right, false);
  Frames(1);
  EXPECT_TRUE(Visible(play->leftButton.Get()));
  EXPECT_TRUE(Visible(play->rightButton.Get()));
  EXPECT_TRUE(Visible(play->jumpButton.Get()));

  // The first touch only brought the buttons up; this second one is held so that the walk can be
  // seen.
  input().InjectPointer(1, right, true);
  Frames(2);
  EXPECT_GT(unit->AimSpeed(), 0);
  // The finger slides off the button and lifts elsewhere.
  input().InjectPointerMove(1, {667, 375});
  Frames(1);
  EXPECT_EQ(unit->AimSpeed(), 0);
  input().InjectPointer(1, {667, 375}, false);
  Frames(2);
  EXPECT_EQ(unit->AimSpeed(), 0);
}

TEST_F(GameScreens, ResultNextFollowsTheCatalogue) {
  ResultPanel* result = ctrl->resultPanel.Get();
  struct Case {
    int chapter, level;
    bool win, next;
    int nextChapter, nextLevel;
  } cases[] = {
      {1, 3, true, true, 1, 4},
      {1, 30, true, true, 2, 1}, // the last of a chapter: the next chapter's first
      {5, 6, true, false, 0, 0}, // the last of the last chapter
      {1, 3, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.level) + (c.win ? " won" : " lost"));
    // Only the ids are set, with no level loaded for them: the next level is worked out from the
    // catalogue by chapter and level id.
    ctrl->curChapterId = c.chapter;
    ctrl->curLevelId = c.level;
    // Cleared so that a row cannot pass on the next level left behind by the row before it.
    result->nextLevelData.reset();
    result->Show(c.win);
    EXPECT_EQ(Visible(result->nextButton.Get()), c.next);
    EXPECT_EQ(Visible(result->resultWin.Get()), c.win);
    EXPECT_EQ(Visible(result->resultLose.Get()), !c.win);
    EXPECT_EQ(result->gameResultText->text, "");
    // Without a following level there is no nextLevelData to read.
    if (!c.next) continue;
    EXPECT_EQ(result->nextLevelData->chapterId, c.nextChapter);
    EXPECT_EQ(result->nextLevelData->levelId, c.nextLevel);
  }

  // A won level: Next loads the following one and swaps the screens.
  Play(1, 3);
  ctrl->GameOver(true, false);
  ASSERT_TRUE(result->IsShow());
  EXPECT_FALSE(ctrl->playPanel->IsShow());
  Tap(result->nextButton.Get());
  EXPECT_EQ(ctrl->curLevelId, 4);
  EXPECT_TRUE(ctrl->playPanel->IsShow());
  EXPECT_FALSE(result->IsShow());
  EXPECT_EQ(ctrl->playPanel->levelIdText->text, "1-4");
}

TEST_F(GameScreens, TipUnlocksHintAndSkipOnlyAfterTheReward) {
  TipPanel* tip = ctrl->tipPanel.Get();
  // Locked means the ad button and the lock are visible, the skip button is not and the hint text
  // is empty; unlocked is the reverse. The hint must not be empty itself, or the two states would
  // compare equal. It belongs to level 1-3, so the unlocked check works on that level only.
  auto expectLocked = [&](bool locked) {
    EXPECT_EQ(Visible(tip->adsButton.Get()), locked);
    EXPECT_EQ(Visible(tip->lockObj.Get()), locked);
    EXPECT_EQ(Visible(tip->skipButton.Get()), !locked);
    std::string hint = Localization::Instance()->GetString("Level_C1_PushBox_Tip");
    EXPECT_FALSE(hint.empty());
    EXPECT_EQ(tip->tipText->text, locked ? "" : hint);
  };
  Tap(ctrl->playPanel->tipButton.Get());
  ASSERT_TRUE(tip->IsShow());
  expectLocked(true);
  // Unlike the pause screen, the tip screen leaves the game state at Game.
  EXPECT_EQ(ctrl->GameState(), EGameState::Game);

  Tap(tip->adsButton.Get());
  expectLocked(true); // no reward yet: the video was not watched to the end
  Tap(tip->closeBtn.Get());
  EXPECT_FALSE(tip->IsShow());

  // The reward arrives after the screen was closed: the mediation hands over the pending callback.
  SDKManager::RewardVideoCallBack reward = std::move(SDKManager::Instance()->rewardVideoCallBack);
  ASSERT_TRUE(reward);
  reward();
  EXPECT_TRUE(tip->IsShow());
  expectLocked(false);
  Tap(tip->closeBtn.Get());
  // Closing and reopening on the same level must keep what the reward unlocked.
  Tap(ctrl->playPanel->tipButton.Get());
  expectLocked(false);

  // Lowered from 30 so that counting level 3 as won shows up as a new maximum of 4.
  ctrl->chapterMaxLevelIDDic[1] = 3;
  Tap(tip->skipButton.Get());
  EXPECT_FALSE(tip->IsShow());
  EXPECT_TRUE(ctrl->resultPanel->IsShow());
  EXPECT_TRUE(Visible(ctrl->resultPanel->resultWin.Get()));
  EXPECT_EQ(ctrl->GetChapterMaxLevelId(1), 4); // a skip counts as a win

  // The next level is locked again.
  Tap(ctrl->resultPanel->nextButton.Get());
  Frames(30);
  ASSERT_EQ(ctrl->curLevelId, 4);
  Tap(ctrl->playPanel->tipButton.Get());
  expectLocked(true);
}

TEST_F(GameScreens, ALevelLoadedAfterAPipeRideCutShortGivesBackAUnitThatMoves) {
  // The same unit serves level after level, so this pointer stays good across the reload, and
  // whatever the pipe switched off must be switched on again for the next level.
  UnitMovement* unit = ctrl->curUnit.Get();
  platform::GameObject* level = ctrl->curGameLevel->gameObject();
  auto* pipe = scene().CreateObject("Pipe")->AddComponent<Pipe>();
  pipe->gameObject()->SetParent(level);
  pipe->pipeType = PipeType::Bottom;
  pipe->transferTsf = scene().CreateObject("Exit");
  pipe->centerTsf = scene().CreateObject("Center");
  pipe->transferTsf->SetParent(level);
  pipe->centerTsf->SetParent(level);
  // Ten frames leave the ride unfinished, with control still taken away. Going home at this point
  // removes the pipe that would have given it back.
  pipe->DoTransfer();
  Frames(10);
  ASSERT_FALSE(unit->canControl);

  PausePanel* pause = Pause();
  Tap(pause->homeButton.Get());
  Play(1, 2);
  EXPECT_TRUE(unit->canControl);
  EXPECT_EQ(unit->Rig()->bodyType, platform::RigidbodyType2D::Dynamic);
  EXPECT_TRUE(unit->C2D()->enabled());
  float x = unit->gameObject()->position().x;
  // The flags alone are not enough: the unit must really pick up speed and cover ground within six
  // frames.
  unit->Move(1);
  Frames(6);
  EXPECT_GT(unit->Rig()->velocity().x, 7);
  EXPECT_GT(unit->gameObject()->position().x, x + 1);
}

TEST_F(GameScreens, EachLossLeavesNoEffectBehindAndARetryTakesItAway) {
  ctrl->loseEffect = ctrl->curUnit->gameObject()->FindChild("DiedEffect");
  ASSERT_TRUE(ctrl->loseEffect);
  // Counted before the loss, because the scene may already hold particle systems of its own. The
  // later counts are compared with this one, not with zero.
  const int before = ParticleSystems();
  Lose();
  Frames(1);
  EXPECT_GT(ParticleSystems(), before) << "the effect plays";
  Frames(61);
  EXPECT_EQ(ParticleSystems(), before) << "gone two seconds later";

  Play(1, 3);
  Lose();
  Frames(1);
  ctrl->QuickRestart();
  Frames(1);
  EXPECT_EQ(ParticleSystems(), before) << "a retry takes it away with the level";
}

TEST_F(GameScreens, TheGoalAsksForItsWinSoundOverTheBus) {
  Play(1, 3);
  auto playing = [this] {
    int n = 0;
    // Empty channel entries are skipped. Exactly one channel must play the clip, so a sound that
    // started twice would fail as well.
    for (const auto& c : sound->audioChannels) n += c && c->isPlaying() && c->clip.path == "Sound/Success1";
    return n;
  };
  ASSERT_EQ(playing(), 0);
  ctrl->curTarget->TriggerWin();
  EXPECT_EQ(playing(), 1);
}

TEST_F(GameScreens, QuickRestartDuringAnOutcomesDelayCountsItsGameOver) {
  struct Case {
    bool win;
    // The highest level open afterwards: a loss leaves it at 3, while a win on level 3 raises it
    // to 4.
    int maxLevel;
  } cases[] = {{false, 3}, {true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.win ? "win" : "loss");
    // Both counters are set again for each case, since the case before has changed them.
    ctrl->chapterMaxLevelIDDic[1] = 3;
    ctrl->adShowCountDown = 3;
    Play(1, 3);
    const GameLevel* before = ctrl->curGameLevel.Get();
    if (c.win) ctrl->curTarget->TriggerWin();
    else Lose();
    // Five frames land inside the delay: the level is decided and the state is already Menu, but
    // the result screen has not come up.
    Frames(5);
    ASSERT_EQ(ctrl->GameState(), EGameState::Menu);
    ctrl->QuickRestart();
    Frames(1);
    // Restarting early must not lose the game over, so the countdown goes from 3 to 2.
    EXPECT_EQ(ctrl->adShowCountDown, 2) << "the game over was counted";
    EXPECT_EQ(ctrl->GetChapterMaxLevelId(1), c.maxLevel);
    EXPECT_NE(ctrl->curGameLevel.Get(), before);
    EXPECT_EQ(ctrl->GameState(), EGameState::Game);
    EXPECT_TRUE(ctrl->playPanel->IsShow());
    EXPECT_FALSE(ctrl->resultPanel->IsShow());
    EXPECT_FALSE(ctrl->loadingPanel->IsShow()) << "no loading cover on a retry";
    // Long enough for the old delay to run out. A leftover outcome would open the result screen or
    // take the countdown down to 1.
    Frames(100);
    EXPECT_FALSE(ctrl->resultPanel->IsShow()) << "the old level's outcome is gone with it";
    EXPECT_EQ(ctrl->adShowCountDown, 2);
  }
}

TEST_F(GameScreens, TheTipScreenStopsTheLevelsClockAndADecidedLevelKeepsItsResult) {
  TipPanel* tip = ctrl->tipPanel.Get();
  Tap(ctrl->playPanel->tipButton.Get());
  ASSERT_TRUE(tip->IsShow());
  double t = platform::Time::time();
  Frames(30);
  // Compared exactly, because the clock must not move at all during these frames.
  EXPECT_EQ(platform::Time::time(), t) << "game time stands still behind the tip screen";
  ctrl->curUnit->Move(1);
  EXPECT_EQ(ctrl->curUnit->AimSpeed(), 0) << "and the unit with it";
  Tap(tip->closeBtn.Get());
  Frames(1);
  EXPECT_GT(platform::Time::time(), t);

  // A video asked for, then the level lost before its reward came: the reward unlocks the hint
  // without opening the tip screen over the loss.
  Tap(ctrl->playPanel->tipButton.Get());
  Tap(tip->adsButton.Get());
  Tap(tip->closeBtn.Get());
  // The loss comes after the video was asked for but before its reward, so the callback runs while
  // the level is already decided.
  Lose();
  SDKManager::RewardVideoCallBack reward = std::move(SDKManager::Instance()->rewardVideoCallBack);
  ASSERT_TRUE(reward);
  reward();
  EXPECT_TRUE(tip->isGetTip);
  EXPECT_FALSE(tip->IsShow());

  // Opened in the delay all the same: the hint shows, the skip does not, and a skip that comes
  // anyway cannot turn the loss into a win.
  tip->Show();
  EXPECT_FALSE(Visible(tip->skipButton.Get()));
  // Closed again so that the pending loss can run through to its result screen.
  tip->Hide();
  Frames(100);
  ASSERT_TRUE(ctrl->resultPanel->IsShow());
  // A late win for a level already lost: the result, the screen and the stored progress must all
  // stay as the loss left them.
  ctrl->GameOver(true, true);
  EXPECT_FALSE(ctrl->gameResult);
  EXPECT_TRUE(Visible(ctrl->resultPanel->resultLose.Get()));
  EXPECT_EQ(ctrl->GetChapterMaxLevelId(1), 30);
}

} // namespace
