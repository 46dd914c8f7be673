#pragma once
// The preview of a question in the game's look.

#include "UCtg.h"

// Shows the question modally; the caller's record is not changed.
void ShowPreview(const TQst &qst);
