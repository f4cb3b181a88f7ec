package com.tovu.trickfall.bridge;

import com.qq.e.ads.banner2.UnifiedBannerADListener;
import com.qq.e.comm.util.AdError;

/** The game's listener of a Tencent unified banner: every report goes to the game as it comes. */
public final class BannerListenerProxy implements UnifiedBannerADListener {
  private final long listener;

  public BannerListenerProxy(long listener) { this.listener = listener; }

  @Override public void onNoAD(AdError error) {
    NativeReports.report(listener, "OnError", error.getErrorCode(), error.getErrorMsg());
  }
  @Override public void onADReceive() { NativeReports.report(listener, "OnAdLoaded", 0, ""); }
  @Override public void onADExposure() { NativeReports.report(listener, "OnAdExposured", 0, ""); }
  @Override public void onADClosed() { NativeReports.report(listener, "OnAdClosed", 0, ""); }
  @Override public void onADClicked() { NativeReports.report(listener, "OnAdClicked", 0, ""); }
  @Override public void onADLeftApplication() { NativeReports.report(listener, "OnAdLeaveApp", 0, ""); }
  @Override public void onADOpenOverlay() { NativeReports.report(listener, "OnDetailPageShown", 0, ""); }
  @Override public void onADCloseOverlay() { NativeReports.report(listener, "OnDetailPageClosed", 0, ""); }
}
