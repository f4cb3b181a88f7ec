/*
 * Registers three replay checks with ReplayRunner. Each check takes the script's arguments and
 * returns an empty string when it holds, or a sentence saying what it found instead. They read the
 * state of the running host through HostBridge and HostScreen, and the ad check blocks its caller
 * while it waits.
 */
#include "platform/host/HostReplayChecks.h"

#include <chrono>
#include <string>

#include "platform/host/HostBridge.h"
#include "platform/host/HostScreen.h"
#include "platform/host/HouseAdNetwork.h"
#include "platform/host/Promotion.h"
#include "platform/replay/ReplayRunner.h"

namespace platform {
namespace {
// Beyond the longest load a network may be set to, a report that has not come is lost.
constexpr std::chrono::milliseconds kGrace{10000};

std::string AdsSettled(const ReplayArgs&) {
  for (const auto& [name, network] : HostBridge::Get().adNetworks()) {
    auto* house = dynamic_cast<HouseAdNetwork*>(network.get());
    if (!house) continue;
    // The allowance follows the configured load time: a 600 ms load gives 600 + 10000 = 10600 ms.
    // Each house network gets its own, so waits can add up over several networks.
    auto timeout = std::chrono::milliseconds(house->options().loadMilliseconds) + kGrace;
    if (!house->WaitForReports(timeout))
      return "ad network \"" + name + "\" still owes reports after " + std::to_string(timeout.count()) + " ms";
  }
  return "";
}

std::string PromotionShowing(const ReplayArgs& args) {
  auto is = args.find("is");
  if (is == args.end() || (is->second != "rewarded" && is->second != "interstitial" && is->second != "none"))
    return "promotion needs \"is\": \"rewarded\", \"interstitial\" or \"none\"";
  const Promotion* top = nullptr;
  // Layers are listed oldest first, so the last match is the topmost promotion. A finished one
  // stays in the list until the host screen's next StepTweens and must not count.
  if (HostScreen* screen = HostScreen::Find())
    for (const auto& layer : screen->layers())
      if (auto* p = dynamic_cast<const Promotion*>(layer.get()); p && !p->finished()) top = p;
  std::string shown = !top ? "none" : top->rewarded() ? "rewarded" : "interstitial";
  if (shown != is->second) return "the promotion showing is " + shown;
  auto seconds = args.find("secondsLeft");
  // Compared as text, so "05" does not match 5. With no promotion showing, the argument is
  // ignored.
  if (top && seconds != args.end() && std::to_string(top->secondsLeft()) != seconds->second)
    return "the countdown shows " + std::to_string(top->secondsLeft()) + " s";
  return "";
}
std::string LinkOpened(const ReplayArgs& args) {
  auto url = args.find("url");
  if (url == args.end()) return "opened needs \"url\"";
  for (const std::string& opened : HostBridge::Get().openedUrls())
    if (opened == url->second) return "";
  return "no link " + url->second + " was opened (" + std::to_string(HostBridge::Get().openedUrls().size()) +
         " opened)";
}
} // namespace

void HostReplayChecks::Add() {
  ReplayRunner::AddCheckKind("adsSettled", AdsSettled);
  ReplayRunner::AddCheckKind("promotion", PromotionShowing);
  ReplayRunner::AddCheckKind("opened", LinkOpened);
}

} // namespace platform
