// The records every scene needs, kept in the engine's UserDefault store:
// the best score of each mode ("aaa" + mode number, default 30) and the
// mode chosen last ("bbb", default 0); and the two tutorial flags of the
// block-puzzle scene ("istutorial", "SP_tutorial"). Static only, never
// instantiated. Every write is flushed at once, so a record survives a
// killed process.
#pragma once

class ControlData {
public:
    ControlData() = delete;

    static int getValueScoreMax(int mode);
    // Stores unconditionally; comparing with the old best is the caller's job.
    static void setValueScoreMax(int mode, int score);
    static int getValueMode();
    static void setValueMode(int mode);

    // "istutorial" as it stood (true until a block-puzzle game has started),
    // then false from now on: the block-puzzle scene calls it at each start.
    static bool takeValueTutorial();
    // "SP_tutorial": written when the tutorial starts, never read back.
    static void setValueExample(bool isExample);
};
