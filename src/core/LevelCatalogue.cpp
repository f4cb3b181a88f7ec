/*
 * Loads the level names from the data file and checks their shape before GameCtrl builds its lists
 * from them.
 */
#include "core/LevelCatalogue.h"

#include "platform/data/Resources.h"
#include "platform/runtime/Runtime.h"

const platform::StructInfo& LevelCatalogue::Describe() {
  static const platform::StructInfo info =
      platform::StructBuilder<LevelCatalogue>("LevelCatalogue").Field<&LevelCatalogue::chapters>("chapters").Build();
  return info;
}

platform::Result<LevelCatalogue> LevelCatalogue::Load() {
  using R = platform::Result<LevelCatalogue>;
  const std::string file = std::string(kPath) + ".json";
  R out;
  auto read = platform::Runtime::Current().resources().LoadRecord(kPath, out.value);
  if (!read.ok()) return R::Fail(read.error);
  // GameCtrl indexes chapters 1 to kChapterCount without a bounds check, so a different count must
  // fail here.
  if (out.value.chapters.size() != kChapterCount)
    return R::Fail(
        file + ": /chapters: expected " + std::to_string(kChapterCount) + " chapters, got " +
        std::to_string(out.value.chapters.size()));
  // Positions in the message count from 0, as in the file: an empty third name in chapter 1 is
  // reported at /chapters/0/2.
  for (size_t c = 0; c < out.value.chapters.size(); ++c)
    for (size_t l = 0; l < out.value.chapters[c].size(); ++l)
      if (out.value.chapters[c][l].empty())
        return R::Fail(file + ": /chapters/" + std::to_string(c) + "/" + std::to_string(l) + ": empty level name");
  return out;
}
