#pragma once
#include "core/Singleton.h"

/// The AdMob holder: nothing routes to AdMob yet, so it only marks the network as present.
class AdmobSDK : public Singleton<AdmobSDK> {
  TF_COMPONENT(AdmobSDK)
};
