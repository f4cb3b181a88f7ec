package android.os;

import java.io.File;

/** Stands in for the platform's storage folders. */
public final class Environment {
  public static File getExternalStorageDirectory() { return new File("/storage/emulated/0"); }
}
