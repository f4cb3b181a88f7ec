/*
 * Runs the game from the menu through a level to its result. Init reads the catalogue and the
 * saved chapter progress, then shows the start screen. LoadLevel swaps the loaded level for
 * another and places the single goal and player unit, which outlive the levels, inside it. An
 * ending passes through GameOver, which saves progress, switches the panels and paces the ads;
 * DecideOutcome can fix the result beforehand. The pair levelOutcome and levelOver records how far
 * that ending has gone, and LoadLevel resets both.
 */
#include "core/GameCtrl.h"

#include <any>

#include "ads/SDKManager.h"
#include "core/EventManager.h"
#include "core/GameCamera.h"
#include "core/GameLevel.h"
#include "core/LevelCatalogue.h"
#include "core/Target.h"
#include "core/UConst.h"
#include "platform/camera/FollowCamera.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Canvas.h"
#include "screens/ChapterPanel.h"
#include "screens/LevelPanel.h"
#include "screens/LoadingPanel.h"
#include "screens/PausePanel.h"
#include "screens/PlayPanel.h"
#include "screens/ResultPanel.h"
#include "screens/StartPanel.h"
#include "screens/StoryPanel.h"
#include "screens/TipPanel.h"
#include "ui/Localization.h"
#include "ui/MessageTipUI.h"
#include "ui/UIManager.h"
#include "unit/UnitMovement.h"

using platform::Log;

const platform::TypeInfo& GameCtrl::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<GameCtrl>("GameCtrl", &Component::StaticType())
          .Field<&GameCtrl::cameraDefautPos>("cameraDefautPos")
          .Field<&GameCtrl::loseEffect>("loseEffect")
          .Field<&GameCtrl::adShowCountDown>("adShowCountDown")
          .Field<&GameCtrl::startPanel>("startPanel")
          .Field<&GameCtrl::chapterPanel>("chapterPanel")
          .Field<&GameCtrl::levelPanel>("levelPanel")
          .Field<&GameCtrl::playPanel>("playPanel")
          .Field<&GameCtrl::pausePanel>("pausePanel")
          .Field<&GameCtrl::resultPanel>("resultPanel")
          .Field<&GameCtrl::tipPanel>("tipPanel")
          .Field<&GameCtrl::loadingPanel>("loadingPanel")
          .Field<&GameCtrl::storyPanel>("storyPanel")
          .Field<&GameCtrl::followCamera>("followCamera")
          .Field<&GameCtrl::followConfiner>("followConfiner")
          .Field<&GameCtrl::curTarget>("curTarget")
          .Field<&GameCtrl::curUnit>("curUnit")
          .State<&GameCtrl::gameState>("gameState")
          .State<&GameCtrl::curChapterId>("curChapterId")
          .State<&GameCtrl::curLevelId>("curLevelId")
          .State<&GameCtrl::gameResult>("gameResult")
          .Op<&GameCtrl::ReleaseCurLevel>("ReleaseCurLevel")
          .Op<&GameCtrl::ResetCurLevel>("ResetCurLevel")
          .Op<&GameCtrl::SetGameCamera>("SetGameCamera")
          .Build();
  return info;
}

namespace {
// The loops below run from 1 to this count and use ChapterList's result unchecked, so each of
// these chapters needs its own case there.
constexpr int kChapterCount = LevelCatalogue::kChapterCount;
// A catalogue entry with this name is a placeholder: LoadLevel answers it with the "coming soon"
// notice and never looks for a resource.
constexpr const char* kTemplateLevel = "Level_Template";

platform::Settings& Store() { return platform::Runtime::Current().settings(); }
} // namespace

std::vector<LevelData>* GameCtrl::ChapterList(int chapter) {
  switch (chapter) {
    case 1: return &chapter1LevelBDList;
    case 2: return &chapter2LevelBDList;
    case 3: return &chapter3LevelBDList;
    case 4: return &chapter4LevelBDList;
    case 5: return &chapter5LevelBDList;
    default: return nullptr;
  }
}

const std::vector<LevelData>* GameCtrl::GetChapterLevelBDList(int chapter) const {
  // The cast only lets both accessors share one switch; nothing is modified, and the list goes out
  // as const again.
  return const_cast<GameCtrl*>(this)->ChapterList(chapter);
}

bool GameCtrl::IsChapterOpen(int chapter) const {
  auto it = chapterIsOpenDic.find(chapter);
  return it != chapterIsOpenDic.end() && it->second;
}

int GameCtrl::GetChapterMaxLevelId(int chapter) const {
  auto it = chapterMaxLevelIDDic.find(chapter);
  return it == chapterMaxLevelIDDic.end() ? 0 : it->second;
}

// Searches by levelId and returns a copy, which stays valid when the lists are rebuilt. An empty
// result also serves UpdateChapterMaxLevelId as the sign that a chapter has no further level.
std::optional<LevelData> GameCtrl::GetLevelData(int chapter, int level) const {
  const std::vector<LevelData>* list = GetChapterLevelBDList(chapter);
  if (!list) return std::nullopt;
  for (const LevelData& d : *list)
    if (d.levelId == level) return d;
  return std::nullopt;
}

PlayControls* GameCtrl::PlayScreen() const { return playPanel.Get(); }

void GameCtrl::Init() {
  InitLevelBaseData();
  InitChapterIsOpen();
  InitChapterMaxLevelId();
  StartGame();
}

void GameCtrl::StartGame() {
  ChangeGameState(EGameState::Menu);
  if (StartPanel* p = startPanel.Get()) p->Show();
}

// Clearing first keeps a second call from doubling the entries. If the catalogue fails to load,
// the lists stay empty and LoadLevel finds no level to start.
void GameCtrl::InitLevelBaseData() {
  ClearLevelBaseData();
  auto catalogue = LevelCatalogue::Load();
  if (!catalogue.ok()) {
    Log::UserError(catalogue.error);
    return;
  }
  for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
    // CreateLevelData receives the id by value and then advances this counter, so three names in a
    // chapter become levels 1, 2 and 3.
    tempLevelId = 1;
    for (const std::string& name : catalogue.value.chapters[static_cast<size_t>(chapter - 1)])
      CreateLevelData(chapter, tempLevelId, name);
  }
}

void GameCtrl::ClearLevelBaseData() {
  for (int chapter = 1; chapter <= kChapterCount; ++chapter) ChapterList(chapter)->clear();
}

void GameCtrl::CreateLevelData(int chatperId, int levelId, const std::string& lName) {
  ChapterList(chatperId)->push_back({levelId, chatperId, lName});
  ++tempLevelId;
}

// With nothing stored, chapter 1 defaults to 1 and the others to -1, so only chapter 1 starts
// open.
void GameCtrl::InitChapterIsOpen() {
  chapterIsOpenDic.clear();
  for (int chapter = 1; chapter <= kChapterCount; ++chapter)
    chapterIsOpenDic[chapter] =
        Store().GetInt(UConst::Format(UConst::KEY_IS_CHAPTER_OPEN, chapter), chapter == 1 ? 1 : -1) > 0;
}

void GameCtrl::InitChapterMaxLevelId() {
  chapterMaxLevelIDDic.clear();
  for (int chapter = 1; chapter <= kChapterCount; ++chapter)
    chapterMaxLevelIDDic[chapter] = Store().GetInt(UConst::Format(UConst::KEY_CHAPTER_MAX_LEVEL_ID, chapter), 1);
}

void GameCtrl::InitPlayerLevelData() {
  InitChapterIsOpen();
  InitChapterMaxLevelId();
}

// `level` is the one to unlock, not the one just won. Replaying an earlier level stops at the
// first check, since the stored maximum is already as high. In a chapter of 10 levels, winning the
// last passes 11: it is stored, no such level is found, and the next chapter opens.
void GameCtrl::UpdateChapterMaxLevelId(int chapter, int level) {
  auto it = chapterMaxLevelIDDic.find(chapter);
  if (it == chapterMaxLevelIDDic.end() || it->second >= level) return;
  // Another copy of the game may have got further meanwhile: the store keeps the larger.
  it->second = Store().RaiseInt(UConst::Format(UConst::KEY_CHAPTER_MAX_LEVEL_ID, chapter), level);
  if (!GetLevelData(chapter, level)) OpenChapter(chapter + 1);
}

void GameCtrl::OpenChapter(int chapter) {
  auto it = chapterIsOpenDic.find(chapter);
  // Also ends the chain after the last chapter: OpenChapter(6) finds no entry and stores nothing.
  if (it == chapterIsOpenDic.end()) return;
  Store().RaiseInt(UConst::Format(UConst::KEY_IS_CHAPTER_OPEN, chapter), 1);
  it->second = true;
}

// The event goes out before the field is written, so handlers must take the new state from the
// arguments; GameState() still returns the previous one during the call. Setting the current state
// again sends no event.
void GameCtrl::ChangeGameState(EGameState _gs) {
  if (_gs != gameState) {
    std::vector<std::any> args{_gs};
    TovuEvent::EventManager::Instance()->PushEvent(std::string(UConst::Event_Game_State_Change), nullptr, &args);
  }
  gameState = _gs;
}

// Checks for the GameLevel on the template itself, so LoadLevel can use the component of the
// instance without a null check.
const platform::GameObject* GameCtrl::LevelTemplate(const std::string& levelName) {
  auto tmpl = platform::Runtime::Current().resources().LoadTemplate("Level/" + levelName);
  if (!tmpl.ok()) {
    Log::UserError("level " + levelName + " cannot be loaded: " + tmpl.error);
    return nullptr;
  }
  if (!tmpl.value->GetComponent<GameLevel>()) {
    Log::UserError("level " + levelName + " has no GameLevel at its root");
    return nullptr;
  }
  return tmpl.value;
}

void GameCtrl::ShowComingSoon() {
  if (auto* tip = UIManager::Instance()->GetPanel<MessageTipUI>(std::string(UConst::MessageTipUI_PrefabName)))
    tip->ShowTip(Localization::Instance()->GetString("ComeSoon"), 2);
}

// A level that cannot be played (a placeholder, or a resource missing or broken) answers before
// the level on screen is released: the player stays where they were and is told it is coming.
void GameCtrl::LoadLevel(int chapter, int level, LoadLevelCallBack cb) {
  // This copy is needed: a restart asks for the level already loaded, and ReleaseCurLevel empties
  // curLevelData before it is set again.
  std::optional<LevelData> found = GetLevelData(chapter, level);
  if (!found) {
    Log::Info("关卡数据不存在 chapter :" + std::to_string(chapter) + "  level " + std::to_string(level));
    return;
  }
  const platform::GameObject* tmpl = found->levelName == kTemplateLevel ? nullptr : LevelTemplate(found->levelName);
  if (!tmpl) {
    ShowComingSoon();
    return;
  }
  ReleaseCurLevel();
  curLevelData = found;
  if (LoadingPanel* loading = loadingPanel.Get()) loading->Show();
  Log::Info(" load level name " + curLevelData->levelName);
  platform::GameObject* levelObject = platform::Runtime::Current().scene().Instantiate(*tmpl);
  levelObject->SetLocalPosition({0, 0, 0});
  levelObject->SetActive(true);
  GameLevel* gameLevel = levelObject->GetComponent<GameLevel>();
  curGameLevel = platform::Ref<GameLevel>(gameLevel);
  // The new level starts undecided. Without this reset GameOver would return at once and
  // LevelDecided would report the previous level's result.
  levelOver = false;
  levelOutcome.reset();
  // The goal is reused, not created per level: ReleaseCurLevel switched it off and detached it,
  // and here it is switched on under the new level's targetRoot.
  if (Target* target = curTarget.Get()) {
    target->gameObject()->SetActive(true);
    target->gameObject()->SetParent(gameLevel->targetRoot.Get(), false);
    target->gameObject()->SetLocalPosition({0, 0, 0});
    target->ResetTarget();
  }
  if (UnitMovement* unit = curUnit.Get()) {
    unit->gameObject()->SetActive(true);
    unit->gameObject()->SetLocalScale(platform::Vec3::One());
    unit->gameObject()->SetPosition(gameLevel->GetStartPos());
    // Whatever the last level left the unit in (half a pipe ride, a super state) ends here.
    unit->ResetForLevel();
    unit->canControl = true;
    unit->m_AimSpeed = 0;
    unit->RemoveHandObject();
  }
  curChapterId = chapter;
  curLevelId = level;
  if (TipPanel* tip = tipPanel.Get()) tip->isGetTip = false;
  SetGameCamera();
  // The callback shows what belongs to the new level before the state becomes Game. With an empty
  // callback neither the state nor the loading cover changes, so a caller with nothing to show
  // still has to pass a callable that does nothing.
  if (cb) {
    cb();
    ChangeGameState(EGameState::Game);
    if (LoadingPanel* loading = loadingPanel.Get()) loading->CallHide();
  }
  // Behind the loading cover, so neither the level's first drawn frame nor its end screen
  // rasterises art.
  if (platform::Renderer* renderer = platform::Renderer::Find()) {
    renderer->Prepare([this](platform::Painter& painter) {
      for (BasePanelUI* panel : PlayPanels())
        if (panel) platform::Canvas::BakeArt(*panel->gameObject(), painter);
    });
  }
  // Both ads are requested at each level load, well ahead of the game over that may show one.
  SDKManager::Instance()->LoadInterAd();
  SDKManager::Instance()->LoadRewardVideo();
}

// The unit and the goal are detached before the level is destroyed; the goal hangs under the
// level's targetRoot and must not go with it. Does no harm when no level is loaded, as before the
// first LoadLevel.
void GameCtrl::ReleaseCurLevel() {
  if (UnitMovement* unit = curUnit.Get()) {
    unit->gameObject()->SetActive(false);
    unit->gameObject()->SetParent(nullptr);
  }
  if (Target* target = curTarget.Get()) {
    target->gameObject()->SetActive(false);
    target->gameObject()->SetParent(nullptr);
  }
  curLevelData.reset();
  if (GameLevel* level = curGameLevel.Get()) {
    // Switched off at once so that a level loaded in the same frame never meets it.
    level->gameObject()->SetActive(false);
    platform::Runtime::Current().scene().Destroy(level->gameObject());
    curGameLevel.Reset();
  }
}

// The ids are those of the last level set up and survive ReleaseCurLevel, which clears only
// curLevelData and the level object.
void GameCtrl::ResetCurLevel() {
  LoadLevel(curChapterId, curLevelId, [this] {
    if (PlayPanel* p = playPanel.Get()) p->Show();
  });
}

// Runs after curGameLevel is set, because the level decides whether the follow camera is used.
// That camera takes over the main camera's size, so the view keeps the scale fitted to the screen.
// Without a level, or with one that does not ask for it, the follow camera is switched off.
void GameCtrl::SetGameCamera() {
  GameLevel* level = curGameLevel.Get();
  platform::Camera* main = GameCamera::Instance()->curCamera.Get();
  if (main) main->gameObject()->SetPosition(cameraDefautPos);
  platform::FollowCamera* follow = followCamera.Get();
  bool useFollow = level && level->useFollowCamera;
  if (useFollow && follow) {
    follow->gameObject()->SetPosition(cameraDefautPos);
    if (main) follow->orthographicSize = main->orthographicSize;
    if (platform::FollowCamera* confiner = followConfiner.Get())
      confiner->SetBoundingShape(level->boundingShapCollider2D.Get());
  }
  if (follow) follow->SetEnabled(useFollow);
}

void GameCtrl::DecideOutcome(bool result) {
  // Set before the state change, so handlers of that event already see LevelDecided() as true.
  // levelOver stays false until GameOver runs, which is how QuickRestart recognises a result still
  // waiting.
  levelOutcome = result;
  ChangeGameState(EGameState::Menu);
}

std::array<BasePanelUI*, 3> GameCtrl::PlayPanels() const {
  return {resultPanel.Get(), pausePanel.Get(), tipPanel.Get()};
}

bool GameCtrl::ResultUntouched() const {
  const ResultPanel* result = resultPanel.Get();
  return levelOver && result && result->IsShow();
}

void GameCtrl::QuickRestart() {
  if (!curGameLevel) return;
  // Must come before the reload, which clears levelOutcome: a win still waiting for its GameOver
  // would otherwise unlock nothing. GameOver also opens the result panel, so the panels are hidden
  // after it.
  if (levelOutcome && !levelOver) GameOver(*levelOutcome, false);
  for (BasePanelUI* panel : PlayPanels())
    if (panel && panel->IsShow()) panel->Hide();
  ResetCurLevel();
  // Straight back into play: the loading cover is for arriving in a level, not for a retry.
  if (LoadingPanel* loading = loadingPanel.Get()) loading->HideAtOnce();
}

void GameCtrl::ChangeBoundingShapCollider(platform::Collider2D* c2d) {
  if (platform::FollowCamera* confiner = followConfiner.Get()) confiner->SetBoundingShape(c2d);
}

// A skip from the tip screen counts as a win; nothing here tells them apart. A level on screen
// ends once: whatever comes after its first GameOver (a skip, a late outcome) changes nothing.
void GameCtrl::GameOver(bool result, [[maybe_unused]] bool isSkip) {
  if (curGameLevel && levelOver) return;
  levelOver = true;
  levelOutcome = result;
  gameResult = result;
  // Winning level 4 unlocks level 5. A loss leaves the progress as it is.
  if (result) UpdateChapterMaxLevelId(curChapterId, curLevelId + 1);
  if (ResultPanel* p = resultPanel.Get()) p->Show(result);
  if (PlayPanel* p = playPanel.Get()) p->Hide();
  if (PausePanel* p = pausePanel.Get()) p->Hide();
  SDKManager* ads = SDKManager::Instance();
  // Game overs in levels 1 and 2 show no new ad but still count down. Starting from 3 in later
  // levels, three game overs bring the counter to 0, the fourth asks for an ad and sets it to 5,
  // and five more pass before the next.
  if (curLevelId < 3 || adShowCountDown > 0) {
    --adShowCountDown;
    // One asked for at an earlier game over that came too late for it is shown now.
    if (ads->interOwed) ads->ShowInterAd();
    return;
  }
  ads->ShowInterAd();
  adShowCountDown = 5;
}
