/*
 * Turns a list of places into child objects that draw one sprite each. CheckConfig reports
 * unusable settings, and Awake builds the children, copying the row's shared drawing settings into
 * every one.
 */
#include "core/SceneryRow.h"

#include <memory>

#include "platform/object/GameObject.h"
#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/SpriteRenderer.h"

const platform::TypeInfo& SceneryRow::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<SceneryRow>("SceneryRow", &Component::StaticType())
          .Field<&SceneryRow::sprites>("sprites")
          .Field<&SceneryRow::pivot>("pivot")
          .Field<&SceneryRow::sortingLayer>("sortingLayer")
          .Field<&SceneryRow::sortingOrder>("sortingOrder")
          .Field<&SceneryRow::places>("places")
          .Check<&SceneryRow::CheckConfig>()
          .Build();
  return info;
}

void SceneryRow::CheckConfig(platform::ConfigCheck& check) const {
  if (sprites.empty()) check.Fail("sprites", "must name at least one sprite");
  // The third number is the scale, and 0 would shrink the piece to nothing. The index in the path
  // points to the faulty place.
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i].z == 0) check.Fail("places/" + std::to_string(i), "must give a scale: [x, y, scale]");
}

void SceneryRow::Awake() {
  // Also guards the remainder below against division by zero.
  if (sprites.empty()) return;
  for (size_t i = 0; i < places.size(); ++i) {
    const platform::Vec3& place = places[i];
    // A row named "Hill" gets children "Hill0", "Hill1" and so on.
    auto piece = std::make_unique<platform::GameObject>(gameObject()->name() + std::to_string(i));
    piece->SetLocalPosition({place.x, place.y, 0});
    piece->SetLocalScale({place.z, place.z, 1});
    auto* sprite = piece->AddComponent<platform::SpriteRenderer>();
    // Sprites repeat in order: 2 sprites over 5 places give 0, 1, 0, 1, 0.
    sprite->sprite = sprites[i % sprites.size()];
    sprite->pivot = pivot;
    sprite->sortingLayer = sortingLayer;
    sprite->sortingOrder = sortingOrder;
    // The row's own activation goes on to its new children.
    gameObject()->AdoptChild(std::move(piece));
  }
}
