#pragma once
// Searching the open documents.

#include <QString>

// The find window's settings, kept by the frame between openings while the program runs.
struct TFindValue {
    QString FileName;   // the active document's file, set by the frame before each opening
    QString Text;
    int Where = 2;      // 0 question text, 1 answers, 2 both
    int Files = 0;      // 0 active document, 1 all open documents
    bool CaseSensitive = false;
};

// Opens the find window with the settings and writes the user's choices back into them.
void ShowFindDialog(TFindValue &settings);
