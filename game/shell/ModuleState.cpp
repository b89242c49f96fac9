/*
 * Defines the one shared ModuleState and resets it by assigning a default-constructed one.
 */
#include "game/shell/ModuleState.h"

ModuleState Module1;

void ResetModuleState()
{
    Module1 = ModuleState {};
}
