#include "app/ControlAudio.h"

bool ControlAudio::isMusic = true;
bool ControlAudio::isSound = true;
