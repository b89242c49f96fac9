// The start-up reader of the header lines; it loads the dialog (hidden), whose boxes
// then show the lines read.
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/OptionalHeaders.h"
#include "game/presentation/frmOptionalHeaders.h"

void ReadFromHeaderFile()
{
    if (frmOptionalHeaders* dialog = OptionalHeadersDialog::Loaded()) {
        if (ApplyHeadersFile(QDateTime::currentDateTime()))
            dialog->FillHeaderBoxes();
        return;
    }
    // Loading the dialog reads Headers.txt into the table and its boxes.
    OptionalHeadersDialog::Form();
}
