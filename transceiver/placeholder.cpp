// Filled by the transceiver sources.
