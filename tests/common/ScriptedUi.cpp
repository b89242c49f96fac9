// Scripted message boxes and dialogs for tests.
