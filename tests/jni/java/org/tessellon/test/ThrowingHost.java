package org.tessellon.test;

/** A host whose methods fail after being called. */
public final class ThrowingHost {
    private ThrowingHost() {}

    public static void submitScore(int mode, int score) {
        RecordingHost.record("throwing submitScore " + mode + " " + score);
        throw new IllegalStateException("no leaderboard service");
    }
}
