#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/host/FcmConfig.h"

namespace platform {

/// "com.m3839.fcm.sdk.HykbFcmSDKConfig$Builder": each call sets one value and is recorded by
/// name, so the order the game calls them in can be read back (also from the built configuration).
class FcmConfigBuilder {
public:
  FcmConfigBuilder& setNormalPlayTime(float hours);
  FcmConfigBuilder& setHolidayPlayTime(float hours);
  FcmConfigBuilder& setNightStartTime(const std::string& hour);
  FcmConfigBuilder& setNightEndTime(const std::string& hour);
  FcmConfigBuilder& setDefaultPassword(const std::string& password);
  FcmConfigBuilder& setContact(const std::string& contact);
  FcmConfigBuilder& setHolidayList(std::shared_ptr<const HostList> dates);
  FcmConfigBuilder& setWorkdayList(std::shared_ptr<const HostList> dates);
  FcmConfig build();
  /// The calls made so far, by method name.
  const std::vector<std::string>& calls() const { return calls_; }

private:
  FcmConfig config_;
  std::vector<std::string> calls_;
};

} // namespace platform
