// The records every scene needs, kept in the engine's UserDefault store:
// the best score of each mode ("aaa" + mode number, default 30) and the
// mode chosen last ("bbb", default 0). Static only, never instantiated.
// Every write is flushed at once, so a record survives a killed process.
// The tutorial flags ("istutorial", "SP_tutorial") are the block-puzzle
// scene's own and are not wrapped here.
#pragma once

class ControlData {
public:
    ControlData() = delete;

    // What a mode that has never beaten it reports as its best.
    static constexpr int defaultScoreMax = 30;

    static int getValueScoreMax(int mode);
    // Stores unconditionally; comparing with the old best is the caller's job.
    static void setValueScoreMax(int mode, int score);
    static int getValueMode();
    static void setValueMode(int mode);
};
