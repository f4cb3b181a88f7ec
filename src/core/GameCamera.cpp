/*
 * Fits the orthographic camera to the screen's aspect ratio and turns the screen edges into world
 * points. Start sets the size first, because the edge points depend on the stored width and height
 * and on the camera's size.
 */
#include "core/GameCamera.h"

#include <cstdio>

#include "platform/log/Log.h"
#include "platform/render/Screen.h"

const platform::TypeInfo& GameCamera::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<GameCamera>("GameCamera", &Component::StaticType())
          .Field<&GameCamera::lightCamera>("lightCamera")
          .Field<&GameCamera::curCamera>("curCamera")
          .Field<&GameCamera::sizeMin>("sizeMin")
          .Field<&GameCamera::sizeMax>("sizeMax")
          .Field<&GameCamera::rateMin>("rateMin")
          .Field<&GameCamera::rateMax>("rateMax")
          .Op<&GameCamera::SetCameraSize>("SetCameraSize")
          .Op<&GameCamera::SetLeftRightPos>("SetLeftRightPos")
          .Build();
  return info;
}

void GameCamera::Start() {
  SetCameraSize();
  SetLeftRightPos();
}

void GameCamera::SetCameraSize() {
  width = static_cast<float>(platform::Screen::width());
  height = static_cast<float>(platform::Screen::height());
  rate = width / height;
  char line[64];
  std::snprintf(line, sizeof line, "%g  rate", static_cast<double>(rate));
  platform::Log::Error(line);
  platform::Camera* cam = curCamera.Get();
  if (!cam) return;
  // Between the limits the size falls linearly as the screen widens: with the default fields a
  // rate of 1.389 is halfway, giving about 9 - 0.5 * 4 = 7. The division is reached only when
  // rateMin <= rate < rateMax, so its divisor is above zero.
  if (rate >= rateMax) cam->orthographicSize = sizeMin;
  else if (rate < rateMin) cam->orthographicSize = sizeMax;
  else cam->orthographicSize = sizeMax - (rate - rateMin) / (rateMax - rateMin) * (sizeMax - sizeMin);
}

platform::Vec3 GameCamera::ScreenToWorld(float x, float y) const {
  platform::Camera* cam = curCamera.Get();
  return cam ? cam->ScreenToWorldPoint({x, y, 10}) : platform::Vec3{};
}

void GameCamera::SetLeftRightPos() {
  leftCenterPos = ScreenToWorld(0, height / 2);
  rightCenterPos = ScreenToWorld(width, height / 2);
  topCenterPos = ScreenToWorld(width / 2, height);
  bottomCenterPos = ScreenToWorld(width / 2, 0);
}

// The left and right borders are converted again on each call and so follow a moving camera; the
// top and bottom ones return what SetLeftRightPos stored last.
float GameCamera::BorderLeftX() {
  leftCenterPos = ScreenToWorld(0, height / 2);
  return leftCenterPos.x;
}

float GameCamera::BorderRightX() {
  rightCenterPos = ScreenToWorld(width, height / 2);
  return rightCenterPos.x;
}
