/*
 * Shows one level as passed, open or locked and loads it on a click. Init compares the level
 * number with the chapter's maximum from GameCtrl and stores the outcome, which OnLevelClick then
 * uses, so one button can stand for another level after the next Init.
 */
#include "screens/LevelItem.h"

#include <string>

#include "core/GameCtrl.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ClickSound.h"
#include "screens/LevelPanel.h"
#include "screens/PlayPanel.h"

const platform::TypeInfo& LevelItem::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<LevelItem>("LevelItem", &Component::StaticType())
          .Field<&LevelItem::button>("button")
          .Field<&LevelItem::levelText>("levelText")
          .Field<&LevelItem::lockObj>("lockObj")
          .Field<&LevelItem::passMarkObj>("passMarkObj")
          .Build();
  return info;
}

void LevelItem::Start() { BtnEvent(); }

void LevelItem::BtnEvent() {
  // Connected from Start and not from Init, so reusing the button for other levels does not add
  // further handlers.
  if (auto* b = button.Get()) b->onClick.AddListener(this, &LevelItem::OnLevelClick);
}

void LevelItem::Init(int chapter, int level) {
  chapterId = chapter;
  levelId = level;
  if (auto* b = button.Get()) b->gameObject()->SetActive(true);
  int maxLevel = GameCtrl::Instance()->GetChapterMaxLevelId(chapterId);
  isOpen = levelId <= maxLevel;
  if (auto* t = levelText.Get()) t->SetText(isOpen ? std::to_string(levelId) : "");
  // With a maximum of 4, levels 1 to 3 carry the mark, 4 is open without it, and 5 onwards are
  // locked.
  if (passMarkObj) passMarkObj->SetActive(levelId < maxLevel);
  if (lockObj) lockObj->SetActive(!isOpen);
}

void LevelItem::OnLevelClick() {
  ClickSound::Play();
  platform::Log::Info("关卡按钮点击");
  if (!isOpen) return;
  GameCtrl::Instance()->LoadLevel(chapterId, levelId, [] {
    GameCtrl* ctrl = GameCtrl::Instance();
    if (auto* play = ctrl->playPanel.Get()) play->Show();
    if (auto* levels = ctrl->levelPanel.Get()) levels->Hide();
  });
}
