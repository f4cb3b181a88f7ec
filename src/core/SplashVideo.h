#pragma once
#include <string>

#include "platform/object/Component.h"

/// The first scene of a build: plays the splash clip full-screen, then loads the main scene
/// when the clip ends or a touch skips it.
class SplashVideo : public platform::Component {
  TF_COMPONENT(SplashVideo)
public:
  std::string videoUrl;  ///< the clip to play ("Video/TrickfallLogo")
  std::string mainScene; ///< the scene loaded afterwards ("Main")

  void Start() override;

private:
  void OnVideoEnd();
  platform::Routine LoadMainScene();

  bool loading_ = false;
};
