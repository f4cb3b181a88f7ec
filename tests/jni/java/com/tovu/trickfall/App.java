package com.tovu.trickfall;

/** Stands in for the host application's class: remembers what the game asked of it. */
public final class App {
  public static volatile String lastShare = "";

  public static String GetChannel() { return "HYKB"; }
  public static void Share(String text) { lastShare = text; }
  public static void OpenOnHYKB(String gameId) { throw new IllegalStateException("no store app for " + gameId); }
}
