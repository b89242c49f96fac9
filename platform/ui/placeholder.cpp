// Filled by the user-interface services.
