#include "modes/block/ObjectMoves.h"

int ObjectMoves::varScreen = 0;
