package com.tovu.trickfall.bridge;

import android.app.Activity;
import android.view.Gravity;
import android.view.View;
import android.view.ViewGroup;
import android.widget.FrameLayout;

/** Puts an ad's view over the game and takes it off again, on the UI thread as views must be. */
public final class AdViews {
  private AdViews() {}

  /** At the bottom of the game, wrap-content, at least `widthDp` by `heightDp`. */
  public static void place(final Activity activity, final View view, final int widthDp, final int heightDp) {
    activity.runOnUiThread(() -> {
      float density = activity.getResources().getDisplayMetrics().density;
      view.setMinimumWidth(Math.round(widthDp * density));
      view.setMinimumHeight(Math.round(heightDp * density));
      activity.addContentView(view, new FrameLayout.LayoutParams(ViewGroup.LayoutParams.WRAP_CONTENT,
          ViewGroup.LayoutParams.WRAP_CONTENT, Gravity.BOTTOM | Gravity.CENTER_HORIZONTAL));
    });
  }

  public static void remove(final Activity activity, final View view) {
    activity.runOnUiThread(() -> {
      if (view.getParent() instanceof ViewGroup) ((ViewGroup) view.getParent()).removeView(view);
    });
  }
}
