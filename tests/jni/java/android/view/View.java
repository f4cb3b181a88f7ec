package android.view;

/** Stands in for the platform's view: its minimum size and its parent. */
public class View {
  private int minWidth;
  private int minHeight;
  ViewGroup parent;

  public void setMinimumWidth(int width) { minWidth = width; }
  public void setMinimumHeight(int height) { minHeight = height; }
  public int getMinimumWidth() { return minWidth; }
  public int getMinimumHeight() { return minHeight; }
  public ViewGroup getParent() { return parent; }
}
