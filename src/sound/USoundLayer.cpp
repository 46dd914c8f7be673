// Filled by the sound layer.
