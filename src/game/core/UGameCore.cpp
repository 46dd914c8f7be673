// Filled by the game logic.
