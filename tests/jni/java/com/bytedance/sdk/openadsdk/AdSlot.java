package com.bytedance.sdk.openadsdk;

/** Stands in for the Pangle SDK's ad slot: the builder's calls in order, and what the ads read back. */
public final class AdSlot {
  public static final int TYPE_BANNER = 1;
  final String calls;
  final String codeId;
  final String rewardName;
  final int rewardAmount;

  private AdSlot(Builder b) {
    calls = b.calls.toString();
    codeId = b.codeId;
    rewardName = b.rewardName;
    rewardAmount = b.rewardAmount;
  }

  public static final class Builder {
    private final StringBuilder calls = new StringBuilder();
    private String codeId = "";
    private String rewardName = "";
    private int rewardAmount;

    public Builder setCodeId(String id) { codeId = id; return add("setCodeId " + id); }
    public Builder setSupportDeepLink(boolean on) { return add("setSupportDeepLink " + on); }
    public Builder setImageAcceptedSize(int width, int height) { return add("setImageAcceptedSize " + width + "x" + height); }
    public Builder setExpressViewAcceptedSize(float width, float height) {
      return add("setExpressViewAcceptedSize " + width + "x" + height);
    }
    public Builder setAdCount(int count) { return add("setAdCount " + count); }
    public Builder setNativeAdType(int type) { return add("setNativeAdType " + type); }
    public Builder setRewardName(String name) { rewardName = name; return add("setRewardName " + name); }
    public Builder setRewardAmount(int amount) { rewardAmount = amount; return add("setRewardAmount " + amount); }
    public Builder setUserID(String id) { return add("setUserID " + id); }
    public Builder setMediaExtra(String extra) { return add("setMediaExtra " + extra); }
    public Builder setOrientation(int orientation) { return add("setOrientation " + orientation); }
    public AdSlot build() { add("build"); return new AdSlot(this); }

    private Builder add(String call) {
      if (calls.length() > 0) calls.append(", ");
      calls.append(call);
      return this;
    }
  }
}
