package com.bytedance.sdk.openadsdk;

/** Stands in for the Pangle SDK's native ad. */
public final class TTNativeAd {}
