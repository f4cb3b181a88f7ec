package com.qq.e.ads.interstitial2;

import com.qq.e.comm.util.AdError;

/** Stands in for the Tencent SDK's unified interstitial: a position id of "nofill" gets no ad. */
public final class UnifiedInterstitialAD {
  public static volatile boolean lastMuted;
  private final String posId;
  private final UnifiedInterstitialADListener listener;

  public UnifiedInterstitialAD(Object activity, String posId, UnifiedInterstitialADListener listener) {
    this.posId = posId;
    this.listener = listener;
  }

  public void setVideoMuted(boolean muted) { lastMuted = muted; }

  public void loadAD() {
    run(() -> {
      if (posId.equals("nofill")) listener.onNoAD(new AdError(5004, "no ad to fill"));
      else listener.onADReceive();
    });
  }

  public void show() { run(() -> { listener.onADOpened(); listener.onADExposure(); listener.onADClosed(); }); }

  private static void run(Runnable report) {
    Thread t = new Thread(report, "gdt-inter");
    t.start();
    try { t.join(); } catch (InterruptedException e) { Thread.currentThread().interrupt(); }
  }
}
