#pragma once
#include <optional>

#include "core/LevelData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BasePanelUI.h"

/// The end of a level: a win or a loss picture, home, replay and (after a win) next.
class ResultPanel : public BasePanelUI {
  TF_COMPONENT(ResultPanel)
public:
  using BasePanelUI::Show;

  platform::Ref<platform::Text> gameResultText; ///< left empty: the pictures tell the result
  platform::Ref<platform::Image> resultWin;     ///< shown after a win
  platform::Ref<platform::Image> resultLose;    ///< shown after a loss
  platform::Ref<platform::Button> homeButton;   ///< back to the start screen
  platform::Ref<platform::Button> replayButton; ///< the same level again
  platform::Ref<platform::Button> nextButton;   ///< the next level
  std::optional<LevelData> nextLevelData;       ///< what Next loads; set by a win

  void Init() override;
  void BtnEvent() override;
  void Show(bool result);

private:
  void OnHomeClick();
  void OnReplayClick();
  void OnNextClick();
};
