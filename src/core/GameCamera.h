#pragma once
#include "core/Singleton.h"
#include "platform/math/Vec3.h"
#include "platform/render/Camera.h"

/// The main orthographic camera fitted to the screen, and the world points of the screen edges.
class GameCamera : public Singleton<GameCamera> {
  TF_COMPONENT(GameCamera)
public:
  platform::Ref<platform::Camera> lightCamera; ///< a second camera of the scene; unused
  platform::Ref<platform::Camera> curCamera;   ///< the main camera
  float width = 0;                             ///< screen width in pixels, taken at start
  float height = 0;                            ///< screen height in pixels, taken at start
  float rate = 0;                              ///< width / height
  float sizeMin = 5;                           ///< orthographic size for wide screens
  float sizeMax = 9;                           ///< orthographic size for narrow screens
  float rateMin = 1;                           ///< aspect at and below which sizeMax is used
  float rateMax = 1.778f;                      ///< aspect at and above which sizeMin is used
  platform::Vec3 leftCenterPos;                ///< middle of the left screen edge, in the world
  platform::Vec3 rightCenterPos;               ///< middle of the right screen edge
  platform::Vec3 topCenterPos;                 ///< middle of the top screen edge
  platform::Vec3 bottomCenterPos;              ///< middle of the bottom screen edge

  void Start() override;
  void SetCameraSize();
  void SetLeftRightPos();
  float BorderLeftX();
  float BorderRightX();
  float BorderTopY() const { return topCenterPos.y; }
  float BorderBottomY() const { return bottomCenterPos.y; }

private:
  platform::Vec3 ScreenToWorld(float x, float y) const;
};
