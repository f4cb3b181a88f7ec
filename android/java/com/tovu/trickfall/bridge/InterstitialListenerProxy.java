package com.tovu.trickfall.bridge;

import com.qq.e.ads.interstitial2.UnifiedInterstitialADListener;
import com.qq.e.comm.util.AdError;

/** The game's listener of a Tencent unified interstitial: every report goes to the game as it comes. */
public final class InterstitialListenerProxy implements UnifiedInterstitialADListener {
  private final long listener;

  public InterstitialListenerProxy(long listener) { this.listener = listener; }

  @Override public void onADReceive() { NativeReports.report(listener, "OnAdLoaded", 0, ""); }
  @Override public void onNoAD(AdError error) {
    NativeReports.report(listener, "OnError", error.getErrorCode(), error.getErrorMsg());
  }
  @Override public void onADOpened() { NativeReports.report(listener, "OnAdShown", 0, ""); }
  @Override public void onADExposure() { NativeReports.report(listener, "OnAdExposured", 0, ""); }
  @Override public void onADClicked() { NativeReports.report(listener, "OnAdClicked", 0, ""); }
  @Override public void onADLeftApplication() { NativeReports.report(listener, "OnAdLeaveApp", 0, ""); }
  @Override public void onADClosed() { NativeReports.report(listener, "OnAdClosed", 0, ""); }
  @Override public void onVideoCached() { NativeReports.report(listener, "OnVideoCached", 0, ""); }
}
