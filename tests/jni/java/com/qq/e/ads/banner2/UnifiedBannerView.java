package com.qq.e.ads.banner2;

import android.app.Activity;
import android.widget.FrameLayout;
import com.qq.e.comm.util.AdError;

/** Stands in for the Tencent SDK's unified banner: a position id of "nofill" gets no ad. */
public final class UnifiedBannerView extends FrameLayout {
  public static volatile boolean destroyed;
  private final String posId;
  private final UnifiedBannerADListener listener;

  public UnifiedBannerView(Activity activity, String posId, UnifiedBannerADListener listener) {
    this.posId = posId;
    this.listener = listener;
    destroyed = false;
  }

  public void loadAD() {
    Thread t = new Thread(() -> {
      if (posId.equals("nofill")) listener.onNoAD(new AdError(5004, "no ad to fill"));
      else { listener.onADReceive(); listener.onADExposure(); }
    }, "gdt-banner");
    t.start();
    try { t.join(); } catch (InterruptedException e) { Thread.currentThread().interrupt(); }
  }

  public void destroy() { destroyed = true; }
}
