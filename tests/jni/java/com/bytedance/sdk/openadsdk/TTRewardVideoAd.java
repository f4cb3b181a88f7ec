package com.bytedance.sdk.openadsdk;

import android.app.Activity;

/** Stands in for the Pangle SDK's rewarded video: shown, it plays to the end and rewards what its slot names. */
public final class TTRewardVideoAd {
  public interface RewardAdInteractionListener {
    void onAdShow();
    void onAdVideoBarClick();
    void onAdClose();
    void onVideoComplete();
    void onVideoError();
    void onRewardVerify(boolean verified, int amount, String name);
    void onSkippedVideo();
  }

  private final AdSlot slot;
  private RewardAdInteractionListener listener;
  private TTAppDownloadListener downloads;

  TTRewardVideoAd(AdSlot slot) { this.slot = slot; }

  public void setRewardAdInteractionListener(RewardAdInteractionListener listener) { this.listener = listener; }
  public void setDownloadListener(TTAppDownloadListener downloads) { this.downloads = downloads; }

  public void showRewardVideoAd(Activity activity) {
    TTAdNative.onSdkThread(() -> {
      listener.onAdShow();
      downloads.onDownloadActive(5_000_000_000L, 1_000L, "game.apk", "Game");
      listener.onRewardVerify(true, slot.rewardAmount, slot.rewardName);
      listener.onVideoComplete();
      listener.onAdClose();
    });
  }
}
