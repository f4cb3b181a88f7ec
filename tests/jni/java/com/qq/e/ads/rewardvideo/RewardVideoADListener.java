package com.qq.e.ads.rewardvideo;

import com.qq.e.comm.util.AdError;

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
  void onError(AdError error);
}
