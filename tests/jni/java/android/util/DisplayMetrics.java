package android.util;

/** Stands in for the platform's display metrics. */
public class DisplayMetrics {
  public float density = 2.0f;
}
