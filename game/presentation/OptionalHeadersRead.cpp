// The start-up reader of the header lines; the dialog's boxes follow the table when the
// dialog is there.
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/OptionalHeaders.h"

void ReadFromHeaderFile()
{
    ApplyHeadersFile(QDateTime::currentDateTime());
}
