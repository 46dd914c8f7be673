#pragma once
// Memory the program has freed but the C library still holds.

// Gives freed memory back to the system. Opening a large document reads the whole file and builds
// its texts in pieces; without this, the pieces' memory would stay counted against the editor for
// as long as it runs, and so would a closed document's. A no-op where the C library cannot do it.
void GiveBackFreedMemory();
