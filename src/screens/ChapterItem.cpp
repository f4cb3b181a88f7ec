/*
 * Draws one chapter tile and passes its click on. UpdateChapterItem asks GameCtrl whether the
 * chapter is open and keeps the answer in isChapterOpen. OnChapterClick trusts that stored answer,
 * so a tile has to be refreshed after progress changes before a click can act on it.
 */
#include "screens/ChapterItem.h"

#include "core/GameCtrl.h"
#include "core/UConst.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ChapterPanel.h"
#include "screens/ClickSound.h"
#include "ui/Localization.h"

const platform::TypeInfo& ChapterItem::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ChapterItem>("ChapterItem", &Component::StaticType())
          .Field<&ChapterItem::chapterId>("chapterId")
          .Field<&ChapterItem::chapterButton>("chapterButton")
          .Field<&ChapterItem::progressText>("progressText")
          .Field<&ChapterItem::chapterNameText>("chapterNameText")
          .Field<&ChapterItem::lockImage>("lockImage")
          .Field<&ChapterItem::logoImage>("logoImage")
          .Op<&ChapterItem::UpdateChapterItem>("UpdateChapterItem")
          .Build();
  return info;
}

void ChapterItem::Start() {
  platform::Button* button = chapterButton.Get();
  if (!button) return;
  // Clearing first drops handlers added earlier, so one click runs OnChapterClick once.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(this, &ChapterItem::OnChapterClick);
}

void ChapterItem::UpdateChapterItem() {
  isChapterOpen = GameCtrl::Instance()->IsChapterOpen(chapterId);
  if (auto* lock = lockImage.Get()) lock->gameObject()->SetActive(!isChapterOpen);
  if (auto* t = progressText.Get()) t->SetText("(111/111)");
  if (auto* t = chapterNameText.Get())
    t->SetText(Localization::Instance()->GetString(UConst::Format(UConst::KEY_CHAPTER_NAME, chapterId)));
}

void ChapterItem::OnChapterClick() {
  ClickSound::Play();
  platform::Log::Info("章节" + std::to_string(chapterId) + "按钮点击");
  // The flag starts out false, so a tile that was never refreshed behaves as locked: the click
  // sounds and is logged, but no level screen opens.
  if (!isChapterOpen) {
    platform::Log::Info("关卡暂未开启");
    return;
  }
  if (auto* chapters = GameCtrl::Instance()->chapterPanel.Get()) chapters->OpenLevelPanel(chapterId);
}
