package com.m3839.fcm.sdk;

/** Stands in for the anti-addiction service: reports the code a test asks for from its own thread. */
public final class HykbFcmSDK {
  private static final HykbFcmSDK instance = new HykbFcmSDK();
  public static volatile HykbFcmSDKConfig lastConfig;
  public static volatile boolean debug;
  public static volatile boolean destroyed;
  private IHykbFcmListener listener;

  public static HykbFcmSDK getInstance() { return instance; }

  public void initSDK(Object activity, HykbFcmSDKConfig config, IHykbFcmListener listener) {
    lastConfig = config;
    this.listener = listener;
    destroyed = false;
  }

  public void setDebug(boolean on) { debug = on; }
  public void destroy() { destroyed = true; }

  /** What the store's service does when it decides: one report, from a thread of its own. */
  public static void report(int code, String msg) throws InterruptedException {
    Thread t = new Thread(() -> instance.listener.onFcm(code, msg), "fcm");
    t.start();
    t.join();
  }
}
