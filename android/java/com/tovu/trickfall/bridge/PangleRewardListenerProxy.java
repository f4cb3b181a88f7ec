package com.tovu.trickfall.bridge;

import com.bytedance.sdk.openadsdk.TTRewardVideoAd;

/** The game's listener of a shown Pangle rewarded video. */
public final class PangleRewardListenerProxy implements TTRewardVideoAd.RewardAdInteractionListener {
  private final long listener;

  public PangleRewardListenerProxy(long listener) { this.listener = listener; }

  @Override public void onAdShow() { NativeReports.report(listener, "OnAdShown", 0, ""); }
  @Override public void onAdVideoBarClick() { NativeReports.report(listener, "OnAdClicked", 0, ""); }
  @Override public void onAdClose() { NativeReports.report(listener, "OnAdClosed", 0, ""); }
  @Override public void onVideoComplete() { NativeReports.report(listener, "OnVideoCompleted", 0, ""); }
  @Override public void onVideoError() { NativeReports.report(listener, "OnVideoError", 0, ""); }
  @Override public void onSkippedVideo() { NativeReports.report(listener, "OnVideoSkipped", 0, ""); }
  @Override public void onRewardVerify(boolean verified, int amount, String name) {
    NativeReports.report(listener, verified ? "OnRewardVerified" : "OnRewardNotVerified", amount, name);
  }
}
