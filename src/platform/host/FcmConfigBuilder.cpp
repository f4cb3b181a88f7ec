/*
 * Collects configuration values one call at a time and logs each call's name beside them. Setters
 * return the builder itself, so calls chain on one object. A repeated setter overwrites its value
 * but adds another name to the log.
 */
#include "platform/host/FcmConfigBuilder.h"

namespace platform {

FcmConfigBuilder& FcmConfigBuilder::setNormalPlayTime(float hours) {
  config_.normalPlayTime = hours;
  calls_.push_back("setNormalPlayTime");
  return *this;
}

FcmConfigBuilder& FcmConfigBuilder::setHolidayPlayTime(float hours) {
  config_.holidayPlayTime = hours;
  calls_.push_back("setHolidayPlayTime");
  return *this;
}

FcmConfigBuilder& FcmConfigBuilder::setNightStartTime(const std::string& hour) {
  config_.nightStartTime = hour;
  calls_.push_back("setNightStartTime");
  return *this;
}

FcmConfigBuilder& FcmConfigBuilder::setNightEndTime(const std::string& hour) {
  config_.nightEndTime = hour;
  calls_.push_back("setNightEndTime");
  return *this;
}

FcmConfigBuilder& FcmConfigBuilder::setDefaultPassword(const std::string& password) {
  config_.defaultPassword = password;
  calls_.push_back("setDefaultPassword");
  return *this;
}

FcmConfigBuilder& FcmConfigBuilder::setContact(const std::string& contact) {
  config_.contact = contact;
  calls_.push_back("setContact");
  return *this;
}

// Takes a share of the caller's list instead of copying its texts; null is stored as it is.
FcmConfigBuilder& FcmConfigBuilder::setHolidayList(std::shared_ptr<const HostList> dates) {
  config_.holidayList = std::move(dates);
  calls_.push_back("setHolidayList");
  return *this;
}

FcmConfigBuilder& FcmConfigBuilder::setWorkdayList(std::shared_ptr<const HostList> dates) {
  config_.workdayList = std::move(dates);
  calls_.push_back("setWorkdayList");
  return *this;
}

FcmConfig FcmConfigBuilder::build() {
  // Recorded before the log is copied, so builderCalls ends with "build". Nothing is reset: a
  // second build keeps the values and lengthens the log.
  calls_.push_back("build");
  config_.builderCalls = calls_;
  return config_;
}

} // namespace platform
