/*
 * Maps resource paths to files under one root and loads them as text, records or object templates.
 * Every load goes through LoadText and so through Resolve, which keeps the path inside the root.
 * LoadTemplate shares two maps between calls: finished templates, which it owns, and paths still
 * being built.
 */
#include "platform/data/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/DataLoader.h"
#include "platform/data/ResourcePathCheck.h"
#include "platform/object/GameObject.h"

namespace platform {

namespace fs = std::filesystem;

Resources::Resources(std::string dataDir, const TypeRegistry& types, const Layers& layers)
    : dataDir_(std::move(dataDir)), types_(types), layers_(layers) {}

// Defined here because destroying the cached objects needs the complete GameObject, which the
// header only declares.
Resources::~Resources() = default;

Result<std::string> Resources::Resolve(std::string_view path, std::string_view extension) const {
  if (std::string why = ResourcePathCheck::Problem(path); !why.empty())
    return Result<std::string>::Fail("resource \"" + std::string(path) + "\": " + why);
  fs::path full = fs::path(dataDir_) / (std::string(path) + std::string(extension));
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(full, ec);
  fs::path root = fs::weakly_canonical(dataDir_, ec);
  // Both sides have their links resolved, so a link leading out shows as well: root /d and file
  // /e/x give "../e/x", refused below.
  auto rel = canonical.lexically_relative(root);
  if (ec || rel.empty() || *rel.begin() == "..")
    return Result<std::string>::Fail("resource \"" + std::string(path) + "\": leaves the data folder");
  if (!fs::is_regular_file(canonical, ec))
    return Result<std::string>::Fail(
        "resource \"" + std::string(path) + std::string(extension) + "\": no such file in " + dataDir_);
  return {canonical.string(), {}};
}

Result<std::string> Resources::LoadText(std::string_view path, std::string_view extension) {
  Result<std::string> file = Resolve(path, extension);
  if (!file.ok()) return file;
  std::ifstream in(file.value, std::ios::binary);
  if (!in) return Result<std::string>::Fail(file.value + ": cannot be read");
  std::stringstream text;
  // An empty file is not an error: the result is ok with empty text.
  text << in.rdbuf();
  return {text.str(), {}};
}

Result<const GameObject*> Resources::LoadTemplate(std::string_view path) {
  if (auto it = templates_.find(path); it != templates_.end()) return {it->second.get(), {}};
  // Reached when building a template asks for the same path again; without this check the calls
  // would recurse without end.
  if (loading_.count(path)) return Result<const GameObject*>::Fail(std::string(path) + ".json: includes itself");
  Result<std::string> text = LoadText(path, ".json");
  if (!text.ok()) return Result<const GameObject*>::Fail(text.error);
  std::string key(path);
  loading_[key] = key;
  auto built = DataLoader(*this).Load(key + ".json", text.value);
  // Erased before the result is checked, so a failed path can be tried again; failures are not
  // cached.
  loading_.erase(key);
  if (!built.ok()) return Result<const GameObject*>::Fail(built.error);
  // Taken before the move; the object itself stays put, so the pointer holds until the cache entry
  // is destroyed.
  const GameObject* tmpl = built.value.get();
  templates_[key] = std::move(built.value);
  return {tmpl, {}};
}

Result<bool> Resources::LoadRecord(std::string_view path, const ValueType& type, void* out) {
  Result<std::string> text = LoadText(path, ".json");
  if (!text.ok()) return Result<bool>::Fail(text.error);
  std::string error = DataLoader(*this).LoadRecord(std::string(path) + ".json", text.value, type, out);
  if (!error.empty()) return Result<bool>::Fail(error);
  return {true, {}};
}

// Destroys the templates, so pointers returned by LoadTemplate must not be used afterwards.
void Resources::Clear() { templates_.clear(); }

} // namespace platform
