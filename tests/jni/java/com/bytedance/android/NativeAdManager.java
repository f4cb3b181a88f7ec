package com.bytedance.android;

import android.app.Activity;
import com.bytedance.sdk.openadsdk.TTNativeAd;
import com.bytedance.sdk.openadsdk.TTNativeExpressAd;

/** Stands in for the host's native ad manager: writes down what it showed, and plays an express ad out. */
public final class NativeAdManager {
  private static final NativeAdManager instance = new NativeAdManager();
  /** "banner Activity;" or "express Activity;" per show, in order. */
  public static volatile String shown = "";

  public static NativeAdManager getNativeAdManager() { return instance; }

  public void showNativeBannerAd(Activity activity, TTNativeAd ad) {
    shown += "banner " + activity.getClass().getSimpleName() + ";";
  }

  public void showExpressInterstitialAd(
      Activity activity, TTNativeExpressAd ad, TTNativeExpressAd.AdInteractionListener listener) {
    shown += "express " + activity.getClass().getSimpleName() + ";";
    listener.onRenderSuccess(null, 350, 0);
    listener.onAdShow(null, 2);
    ad.downloadListener().onDownloadFinished(5_000_000_000L, "game.apk", "Game");
    listener.onAdDismiss();
  }
}
