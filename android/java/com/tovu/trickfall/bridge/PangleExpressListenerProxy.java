package com.tovu.trickfall.bridge;

import android.view.View;
import com.bytedance.sdk.openadsdk.TTNativeExpressAd;

/** The game's listener of a shown Pangle express ad. */
public final class PangleExpressListenerProxy implements TTNativeExpressAd.AdInteractionListener {
  private final long listener;

  public PangleExpressListenerProxy(long listener) { this.listener = listener; }

  @Override public void onAdClicked(View view, int type) { NativeReports.report(listener, "OnAdClicked", type, ""); }
  @Override public void onAdShow(View view, int type) { NativeReports.report(listener, "OnAdShown", type, ""); }
  @Override public void onRenderFail(View view, String message, int code) {
    NativeReports.report(listener, "OnError", code, message);
  }
  @Override public void onRenderSuccess(View view, float width, float height) {
    NativeReports.report(listener, "OnRenderSuccess", 0, width + "x" + height);
  }
  @Override public void onAdDismiss() { NativeReports.report(listener, "OnAdClosed", 0, ""); }
}
