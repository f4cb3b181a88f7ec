package android.content.res;

import android.util.DisplayMetrics;

/** Stands in for the platform's resources: a screen of density 2. */
public class Resources {
  private final DisplayMetrics metrics = new DisplayMetrics();

  public DisplayMetrics getDisplayMetrics() { return metrics; }
}
