package com.qq.e.ads.interstitial2;

import com.qq.e.comm.util.AdError;

/** Stands in for the Tencent SDK's unified interstitial listener. */
public interface UnifiedInterstitialADListener {
  void onADReceive();
  void onNoAD(AdError error);
  void onADOpened();
  void onADExposure();
  void onADClicked();
  void onADLeftApplication();
  void onADClosed();
  void onVideoCached();
}
