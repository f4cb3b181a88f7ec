#include "platform/object/SceneLoader.h"

#include "platform/object/GameObject.h"
#include "platform/reflect/ObjectCopier.h"
#include "platform/runtime/Runtime.h"

namespace platform {

Result<bool> SceneLoader::LoadScene(std::string_view name) {
  Runtime& rt = runtime_;
  auto tmpl = rt.resources().LoadTemplate("Scenes/" + std::string(name));
  if (!tmpl.ok()) return Result<bool>::Fail(tmpl.error);
  rt.NotifySceneUnload();
  rt.scene().Clear();
  rt.scene().SetName(std::string(name));
  // A scene file's root groups its objects; they become the scene's roots. The file is copied
  // whole so that references between its objects point into the copy.
  std::unique_ptr<GameObject> copy = ObjectCopier::Copy(*tmpl.value);
  std::vector<GameObject*> roots;
  while (copy->childCount() > 0) roots.push_back(rt.scene().AdoptRoot(copy->ReleaseChild(copy->GetChild(0))));
  for (GameObject* root : roots) root->AttachToScene(&rt.scene());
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
