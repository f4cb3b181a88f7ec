/*
 * Checks that a SceneryRow turns each of its places into a child object with a sprite, using the
 * Clouds prefab from the game's data. The row is first made without places, then given three, and
 * the copy made from it is inspected. The core types must be registered before the template is
 * loaded.
 */
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/SceneryRow.h"
#include "platform/RuntimeFixture.h"
#include "platform/data/Resources.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class SceneryRows : public RuntimeFixture {};

TEST_F(SceneryRows, EachPlaceBecomesASpriteTakingTheArtInTurn) {
  CoreTypes::Register(rt->types());
  auto clouds = rt->resources().LoadTemplate("Prefabs/Scenery/Clouds");
  ASSERT_TRUE(clouds.ok()) << clouds.error;
  platform::GameObject* row = scene().Instantiate(*clouds.value);
  row->SetPosition({10, 1, 0});
  auto* config = row->GetComponent<SceneryRow>();
  ASSERT_EQ(row->childCount(), 0) << "a row without places draws nothing";
  EXPECT_EQ(config->sortingLayer, "Background");

  config->places = {{-5, 3.2f, 1}, {4, 2.4f, 0.5f}, {14, 3, 2}};
  platform::GameObject* copy = scene().Instantiate(*row);
  ASSERT_EQ(copy->childCount(), 3);
  // There are two pictures for three places, so the third starts over with the first.
  const char* art[] = {"Art/Level/bg_cloud_0", "Art/Level/bg_cloud_1", "Art/Level/bg_cloud_0"};
  for (int i = 0; i < 3; ++i) {
    platform::GameObject* piece = copy->GetChild(i);
    auto* sprite = piece->GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite.path, art[i]);
    EXPECT_EQ(sprite->sortingOrder, 4);
    EXPECT_TRUE(sprite->isActiveAndEnabled());
    // A place's x counts from the row, so -5 lands at 10 - 5 = 5. Its z is a scale and not a
    // depth.
    EXPECT_FLOAT_EQ(piece->position().x, 10 + config->places[static_cast<size_t>(i)].x);
    EXPECT_FLOAT_EQ(piece->lossyScale().y, config->places[static_cast<size_t>(i)].z);
  }
}

} // namespace
