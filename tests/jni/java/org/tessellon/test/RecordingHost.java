package org.tessellon.test;

/**
 * A host with the four static methods the game calls. Each call is written
 * down as the Java side received it, for the test to read back.
 */
public final class RecordingHost {
    private static final StringBuilder calls = new StringBuilder();

    private RecordingHost() {}

    public static void showAdmob(boolean isShow) {
        record("showAdmob " + isShow);
    }

    public static void showIntertitial() {
        record("showIntertitial");
    }

    public static void showLeaderboards() {
        record("showLeaderboards");
    }

    public static void submitScore(int mode, int score) {
        record("submitScore " + mode + " " + score);
    }

    /** Every call since the last take, one a line, oldest first. */
    public static synchronized String takeCalls() {
        String all = calls.toString();
        calls.setLength(0);
        return all;
    }

    /** Loads a native library as a host activity would. */
    public static void load(String path) {
        System.load(path);
    }

    static synchronized void record(String call) {
        calls.append(call).append('\n');
    }
}
