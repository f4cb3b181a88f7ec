#pragma once
#include <string>

#include "platform/object/Component.h"

/// A logo screen: after `logoDurTime` seconds it loads the next scene in place of this one.
class LogoPanel : public platform::Component {
  TF_COMPONENT(LogoPanel)
public:
  float logoDurTime = 2; ///< seconds the logo shows
  std::string NextScene; ///< the scene loaded afterwards ("Main")

  void Start() override;

private:
  platform::Routine LoadNextScene();
};
