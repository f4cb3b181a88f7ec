package android.view;

/** Stands in for the platform's gravity constants. */
public final class Gravity {
  public static final int CENTER_HORIZONTAL = 1;
  public static final int BOTTOM = 80;
}
