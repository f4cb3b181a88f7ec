package com.m3839.fcm.sdk;

/** Stands in for the anti-addiction service's listener. */
public interface IHykbFcmListener {
  void onFcm(int code, String msg);
}
