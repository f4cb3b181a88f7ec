package com.bytedance.sdk.openadsdk;

import android.content.Context;

/** Stands in for the Pangle SDK's manager: counts the loaders it makes. */
public final class TTAdManager {
  public static volatile int loadersMade;

  public TTAdNative createAdNative(Context context) {
    loadersMade++;
    return new TTAdNative();
  }
}
