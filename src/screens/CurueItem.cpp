/*
 * Sets up one chart bar from a number, a height and a colour; calling it again simply overwrites
 * all three.
 */
#include "screens/CurueItem.h"

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/ui/RectTransform.h"

const platform::TypeInfo& CurueItem::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<CurueItem>("CurueItem", &Component::StaticType())
          .Field<&CurueItem::barImage>("barImage")
          .Field<&CurueItem::indexText>("indexText")
          .Build();
  return info;
}

void CurueItem::Init(int index, float value, platform::Color color) {
  if (auto* t = indexText.Get()) t->SetText(std::to_string(index));
  platform::Image* bar = barImage.Get();
  if (!bar) return;
  // The value becomes the height as it is, so the caller scales it first; CuruePanel multiplies by
  // times.
  if (auto* rect = bar->gameObject()->GetComponent<platform::RectTransform>()) rect->sizeDelta.y = value;
  bar->color = color;
}
