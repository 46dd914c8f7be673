#include "UFind.h"

// The find window is still to be written; the frame's command already calls here with its
// settings, so that it only needs filling in.
void ShowFindDialog(TFindValue &)
{
}
