package android.widget;

import android.view.ViewGroup;

/** Stands in for the platform's frame layout. */
public class FrameLayout extends ViewGroup {
  public static class LayoutParams extends ViewGroup.LayoutParams {
    public int gravity;

    public LayoutParams(int width, int height, int gravity) { super(width, height); this.gravity = gravity; }
  }
}
