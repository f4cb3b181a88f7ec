#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/EGameState.h"
#include "core/LevelData.h"
#include "core/Singleton.h"
#include "platform/math/Vec3.h"
#include "platform/reflect/ValueType.h"

class BasePanelUI;
class StartPanel;
class ChapterPanel;
class LevelPanel;
class PlayPanel;
class PausePanel;
class PlayControls;
class ResultPanel;
class TipPanel;
class LoadingPanel;
class StoryPanel;
class Target;
class UnitMovement;
class GameLevel;
namespace platform {
class FollowCamera;
class Collider2D;
} // namespace platform

/// The spine of the game: state, level catalogue, chapter progress, and the one loaded level.
class GameCtrl : public Singleton<GameCtrl> {
  TF_COMPONENT(GameCtrl)
public:
  using LoadLevelCallBack = std::function<void()>;

  platform::Vec3 cameraDefautPos{0, 0, -10};      ///< where the cameras go when a level is set up
  platform::Ref<platform::GameObject> loseEffect; ///< template spawned when a level is lost
  int adShowCountDown = 3;                        ///< game overs left before the next interstitial
  std::map<int, bool> chapterIsOpenDic;           ///< chapter → open
  std::map<int, int> chapterMaxLevelIDDic;        ///< chapter → highest unlocked level id
  std::vector<LevelData> chapter1LevelBDList, chapter2LevelBDList, chapter3LevelBDList, chapter4LevelBDList,
      chapter5LevelBDList;              ///< the catalogue, one list per chapter
  int tempLevelId = 0;                  ///< running id while the catalogue is built
  platform::Ref<StartPanel> startPanel; ///< the screens
  platform::Ref<ChapterPanel> chapterPanel;
  platform::Ref<LevelPanel> levelPanel;
  platform::Ref<PlayPanel> playPanel;
  platform::Ref<PausePanel> pausePanel;
  platform::Ref<ResultPanel> resultPanel;
  platform::Ref<TipPanel> tipPanel;
  platform::Ref<LoadingPanel> loadingPanel;
  platform::Ref<StoryPanel> storyPanel;
  platform::Ref<platform::FollowCamera> followCamera;   ///< follows the player unit
  platform::Ref<platform::FollowCamera> followConfiner; ///< holds the confining shape
  int curChapterId = 0;                                 ///< chapter of the level set up last
  int curLevelId = 0;                                   ///< level id of the level set up last
  EGameState gameState = EGameState::None;              ///< read through GameState()
  platform::Ref<Target> curTarget;                      ///< the one goal
  platform::Ref<UnitMovement> curUnit;                  ///< the one player unit
  platform::Ref<GameLevel> curGameLevel;                ///< root of the loaded level
  std::optional<LevelData> curLevelData;                ///< entry found by the last LoadLevel
  bool gameResult = false;                              ///< result of the last GameOver
  bool levelOver = false;                               ///< the loaded level's GameOver has run
  std::optional<bool> levelOutcome;                     ///< the loaded level's result, once decided

  void Start() override { Init(); }

  EGameState GameState() const { return gameState; }
  bool IsChapterOpen(int chapter) const;
  int GetChapterMaxLevelId(int chapter) const;
  /// The chapter's list, or null outside 1–5.
  const std::vector<LevelData>* GetChapterLevelBDList(int chapter) const;
  std::optional<LevelData> GetLevelData(int chapter, int level) const;
  /// The play screen as level scripting may use it; null without one.
  PlayControls* PlayScreen() const;

  void Init();
  void StartGame();
  void InitLevelBaseData();
  void ClearLevelBaseData();
  void CreateLevelData(int chatperId, int levelId, const std::string& lName);
  void InitChapterIsOpen();
  void InitChapterMaxLevelId();
  void InitPlayerLevelData();
  void UpdateChapterMaxLevelId(int chapter, int level);
  void OpenChapter(int chapter);
  void ChangeGameState(EGameState _gs);
  void LoadLevel(int chapter, int level, LoadLevelCallBack cb);
  void ReleaseCurLevel();
  void ResetCurLevel();
  void GameOver(bool result, bool isSkip);
  /// A goal reached or an outcome event: input stops (state Menu) and the result is fixed.
  void DecideOutcome(bool result);
  /// True once the loaded level is won, lost or skipped: nothing can change that any more.
  bool LevelDecided() const { return curGameLevel && levelOutcome.has_value(); }
  /// The current level again at once, from play, pause, the result screen or an outcome's
  /// delay; an outcome still waiting for its GameOver gets it first, as a game over it is.
  void QuickRestart();
  /// The result screen of the last game over is up and the player has not acted on it yet.
  bool ResultUntouched() const;
  void SetGameCamera();
  void ChangeBoundingShapCollider(platform::Collider2D* c2d);

private:
  std::vector<LevelData>* ChapterList(int chapter);
  /// The resource "Level/" + name with a GameLevel at its root; null (and an error) otherwise.
  const platform::GameObject* LevelTemplate(const std::string& levelName);
  /// The "coming soon" notice of a level that cannot be played yet.
  void ShowComingSoon();
  /// The panels play itself can open (any of them may be missing).
  std::array<BasePanelUI*, 3> PlayPanels() const;
};
