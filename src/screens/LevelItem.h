#pragma once
#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// One numbered level button of the level screen: passed, next to play, or locked.
class LevelItem : public platform::Component {
  TF_COMPONENT(LevelItem)
public:
  int chapterId = 0;                               ///< chapter of the level shown
  int levelId = 0;                                 ///< level number shown, from 1
  platform::Ref<platform::Button> button;          ///< the button
  platform::Ref<platform::Text> levelText;         ///< level number; empty while locked
  platform::Ref<platform::GameObject> lockObj;     ///< shown while locked
  platform::Ref<platform::GameObject> passMarkObj; ///< shown on passed levels
  bool isOpen = false;                             ///< open as of the last Init

  void Start() override;
  /// Shows level `level` of `chapter` as the stored progress has it.
  void Init(int chapter, int level);

private:
  void BtnEvent();
  void OnLevelClick();
};
