#pragma once
// Private to its folder: only the sources beside it include it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Result.h"

namespace platform {

class GameObject;
class Resources;
struct ValueType;

/// Builds an object tree from the text of a data file (JSON with comments).
/// Any error refuses the whole file: the result holds no objects and names the file and the JSON path.
class DataLoader {
public:
  /// The largest magnitude a number of a data file may have (positions, sizes, speeds…).
  static constexpr double kMaxMagnitude = 1e6;

  explicit DataLoader(Resources& resources) : resources_(resources) {}
  Result<std::unique_ptr<GameObject>> Load(std::string_view fileName, std::string_view text);
  /// Reads a value of a reflected type (a record, a list of records…); the error text or empty.
  std::string LoadRecord(std::string_view fileName, std::string_view text, const ValueType& type, void* out);

private:
  Resources& resources_;
};

} // namespace platform
