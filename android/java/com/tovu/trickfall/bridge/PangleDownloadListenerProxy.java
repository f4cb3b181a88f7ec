package com.tovu.trickfall.bridge;

import com.bytedance.sdk.openadsdk.TTAppDownloadListener;

/** The game's listener of an app download started from a Pangle ad. */
public final class PangleDownloadListenerProxy implements TTAppDownloadListener {
  private final long listener;

  public PangleDownloadListenerProxy(long listener) { this.listener = listener; }

  @Override public void onIdle() { NativeReports.reportDownload(listener, "OnIdle", 0, 0, "", ""); }
  @Override public void onDownloadActive(long totalBytes, long currBytes, String fileName, String appName) {
    NativeReports.reportDownload(listener, "OnDownloadActive", totalBytes, currBytes, fileName, appName);
  }
  @Override public void onDownloadPaused(long totalBytes, long currBytes, String fileName, String appName) {
    NativeReports.reportDownload(listener, "OnDownloadPaused", totalBytes, currBytes, fileName, appName);
  }
  @Override public void onDownloadFailed(long totalBytes, long currBytes, String fileName, String appName) {
    NativeReports.reportDownload(listener, "OnDownloadFailed", totalBytes, currBytes, fileName, appName);
  }
  @Override public void onDownloadFinished(long totalBytes, String fileName, String appName) {
    NativeReports.reportDownload(listener, "OnDownloadFinished", totalBytes, totalBytes, fileName, appName);
  }
  @Override public void onInstalled(String fileName, String appName) {
    NativeReports.reportDownload(listener, "OnInstalled", 0, 0, fileName, appName);
  }
}
