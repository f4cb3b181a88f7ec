/*
 * Draws a chart of random values that climb from left to right in list order. Start makes the
 * values and one bar for each under the grid; Update makes new values when U is pressed and hands
 * them to the same bars by position, so itemList and valueList must match in order and length.
 */
#include "screens/CuruePanel.h"

#include <random>

#include "core/UtilItems.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& CuruePanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<CuruePanel>("CuruePanel", &Component::StaticType())
          .Field<&CuruePanel::times>("times")
          .Field<&CuruePanel::barColor>("barColor")
          .Field<&CuruePanel::grid>("grid")
          .Field<&CuruePanel::itemObj>("itemObj")
          .Build();
  return info;
}

void CuruePanel::FillValues(int lo, int hi) {
  static std::mt19937 random{std::random_device{}()};
  valueList.clear();
  // With lo 1 and hi 9, the first value lies in 1 to 9 and the last, k = 99, in 100 to 108.
  for (int k = 0; k < kBars; ++k)
    valueList.push_back(static_cast<float>(k + std::uniform_int_distribution<int>(lo, hi)(random)));
}

void CuruePanel::Start() {
  FillValues(1, 9);
  platform::GameObject* original = itemObj.Get();
  platform::GridLayoutGroup* holder = grid.Get();
  if (!original || !holder) return;
  if (original->activeSelf()) original->SetActive(false);
  for (int k = 0; k < kBars; ++k) {
    CurueItem* bar = UtilItems::CreateItem<CurueItem>(*original, holder->gameObject());
    if (!bar) continue;
    bar->Init(k + 1, times * valueList[static_cast<size_t>(k)], barColor);
    itemList.emplace_back(bar);
  }
}

void CuruePanel::Update() {
  if (!platform::Input::GetKeyDown("U")) return;
  FillValues(0, 1);
  // A bar that could not be created is absent from itemList, which would shift the later ones;
  // unequal lengths therefore skip the redraw.
  if (itemList.size() != valueList.size()) return;
  for (size_t k = 0; k < itemList.size(); ++k)
    if (CurueItem* bar = itemList[k].Get()) bar->Init(static_cast<int>(k) + 1, times * valueList[k], barColor);
}
