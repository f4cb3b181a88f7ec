package com.tovu.trickfall.bridge;

import com.m3839.fcm.sdk.IHykbFcmListener;

/** The game's listener of the HYKB anti-addiction service. */
public final class FcmListenerProxy implements IHykbFcmListener {
  private final long listener;

  public FcmListenerProxy(long listener) { this.listener = listener; }

  @Override public void onFcm(int code, String msg) { NativeReports.report(listener, "onFcm", code, msg); }
}
