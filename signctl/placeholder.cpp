// Filled by the sign control sources.
