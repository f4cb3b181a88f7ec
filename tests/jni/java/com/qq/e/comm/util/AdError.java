package com.qq.e.comm.util;

/** Stands in for the Tencent SDK's error of a load. */
public final class AdError {
  private final int code;
  private final String message;

  public AdError(int code, String message) { this.code = code; this.message = message; }

  public int getErrorCode() { return code; }
  public String getErrorMsg() { return message; }
}
