#pragma once
// Waiting on the user-interface thread without freezing it: the windows keep painting and the
// timers keep firing, but no key or click gets through until the wait is over.

void WaitWithoutInput(int ms);
