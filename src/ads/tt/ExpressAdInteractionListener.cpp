/*
 * Logs the click, show, close and failure of an express ad, ending each line with the type number
 * given at construction so that ads of different kinds can be told apart.
 */
#include "ads/tt/ExpressAdInteractionListener.h"

#include <string>

#include "platform/log/Log.h"

void ExpressAdInteractionListener::OnAdClicked() {
  platform::Log::Error("express OnAdClicked,type:" + std::to_string(type_));
}
void ExpressAdInteractionListener::OnAdShown() {
  platform::Log::Error("express OnAdShow,type:" + std::to_string(type_));
}
void ExpressAdInteractionListener::OnAdClosed() {
  platform::Log::Error("express OnAdClose,type:" + std::to_string(type_));
}

// A show that fails is where the express ad's rendering failed.
void ExpressAdInteractionListener::OnError(const platform::AdError&) {
  platform::Log::Error("express OnAdViewRenderError,type:" + std::to_string(type_));
}
