#include "UView.h"

// The preview window is still to be written; its commands already call here, so that it only
// needs filling in.
void ShowPreview(const TQst &)
{
}
