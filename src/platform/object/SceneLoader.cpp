#include "platform/object/SceneLoader.h"

#include "platform/object/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace platform {

Result<bool> SceneLoader::LoadScene(std::string_view name) {
  Runtime& rt = runtime_;
  auto tmpl = rt.resources().LoadTemplate("Scenes/" + std::string(name));
  if (!tmpl.ok()) return Result<bool>::Fail(tmpl.error);
  rt.NotifySceneUnload();
  rt.scene().Clear();
  rt.scene().SetName(std::string(name));
  // A scene file's root groups its objects; they become the scene's roots.
  const GameObject& root = *tmpl.value;
  for (int i = 0; i < root.childCount(); ++i) rt.scene().Instantiate(*root.GetChild(i));
  return {true, {}};
}

std::shared_ptr<SceneLoad> SceneLoader::LoadSceneAsync(std::string_view name) {
  pending_ = std::make_shared<SceneLoad>();
  pending_->name = std::string(name);
  prepared_ = false;
  return pending_;
}

void SceneLoader::Update() {
  if (!pending_) return;
  auto load = pending_;
  if (!prepared_) {
    // Parsing happens a frame after the request so the caller's screen keeps drawing.
    auto tmpl = runtime_.resources().LoadTemplate("Scenes/" + load->name);
    prepared_ = true;
    if (!tmpl.ok()) {
      load->error = tmpl.error;
      load->isDone = true;
      pending_.reset();
      return;
    }
    load->progress = 0.9f;
    return;
  }
  if (!load->allowSceneActivation) return;
  pending_.reset();
  auto result = LoadScene(load->name);
  load->error = result.error;
  load->progress = 1;
  load->isDone = true;
}

} // namespace platform
