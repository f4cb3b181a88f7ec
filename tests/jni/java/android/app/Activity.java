package android.app;

import android.content.Context;
import android.content.res.Resources;
import android.view.View;
import android.view.ViewGroup;
import android.widget.FrameLayout;

/** Stands in for the platform's activity: its UI thread is the caller's, and it writes down the views put over it. */
public class Activity extends Context {
  /** "+Class WxH params" when a view is put over the activity, "-Class" when taken off, in order. */
  public static volatile String views = "";
  public static volatile boolean finished;
  private final Resources resources = new Resources();
  private final FrameLayout content = new FrameLayout() {
    @Override public void removeView(View view) {
      super.removeView(view);
      views += "-" + view.getClass().getSimpleName() + ";";
    }
  };

  public void runOnUiThread(Runnable work) { work.run(); }
  public Resources getResources() { return resources; }
  public void finish() { finished = true; }

  public void addContentView(View view, ViewGroup.LayoutParams params) {
    content.addView(view);
    String gravity = params instanceof FrameLayout.LayoutParams ? " gravity " + ((FrameLayout.LayoutParams) params).gravity : "";
    views += "+" + view.getClass().getSimpleName() + " " + view.getMinimumWidth() + "x" + view.getMinimumHeight() + " "
        + params.width + "," + params.height + gravity + ";";
  }
}
