package com.qq.e.ads.interstitial2;

/** Stands in for the Tencent SDK's unified interstitial listener. */
public interface UnifiedInterstitialADListener {
  void onADReceive();
  void onNoAD(int code, String message);
  void onADOpened();
  void onADExposure();
  void onADClicked();
  void onADLeftApplication();
  void onADClosed();
  void onVideoCached();
}
