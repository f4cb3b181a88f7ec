#pragma once
#include <memory>

#include "core/Singleton.h"
#include "platform/host/FcmConfig.h"
#include "platform/reflect/ValueType.h"
#include "store/HYKBFcmConfig.h"

namespace platform {
class FcmSdk;
}

/// Configures and starts the HYKB store's anti-addiction service for minors and answers its
/// four reports: toasts for the youth mode, or closing the game when play is refused.
class HYKBFcm : public Singleton<HYKBFcm> {
  TF_COMPONENT(HYKBFcm)
public:
  bool OpenFcm = true;                             ///< the service is used
  std::shared_ptr<platform::HostList> holidayList; ///< host list of holidays; null until built
  std::shared_ptr<platform::HostList> workDayList; ///< host list of extra working days; null until built
  platform::FcmSdk* fcmSDKObject = nullptr;        ///< the service, once started
  platform::ResourcePath config{"Config/HYKBFcm"}; ///< play times, night block, password, contact, dates

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitDayList();
  /// Starts the service on the host's UI thread (bound in scene data).
  void CallFcm();
  void InitSDK();
  /// The service's report, on the frame thread.
  void onFcm(int code, const std::string& msg);

private:
  HYKBFcmConfig config_;
};
