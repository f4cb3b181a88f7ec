package com.bytedance.sdk.openadsdk;

import java.util.Collections;
import java.util.List;

/**
 * Stands in for the Pangle SDK's ad loader: a code id of "nofill" gets no ad, "empty" an empty list,
 * "throw" an exception at once, any other one ad; the answer comes from a thread of the SDK's own.
 */
public final class TTAdNative {
  public static volatile String lastSlot = "";

  public interface RewardVideoAdListener {
    void onError(int code, String message);
    void onRewardVideoAdLoad(TTRewardVideoAd ad);
    void onRewardVideoCached();
  }

  public interface NativeExpressAdListener {
    void onError(int code, String message);
    void onNativeExpressAdLoad(List<TTNativeExpressAd> ads);
  }

  public interface NativeAdListener {
    void onError(int code, String message);
    void onNativeAdLoad(List<TTNativeAd> ads);
  }

  public void loadRewardVideoAd(AdSlot slot, RewardVideoAdListener listener) {
    load(slot, listener::onError, () -> {
      listener.onRewardVideoAdLoad(new TTRewardVideoAd(slot));
      listener.onRewardVideoCached();
    });
  }

  public void loadInteractionExpressAd(AdSlot slot, NativeExpressAdListener listener) {
    load(slot, listener::onError, () -> listener.onNativeExpressAdLoad(
        slot.codeId.equals("empty") ? Collections.emptyList() : Collections.singletonList(new TTNativeExpressAd())));
  }

  public void loadNativeAd(AdSlot slot, NativeAdListener listener) {
    load(slot, listener::onError, () -> listener.onNativeAdLoad(Collections.singletonList(new TTNativeAd())));
  }

  private interface Refusal { void report(int code, String message); }

  private static void load(AdSlot slot, Refusal refusal, Runnable loaded) {
    lastSlot = slot.calls;
    if (slot.codeId.equals("throw")) throw new IllegalStateException("the SDK is not started");
    onSdkThread(() -> {
      if (slot.codeId.equals("nofill")) refusal.report(20001, "no ad to fill");
      else loaded.run();
    });
  }

  static void onSdkThread(Runnable report) {
    Thread t = new Thread(report, "pangle");
    t.start();
    try { t.join(); } catch (InterruptedException e) { Thread.currentThread().interrupt(); }
  }
}
