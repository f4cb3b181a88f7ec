/*
 * Walks the data folders and loads each JSON file as a template through the runtime's resources,
 * so a failing file is reported with its own error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameTypes.h"
#include "platform/RuntimeFixture.h"
#include "platform/data/Resources.h"
#include "platform/reflect/TypeRegistry.h"

namespace {

namespace fs = std::filesystem;

class DataFiles : public RuntimeFixture {};

// Every object tree the game ships loads, its values passing each type's own check.
TEST_F(DataFiles, EveryLevelTemplateSceneAndPanelLoads) {
  // Types are registered first, because templates name their components by type.
  GameTypes::Register(rt->types());
  const fs::path data(TRICKFALL_DATA_DIR);
  int files = 0;
  for (const char* folder : {"Level", "Prefabs", "Scenes", "UI"}) {
    for (const auto& e : fs::recursive_directory_iterator(data / folder)) {
      if (e.path().extension() != ".json") continue;
      // Templates are addressed relative to the data root and without extension, as in
      // "Level/Level_C1_Guide1".
      std::string path = fs::relative(e.path(), data).replace_extension().generic_string();
      auto loaded = rt->resources().LoadTemplate(path);
      EXPECT_TRUE(loaded.ok()) << loaded.error;
      ++files;
    }
  }
  // Guards against a pass that checked next to nothing.
  EXPECT_GT(files, 50);
}

} // namespace
