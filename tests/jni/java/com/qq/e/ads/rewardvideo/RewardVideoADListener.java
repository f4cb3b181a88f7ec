package com.qq.e.ads.rewardvideo;

/** Stands in for the Tencent SDK's rewarded-video listener. */
public interface RewardVideoADListener {
  void onADLoad();
  void onVideoCached();
  void onADShow();
  void onADExpose();
  void onReward();
  void onADClick();
  void onVideoComplete();
  void onADClose();
  void onError(int code, String message);
}
