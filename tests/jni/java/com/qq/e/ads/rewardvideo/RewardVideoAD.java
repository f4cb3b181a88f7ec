package com.qq.e.ads.rewardvideo;

/** Stands in for the Tencent SDK's rewarded video: it reports from a thread of its own, as the SDK does. */
public final class RewardVideoAD {
  private final RewardVideoADListener listener;

  public RewardVideoAD(Object context, String posId, RewardVideoADListener listener, boolean volumeOn) {
    this.listener = listener;
  }

  public void loadAD() {
    Thread t = new Thread(() -> { listener.onADLoad(); listener.onVideoCached(); }, "gdt-load");
    t.start();
    join(t);
  }

  public void showAD() {
    Thread t = new Thread(() -> {
      listener.onADShow();
      listener.onReward();
      listener.onVideoComplete();
      listener.onADClose();
    }, "gdt-show");
    t.start();
    join(t);
  }

  private static void join(Thread t) {
    try { t.join(); } catch (InterruptedException e) { Thread.currentThread().interrupt(); }
  }
}
