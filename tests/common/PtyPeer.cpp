// A pseudo-terminal pair whose far end the test plays.
