#pragma once
#include "platform/ui/Button.h"
#include "ui/BasePanelUI.h"

/// Three picture pages shown the first time the player presses Play.
class StoryPanel : public BasePanelUI {
  TF_COMPONENT(StoryPanel)
public:
  using BasePanelUI::Show;

  platform::Ref<platform::GameObject> pageObject1; ///< first page
  platform::Ref<platform::GameObject> pageObject2; ///< second page
  platform::Ref<platform::GameObject> pageObject3; ///< third page
  platform::Ref<platform::Button> leftButton;      ///< previous page
  platform::Ref<platform::Button> rightButton;     ///< next page
  platform::Ref<platform::Button> skipButton;      ///< on to the chapter screen
  int curPage = 1;                                 ///< page shown, 1..3; never reset

  void Init() override;
  void BtnEvent() override;
  void Show() override;
  void ShowPage(int page);

private:
  void OnLeftClick();
  void OnRightClick();
  void OnSkipClick();
};
