/*
 * Keeps a line edit's text on one line by flattening whatever is entered instead of rejecting it.
 */
#include "platform/ui/OneLineValidator.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/core/Text1252.h"

OneLineValidator::OneLineValidator(QObject* parent)
    : QValidator(parent)
{
}

QValidator::State OneLineValidator::validate(QString& input, int& pos) const
{
    const QString flat = Text1252::oneLine(input);
    if (flat.size() != input.size()) // a CR LF became one blank: the cursor moves back with it
        pos = std::min(int(Text1252::oneLine(input.left(pos)).size()), int(flat.size()));
    // With "ab\r\ncd" and the cursor at 4, the text before it flattens to three characters, so the
    // cursor lands at 3, still before "cd".
    input = flat;
    return Acceptable;
}

void OneLineValidator::fixup(QString& input) const
{
    input = Text1252::oneLine(input);
}

void OneLineValidator::install(QLineEdit* box)
{
    box->setValidator(new OneLineValidator(box));
}
