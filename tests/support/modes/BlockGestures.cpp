// The block puzzle's scene has no gestures of its own: the long runs give it
// taps and drags from its tray (RandomGestures::anyScene).
#include "support/ModeTesting.h"

void gestureparts::block(testsupport::ModeGestures&) {}
