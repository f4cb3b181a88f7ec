/*
 * Once started, walks the catalogue held by Main and makes up to count items for its own object,
 * leaving out the title that is running.
 */
#include "screens/MoreGamesRow.h"

#include "core/Main.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/TovuGameItem.h"
#include "ui/UIManager.h"

const platform::TypeInfo& MoreGamesRow::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<MoreGamesRow>("MoreGamesRow", &Component::StaticType())
          .Field<&MoreGamesRow::count>("count")
          .Field<&MoreGamesRow::isKb>("isKb")
          .Build();
  return info;
}

void MoreGamesRow::Start() {
  Main* main = Main::Instance();
  int made = 0;
  for (const TovuGameData& title : main->tovuGameDataList) {
    if (made >= count) return;
    if (title.gameType == main->gameType) continue;
    TovuGameItem* item = UIManager::Instance()->GetGameItem<TovuGameItem>(gameObject());
    if (!item) return;
    item->isKb = isKb;
    item->Init(title);
    // Only made items are counted, so the skipped title uses up no place: with count 3 and the
    // running title second, entries 1, 3 and 4 appear.
    ++made;
  }
}
