package android.content;

/** Stands in for the platform's context. */
public abstract class Context {}
