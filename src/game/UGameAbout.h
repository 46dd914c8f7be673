#pragma once
// What the game's About window shows: its title and icon, and a third tab that credits the two
// libraries the game plays its sounds with, in the versions found at run time.

#include "UAbout.h"

// "2.26.5": the SDL2 library the program runs with.
QString SdlRuntimeVersion();
// The libmpg123 the program runs with: its release where the library tells it, else its
// interface number ("API 47").
QString Mpg123RuntimeVersion();

TAboutParams GameAboutParams();
