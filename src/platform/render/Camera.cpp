/*
 * Keeps a shared list of enabled cameras and converts points between world, viewport and screen
 * space. Enabling appends a camera to the list and disabling removes it. The screen conversions go
 * through the viewport ones, which put the camera object's position at (0.5, 0.5). Drawing into a
 * file or picture is handed to the Renderer and fails with a logged error when none is found.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {
std::vector<Camera*> gCameras;
} // namespace

const TypeInfo& Camera::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Camera>("Camera", &Component::StaticType())
          .Field<&Camera::orthographicSize>("orthographicSize")
          .Field<&Camera::backgroundColor>("backgroundColor")
          .Field<&Camera::isMain>("isMain")
          .Field<&Camera::cullingMask>("cullingMask")
          .Field<&Camera::depth>("depth")
          .Build();
  return info;
}

Camera* Camera::main() {
  // Among several cameras marked main the earliest enabled wins; `depth` plays no part.
  for (Camera* c : gCameras)
    if (c->isMain) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return gCameras; }

void Camera::OnEnable() { gCameras.push_back(this); }

void Camera::OnDisable() { std::erase(gCameras, this); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 c = gameObject()->position();
  // With the camera at x = 2 and a view 10 wide, world x = 7 gives 5 / 10 + 0.5 = 1, the right
  // edge.
  return {(world.x - c.x) / viewWidth() + 0.5f, (world.y - c.y) / viewHeight() + 0.5f, world.z - c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Vec3 c = gameObject()->position();
  // Undoes WorldToViewportPoint, so both must change together: viewport x = 1 gives 2 + 0.5 * 10 =
  // 7 again.
  return {c.x + (viewport.x - 0.5f) * viewWidth(), c.y + (viewport.y - 0.5f) * viewHeight(), c.z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * Screen::width(), v.y * Screen::height(), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({screen.x / Screen::width(), screen.y / Screen::height(), screen.z});
}

bool Camera::RenderToFile(const std::string& pngFile, int width, int height) const {
  Renderer* r = Renderer::Find();
  if (!r) {
    Log::Error("camera image \"" + pngFile + "\": no renderer");
    return false;
  }
  return r->RenderCameraToFile(*this, pngFile, width, height);
}

std::optional<Picture> Camera::RenderToImage(int width, int height) const {
  Renderer* r = Renderer::Find();
  if (!r) {
    Log::Error("camera image: no renderer");
    return std::nullopt;
  }
  return r->RenderCameraToImage(*this, width, height);
}

} // namespace platform
