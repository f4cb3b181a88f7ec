package com.qq.e.ads.banner2;

import com.qq.e.comm.util.AdError;

/** Stands in for the Tencent SDK's unified banner listener. */
public interface UnifiedBannerADListener {
  void onNoAD(AdError error);
  void onADReceive();
  void onADExposure();
  void onADClosed();
  void onADClicked();
  void onADLeftApplication();
  void onADOpenOverlay();
  void onADCloseOverlay();
}
