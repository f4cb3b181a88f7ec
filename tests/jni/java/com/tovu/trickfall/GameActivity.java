package com.tovu.trickfall;

/** Stands in for the game's activity: its class loader finds the host's classes. */
public final class GameActivity {}
