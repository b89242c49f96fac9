/*
 * Builds the page for a sign's type, address and two file names, and moves those values between
 * the fields and the first selected control. Initialize fills the type list, SelectionChanged
 * loads the control's values, and ApplyChanges writes them back as text through PropertyPageRules.
 * Both browse buttons go through chooseFile, which changes nothing but the text box, so a chosen
 * file reaches the control on Apply.
 */
#include "signctl/ppgMarquee.h"

#include "platform/core/Paths.h"
#include "platform/ui/Dialogs.h"
#include "signctl/Marquee.h"
#include "signctl/PropertyPageRules.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Creates the widgets as children of the page or its frame, which leaves their deletion to Qt, and
// then wires the edit marks, the address checks and the browse buttons.
ppgMarquee::ppgMarquee(QWidget* parent)
    : PropertyPage(QStringLiteral("General"), parent)
{
    Frame1 = new QGroupBox(this);
    place(Frame1, 240, 120, 5415, 3135);
    lblMarqueeType = new QLabel(QStringLiteral("Marquee Type:"), Frame1);
    place(lblMarqueeType, 240, 510, 1125, 240);
    cboMarqueeType = new QComboBox(Frame1);
    cboMarqueeType->setEditable(true);
    // Enter on a typed text must not add an entry, because ApplyChanges uses an entry's position
    // as the type number.
    cboMarqueeType->setInsertPolicy(QComboBox::NoInsert);
    place(cboMarqueeType, 1920, 480, 1575, 315);
    Label2 = new QLabel(QStringLiteral("Marquee Address:"), Frame1);
    place(Label2, 240, 1125, 1365, 240);
    txtMarqueeAddress = new QLineEdit(Frame1);
    txtMarqueeAddress->setToolTip(QStringLiteral("[00-FF];  00 broadcasts"));
    place(txtMarqueeAddress, 1920, 1080, 405, 330);
    Label1 = new QLabel(QStringLiteral("Message File:"), Frame1);
    place(Label1, 240, 1725, 1020, 240);
    txtMessageFile = new QLineEdit(Frame1);
    txtMessageFile->setToolTip(
        QStringLiteral("File containing messages to be displayed.  Can be changed at run-time."));
    place(txtMessageFile, 1560, 1680, 3180, 330);
    cmdMessage = new QPushButton(QStringLiteral("..."), Frame1);
    place(cmdMessage, 4800, 1680, 375, 330);
    Label3 = new QLabel(QStringLiteral("Error Log File:"), Frame1);
    place(Label3, 240, 2325, 1020, 240);
    txtMarqueeLogFile = new QLineEdit(Frame1);
    txtMarqueeLogFile->setToolTip(QStringLiteral("File where any errors are logged."));
    place(txtMarqueeLogFile, 1560, 2280, 3180, 330);
    cmdLog = new QPushButton(QStringLiteral("..."), Frame1);
    place(cmdLog, 4800, 2280, 375, 330);

    setTabOrder(cboMarqueeType, txtMarqueeAddress);
    setTabOrder(txtMarqueeAddress, txtMessageFile);
    setTabOrder(txtMessageFile, cmdMessage);
    setTabOrder(cmdMessage, txtMarqueeLogFile);
    setTabOrder(txtMarqueeLogFile, cmdLog);

    const auto markChanged = [this] { setChanged(true); };
    connect(cboMarqueeType, &QComboBox::activated, this, markChanged);
    // A typed entry counts as an edit too, or Apply would never offer to keep it.
    connect(cboMarqueeType->lineEdit(), &QLineEdit::textEdited, this, markChanged);
    // textChanged fires for text set by code too. That is how a file picked in chooseFile marks
    // the page, and why loading has to clear the mark afterwards.
    for (QLineEdit* box : { txtMarqueeAddress, txtMessageFile, txtMarqueeLogFile }) {
        connect(box, &QLineEdit::textChanged, this, markChanged);
        selectAllOnFocus(box);
    }
    // The rule gets the current length and whether text is selected, because a typed character
    // replaces a selection instead of making the text longer.
    filterKeys(txtMarqueeAddress, [this](std::int16_t key) {
        return PropertyPageRules::marqueeAddressKey(
            key, int(txtMarqueeAddress->text().size()), txtMarqueeAddress->hasSelectedText());
    });
    // The finished address is checked again on leaving the field, and the text is replaced just
    // when the rule returns something different.
    onLostFocus(txtMarqueeAddress, [this] {
        const QString corrected = PropertyPageRules::marqueeAddressLeft(txtMarqueeAddress->text());
        if (corrected != txtMarqueeAddress->text())
            txtMarqueeAddress->setText(corrected);
    });
    connect(cmdMessage, &QPushButton::clicked, this, &ppgMarquee::cmdMessage_Click);
    connect(cmdLog, &QPushButton::clicked, this, &ppgMarquee::cmdLog_Click);
}

void ppgMarquee::Initialize()
{
    // Clearing first lets the list be filled again without duplicates. An entry's index is the
    // type number, so the order of the entries must match the control's numbering.
    cboMarqueeType->clear();
    cboMarqueeType->addItems(PropertyPageRules::marqueeTypeEntries());
    cboMarqueeType->setCurrentIndex(0);
    setChanged(false);
}

// Loads the fields from the first selected control. Without one, the stored selection is still
// updated, but the fields stay as they were.
void ppgMarquee::SelectionChanged(const QList<Marquee*>& selectedControls)
{
    setSelection(selectedControls);
    Marquee* control = firstSelected();
    if (!control)
        return;
    txtMarqueeAddress->setText(control->MarqueeAddress());
    const int type = control->MarqueeType();
    if (type < cboMarqueeType->count()) {
        cboMarqueeType->setCurrentIndex(type);
    } else {
        // A type without an entry shows as its number, and Apply leaves it as stored.
        cboMarqueeType->setCurrentIndex(-1);
        cboMarqueeType->setEditText(QString::number(type));
    }
    txtMarqueeLogFile->setText(control->MarqueeLogFile());
    txtMessageFile->setText(control->MessageFile());
    // Clears the mark that the setText calls above may have raised, so a freshly loaded page does
    // not count as edited.
    setChanged(false);
}

// Writes in list order and stops at the first refusal, leaving earlier properties written.
bool ppgMarquee::ApplyChanges()
{
    Marquee* control = firstSelected();
    if (!control)
        return true;
    // The lookup goes by the text, since typing into the box does not move its current index. A
    // match at index 2 writes "2"; text that equals no entry gives -1, which becomes the empty
    // string below.
    const int typeIndex = cboMarqueeType->findText(cboMarqueeType->currentText(), Qt::MatchExactly);
    const QList<QPair<QString, QString>> writes = {
        { QStringLiteral("MarqueeAddress"), txtMarqueeAddress->text() },
        { QStringLiteral("MarqueeType"), typeIndex >= 0 ? QString::number(typeIndex) : QString() },
        { QStringLiteral("MarqueeLogFile"), txtMarqueeLogFile->text() },
        { QStringLiteral("MessageFile"), txtMessageFile->text() },
    };
    for (const auto& [property, text] : writes) {
        // Empty text stands for "no such entry" for this property alone, and skipping it keeps the
        // control's type. For the other fields an empty text is passed on as a value.
        if (property == QLatin1String("MarqueeType") && text.isEmpty())
            continue;
        if (const PropertyLet refused = PropertyPageRules::letFromText(*control, property, text)) {
            reportRefusal(property, refused->description);
            return false;
        }
    }
    return true;
}

// Fills a file dialog request from the box and waits for the result. open selects the open dialog,
// otherwise the save dialog; flags go with it unchanged. The given filter comes first, followed by
// one for all files.
void ppgMarquee::chooseFile(
    QLineEdit* box, bool open, std::int32_t flags, const QString& description, const QString& pattern)
{
    const QString start = box->text();
    FileDialogRequest request;
    request.open = open;
    request.flags = flags;
    request.filters = { { description, pattern }, { QStringLiteral("All Files (*.*)"), QStringLiteral("*.*") } };
    request.owner = this;
    // The dialog starts in the folder of the text, with its file name proposed; a name
    // no dialog could start from is dropped and the dialog starts empty.
    if (!start.isEmpty() && PropertyPageRules::usableStartingName(start)) {
        // Once resolved, a name like /signs/a.xml splits into the folder /signs and the proposed
        // name a.xml.
        const QFileInfo info(Paths::resolve(start));
        request.initialFolder = info.absolutePath();
        request.proposedName = info.fileName();
    }
    const FileDialogResult result = Dialogs::current().showFile(request);
    // The list of paths is checked as well, because first() must not be called on an empty list.
    if (result.outcome == DialogOutcome::Accepted && !result.paths.isEmpty())
        box->setText(result.paths.first());
}

// A message file is read, so the open dialog accepts just a file that exists.
void ppgMarquee::cmdMessage_Click()
{
    chooseFile(txtMessageFile, true, OFN_FILEMUSTEXIST, QStringLiteral("XML Files(*.xml)"), QStringLiteral("*.xml"));
}

// A log file may not exist yet, so this is a save dialog; it asks before an existing file is
// chosen.
void ppgMarquee::cmdLog_Click()
{
    chooseFile(
        txtMarqueeLogFile, false, OFN_OVERWRITEPROMPT, QStringLiteral("Text Files(*.txt)"), QStringLiteral("*.txt"));
}
