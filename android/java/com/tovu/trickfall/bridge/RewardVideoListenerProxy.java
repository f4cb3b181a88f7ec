package com.tovu.trickfall.bridge;

import com.qq.e.ads.rewardvideo.RewardVideoADListener;
import com.qq.e.comm.util.AdError;

/** The game's listener of a Tencent rewarded video: every report goes to the game as it comes. */
public final class RewardVideoListenerProxy implements RewardVideoADListener {
  private final long listener;

  public RewardVideoListenerProxy(long listener) { this.listener = listener; }

  @Override public void onADLoad() { NativeReports.report(listener, "OnAdLoaded", 0, ""); }
  @Override public void onVideoCached() { NativeReports.report(listener, "OnVideoCached", 0, ""); }
  @Override public void onADShow() { NativeReports.report(listener, "OnAdShown", 0, ""); }
  @Override public void onADExpose() { NativeReports.report(listener, "OnAdExposured", 0, ""); }
  @Override public void onReward() { NativeReports.report(listener, "OnRewarded", 0, ""); }
  @Override public void onADClick() { NativeReports.report(listener, "OnAdClicked", 0, ""); }
  @Override public void onVideoComplete() { NativeReports.report(listener, "OnVideoCompleted", 0, ""); }
  @Override public void onADClose() { NativeReports.report(listener, "OnAdClosed", 0, ""); }
  @Override public void onError(AdError error) {
    NativeReports.report(listener, "OnError", error.getErrorCode(), error.getErrorMsg());
  }
}
