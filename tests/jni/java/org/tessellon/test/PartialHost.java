package org.tessellon.test;

/**
 * A host that has only one of the four methods as the game calls it: one is
 * absent, one has other parameter types and one is not static.
 */
public final class PartialHost {
    private PartialHost() {}

    public static void showIntertitial() {
        RecordingHost.record("partial showIntertitial");
    }

    public static void submitScore(long mode, long score) {
        RecordingHost.record("partial submitScore(long, long)");
    }

    public void showLeaderboards() {
        RecordingHost.record("partial showLeaderboards on an instance");
    }
}
