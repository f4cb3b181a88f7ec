package com.tovu.trickfall;

import android.app.Activity;

/** Stands in for the game's activity: its class loader finds the host's classes. */
public final class GameActivity extends Activity {}
