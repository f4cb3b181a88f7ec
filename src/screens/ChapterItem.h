#pragma once
#include "platform/object/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// One chapter tile of the chapter screen: open or locked.
class ChapterItem : public platform::Component {
  TF_COMPONENT(ChapterItem)
public:
  int chapterId = 1;                             ///< chapter number, from 1
  platform::Ref<platform::Button> chapterButton; ///< the tile's button
  platform::Ref<platform::Text> progressText;    ///< progress label
  platform::Ref<platform::Text> chapterNameText; ///< chapter title
  platform::Ref<platform::Image> lockImage;      ///< shown while the chapter is closed
  platform::Ref<platform::Image> logoImage;      ///< chapter artwork; never changed by code
  bool isChapterOpen = false;                    ///< openness as of the last refresh

  void Start() override;
  void UpdateChapterItem();

private:
  void OnChapterClick();
};
