// Keeps the game library non-empty while its subsystems are still being written.
