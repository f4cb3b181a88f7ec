package com.tovu.toast;

/** Stands in for the toast plug-in. */
public final class ToastPlugin {
  public static volatile String lastText = "";
  public static volatile int lastMillis = 0;

  public static void show(Object activity, String text, int millis) { lastText = text; lastMillis = millis; }
}
