#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Result.h"
#include "platform/reflect/ValueType.h"

namespace platform {

class GameObject;
class TypeRegistry;
class Layers;

/// Resources by path without extension, confined to the data folder.
/// Object templates ("Level/Level_C1_Guide1") are parsed once and cached.
class Resources {
public:
  Resources(std::string dataDir, const TypeRegistry& types, const Layers& layers);
  ~Resources();

  const std::string& dataDir() const { return dataDir_; }
  /// The full file name of `path` + `extension` inside the data folder, or an error when the
  /// path is absolute, climbs out with "..", or names no file.
  Result<std::string> Resolve(std::string_view path, std::string_view extension) const;
  /// The object template stored in `path`.json (a tree outside the scene), or the load error.
  Result<const GameObject*> LoadTemplate(std::string_view path);
  /// Reads a whole text file of the data folder.
  Result<std::string> LoadText(std::string_view path, std::string_view extension);
  /// Reads `path`.json into a value of a reflected type: a record with `Describe()`, a list of them…
  template <class T>
  Result<bool> LoadRecord(std::string_view path, T& out) {
    return LoadRecord(path, ValueTypeOf<T>::Get(), &out);
  }
  Result<bool> LoadRecord(std::string_view path, const ValueType& type, void* out);
  /// Forgets cached templates (they are rebuilt on next load).
  void Clear();

private:
  std::string dataDir_;
  const TypeRegistry& types_;
  const Layers& layers_;
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> loading_; ///< guards against a template that includes itself
  friend class DataLoader;
};

} // namespace platform
