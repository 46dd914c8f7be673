#pragma once
// What the game's About window shows: its title and icon, and a third tab that credits the two
// libraries the game plays its sounds with, in the versions the sound layer finds at run time.

#include "UAbout.h"

TAboutParams GameAboutParams();
