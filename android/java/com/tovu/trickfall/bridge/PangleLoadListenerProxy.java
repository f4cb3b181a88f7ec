package com.tovu.trickfall.bridge;

import com.bytedance.sdk.openadsdk.TTAdNative;
import com.bytedance.sdk.openadsdk.TTNativeAd;
import com.bytedance.sdk.openadsdk.TTNativeExpressAd;
import com.bytedance.sdk.openadsdk.TTRewardVideoAd;
import java.util.List;

/** The game's listener of a Pangle load: keeps the ad it brought for the game to show. */
public final class PangleLoadListenerProxy
    implements TTAdNative.RewardVideoAdListener, TTAdNative.NativeExpressAdListener, TTAdNative.NativeAdListener {
  private final long listener;
  private volatile Object loaded;

  public PangleLoadListenerProxy(long listener) { this.listener = listener; }

  /** The ad the load brought (the first of a list), or null. */
  public Object loaded() { return loaded; }

  @Override public void onError(int code, String message) { NativeReports.report(listener, "OnError", code, message); }
  @Override public void onRewardVideoAdLoad(TTRewardVideoAd ad) { took(ad); }
  @Override public void onRewardVideoCached() { NativeReports.report(listener, "OnVideoCached", 0, ""); }
  @Override public void onNativeExpressAdLoad(List<TTNativeExpressAd> ads) { took(first(ads)); }
  @Override public void onNativeAdLoad(List<TTNativeAd> ads) { took(first(ads)); }

  private static Object first(List<?> ads) { return ads == null || ads.isEmpty() ? null : ads.get(0); }

  private void took(Object ad) {
    loaded = ad;
    if (ad == null) NativeReports.report(listener, "OnError", -1, "the SDK loaded no ad");
    else NativeReports.report(listener, "OnAdLoaded", 0, "");
  }
}
