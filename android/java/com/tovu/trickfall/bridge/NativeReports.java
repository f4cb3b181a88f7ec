package com.tovu.trickfall.bridge;

/** Hands a host listener's reports to the game, from whatever thread they come on. */
public final class NativeReports {
  private NativeReports() {}

  /** Registered by the game when it starts; `listener` names the game's side of the listener. */
  public static native void report(long listener, String event, int code, String text);

  /** An app download's report, with its byte counts whole. */
  public static native void reportDownload(
      long listener, String event, long totalBytes, long currBytes, String fileName, String appName);
}
