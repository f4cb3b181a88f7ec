/*
 * Feeds play-time settings to the host's anti-addiction service and acts on its reports. Awake
 * loads the record, Start builds the two day lists on Android, and CallFcm posts InitSDK to the UI
 * thread. InitSDK reads what the earlier steps left in config_ and the lists, so it has to come
 * after them. Reports reach onFcm and end in a toast or in closing the game; OpenFcm off skips the
 * lists, the start and the shutdown.
 */
#include "store/HYKBFcm.h"

#include "platform/host/FcmConfigBuilder.h"
#include "platform/host/FcmSdk.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "store/HykbFcmListenerProxy.h"

using platform::Log;

const platform::TypeInfo& HYKBFcm::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<HYKBFcm>("HYKBFcm", &Component::StaticType())
          .Field<&HYKBFcm::OpenFcm>("OpenFcm")
          .Field<&HYKBFcm::config>("config")
          .Op<&HYKBFcm::CallFcm>("CallFcm")
          .Build();
  return info;
}

void HYKBFcm::Awake() {
  gameObject()->DontDestroyOnLoad();
  auto loaded = platform::Runtime::Current().resources().LoadRecord(config.path, config_);
  // A failed load is only logged; the later steps carry on with config_ as it stands.
  if (!loaded.ok()) Log::Error(loaded.error);
}

void HYKBFcm::Start() {
  if (platform::Runtime::Current().options().platform == "android") InitDayList();
}

void HYKBFcm::InitDayList() {
  if (!OpenFcm) return;
  Log::Info("add holidayList------");
  holidayList = std::make_shared<platform::HostList>(config_.holidays);
  workDayList = std::make_shared<platform::HostList>(config_.workdays);
  Log::Info("add holidayList------finish");
}

void HYKBFcm::CallFcm() {
  if (!OpenFcm) return;
  // The Ref guards the gap before the UI thread runs this: if the component is gone by then, Get
  // gives null and nothing starts.
  platform::HostBridge::Get().RunOnUiThread([self = platform::Ref<HYKBFcm>(this)] {
    if (HYKBFcm* fcm = self.Get()) fcm->InitSDK();
  });
}

void HYKBFcm::InitSDK() {
  platform::FcmConfigBuilder builder;
  Log::Info("Init hykb fcm start --------1");
  platform::FcmConfig built =
      builder.setNormalPlayTime(config_.normalPlayTime)
          .setHolidayPlayTime(config_.holidayPlayTime)
          .setNightStartTime(config_.nightStartTime)
          .setNightEndTime(config_.nightEndTime)
          .setDefaultPassword(config_.defaultPassword)
          .setContact(config_.contact)
          .setHolidayList(holidayList)
          .setWorkdayList(workDayList)
          .build();
  platform::HostBridge& host = platform::HostBridge::Get();
  // The bridge hands out a reference, so this pointer owns nothing; being non-null also tells
  // OnDestroy that there is a service to destroy.
  fcmSDKObject = &host.fcm();
  fcmSDKObject->initSDK(host.CurrentActivity(), std::move(built), std::make_shared<HykbFcmListenerProxy>(this));
  fcmSDKObject->setDebug(true);
  Log::Info("Init hykb fcm end --------");
}

void HYKBFcm::onFcm(int code, const std::string& msg) {
  Log::Info("code = " + std::to_string(code) + ",msg = " + msg);
  platform::HostBridge& host = platform::HostBridge::Get();
  switch (code) {
    case 1000: {
      // Asked before FinishActivity runs; a true answer leads on to Quit, a false one ends the
      // case after the log line.
      bool launch = host.fcm().hasLaunchActivity();
      host.FinishActivity();
      if (!launch) {
        Log::Info("launchobject 为空");
        break;
      }
      Log::Info("launchobject 不为空");
      host.fcm().exitLaunchActivity();
      platform::Runtime::Current().Quit();
      break;
    }
    case 1001: host.ShowToast("青少年模式已关闭"); break;
    case 1002: host.ShowToast("青少年模式已开启"); break;
    case 1003: host.ShowToast("游戏未设置找回密码联系方式"); break;
    default: break;
  }
}

void HYKBFcm::OnDestroy() {
  if (!OpenFcm || !fcmSDKObject) return;
  fcmSDKObject->destroy();
  Log::Info("destroy : 游戏对象被销毁了");
}
