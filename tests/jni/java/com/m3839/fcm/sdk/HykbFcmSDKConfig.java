package com.m3839.fcm.sdk;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the service's configuration: records the builder's calls in order. */
public final class HykbFcmSDKConfig {
  public final List<String> calls;

  private HykbFcmSDKConfig(List<String> calls) { this.calls = calls; }

  public static final class Builder {
    private final List<String> calls = new ArrayList<>();

    public Builder setNormalPlayTime(float hours) { calls.add("setNormalPlayTime " + hours); return this; }
    public Builder setHolidayPlayTime(float hours) { calls.add("setHolidayPlayTime " + hours); return this; }
    public Builder setNightStartTime(String hour) { calls.add("setNightStartTime " + hour); return this; }
    public Builder setNightEndTime(String hour) { calls.add("setNightEndTime " + hour); return this; }
    public Builder setDefaultPassword(String password) { calls.add("setDefaultPassword"); return this; }
    public Builder setContact(String contact) { calls.add("setContact " + contact); return this; }
    public Builder setHolidayList(List<String> days) { calls.add("setHolidayList " + (days == null ? 0 : days.size())); return this; }
    public Builder setWorkdayList(List<String> days) { calls.add("setWorkdayList " + (days == null ? 0 : days.size())); return this; }
    public HykbFcmSDKConfig build() { calls.add("build"); return new HykbFcmSDKConfig(calls); }
  }
}
