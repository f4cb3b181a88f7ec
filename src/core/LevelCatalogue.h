#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"
#include "platform/reflect/TypeInfo.h"

/// The chapters and their levels as the data file lists them (Config/LevelCatalogue).
struct LevelCatalogue {
  static constexpr std::string_view kPath = "Config/LevelCatalogue";
  static constexpr int kChapterCount = 5;

  std::vector<std::vector<std::string>> chapters; ///< per chapter, its level names in level order

  static const platform::StructInfo& Describe();
  /// Reads the record through the runtime's resources; the error names the file and the path.
  static platform::Result<LevelCatalogue> Load();
};
