package android.view;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the platform's view group. */
public class ViewGroup extends View {
  private final List<View> children = new ArrayList<>();

  public void addView(View view) { children.add(view); view.parent = this; }
  public void removeView(View view) { children.remove(view); view.parent = null; }

  public static class LayoutParams {
    public static final int MATCH_PARENT = -1;
    public static final int WRAP_CONTENT = -2;
    public int width;
    public int height;

    public LayoutParams(int width, int height) { this.width = width; this.height = height; }
  }
}
