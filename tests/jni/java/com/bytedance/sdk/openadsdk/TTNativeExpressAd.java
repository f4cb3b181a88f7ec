package com.bytedance.sdk.openadsdk;

import android.view.View;

/** Stands in for the Pangle SDK's express ad. */
public final class TTNativeExpressAd {
  public interface ExpressAdInteractionListener {
    void onAdClicked(View view, int type);
    void onAdShow(View view, int type);
    void onRenderFail(View view, String message, int code);
    void onRenderSuccess(View view, float width, float height);
  }

  public interface AdInteractionListener extends ExpressAdInteractionListener {
    void onAdDismiss();
  }

  private TTAppDownloadListener downloads;

  public void setDownloadListener(TTAppDownloadListener downloads) { this.downloads = downloads; }
  /** The stand-in's own: what the host's manager reports downloads to. */
  public TTAppDownloadListener downloadListener() { return downloads; }
}
