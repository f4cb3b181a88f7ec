package com.bytedance.sdk.openadsdk;

/** Stands in for the Pangle SDK's entry point. */
public final class TTAdSdk {
  private static final TTAdManager manager = new TTAdManager();

  public static TTAdManager getAdManager() { return manager; }
}
