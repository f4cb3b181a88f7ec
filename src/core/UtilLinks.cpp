/*
 * Builds addresses from Main's settings and hands them to the host to open; Main must already
 * exist.
 */
#include "core/UtilLinks.h"

#include "core/EChannelType.h"
#include "core/Main.h"
#include "platform/host/HostBridge.h"

void UtilLinks::OpenOnMarket(const std::string& bundleId) {
  platform::HostBridge::Get().OpenUrl(Main::Instance()->marketDetailsUrl() + "details?id=" + bundleId);
}

void UtilLinks::JionQQ() { platform::HostBridge::Get().OpenUrl(Main::Instance()->qqGroupUrl()); }

void UtilLinks::MoreGame() {
  Main* main = Main::Instance();
  // The page depends on whether this build's channel is HYKB.
  platform::HostBridge::Get().OpenUrl(main->developerPage(main->channelType == EChannelType::HYKB));
}
