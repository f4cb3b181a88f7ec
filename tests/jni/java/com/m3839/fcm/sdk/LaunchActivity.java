package com.m3839.fcm.sdk;

import android.app.Activity;

/** Stands in for the service's launch screen: there while a test puts it there. */
public final class LaunchActivity extends Activity {
  public static volatile LaunchActivity launchActivity;
  public static volatile int exits;

  /** Puts the launch screen up, or takes it away, and forgets earlier exits. */
  public static void set(boolean shown) {
    launchActivity = shown ? new LaunchActivity() : null;
    exits = 0;
  }

  public void exit() { exits++; }
}
