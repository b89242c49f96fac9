/*
 * Builds the page for a sign's link settings and carries values between its fields and the first
 * selected control. SelectionChanged loads the fields from that control, and ApplyChanges writes
 * them back as text through PropertyPageRules. Initialize has to fill the lists before a selection
 * is loaded, because a serial port is shown by picking its entry. Edits and the option buttons'
 * click handlers mark the page as changed, and loading ends by clearing that mark.
 */
#include "signctl/ppgCommunication.h"

#include "platform/ui/ClickFromCode.h"
#include "signctl/Marquee.h"
#include "signctl/PropertyPageRules.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// The widgets have the page or one of its frames as parent, so Qt deletes them with the page. The
// numbers given to place are left, top, width and height.
ppgCommunication::ppgCommunication(QWidget* parent)
    : PropertyPage(QStringLiteral("Communication"), parent)
{
    Frame3 = new QGroupBox(QStringLiteral("Mode"), this);
    place(Frame3, 240, 120, 1695, 3135);
    // Radio buttons with the same parent exclude one another, so Frame3 turns these three into a
    // single choice.
    optSerial = new QRadioButton(QStringLiteral("Serial"), Frame3);
    place(optSerial, 360, 360, 1215, 495);
    optTCPIP = new QRadioButton(QStringLiteral("TCP/IP"), Frame3);
    place(optTCPIP, 360, 840, 1215, 495);
    optSimulate = new QRadioButton(QStringLiteral("Simulate"), Frame3);
    place(optSimulate, 360, 1320, 975, 495);

    // The three settings frames lie on top of each other.
    fraSerial = new QGroupBox(QStringLiteral("Settings"), this);
    place(fraSerial, 2160, 120, 3495, 3135);
    lblSerialComPort = label(QStringLiteral("ComPort:"), fraSerial, 360, 480, 1365, 240);
    cboSerialComPort = comboBox(fraSerial, 480);
    lblSerialBaudRate = label(QStringLiteral("BaudRate:"), fraSerial, 360, 960, 1365, 240);
    cboSerialBaudRate = comboBox(fraSerial, 960);
    lblSerialParity = label(QStringLiteral("Parity:"), fraSerial, 360, 1440, 1365, 240);
    cboSerialParity = comboBox(fraSerial, 1440);
    lblSerialDataBits = label(QStringLiteral("DataBits:"), fraSerial, 360, 1950, 1365, 240);
    cboSerialDataBits = comboBox(fraSerial, 1920);
    lblSerialStopBits = label(QStringLiteral("StopBits:"), fraSerial, 360, 2400, 1365, 240);
    cboSerialStopBits = comboBox(fraSerial, 2400);

    fraTCPIP = new QGroupBox(QStringLiteral("Settings"), this);
    place(fraTCPIP, 2160, 120, 3495, 3135);
    lblNetworkAddress = label(QStringLiteral("IP Address:"), fraTCPIP, 360, 480, 900, 240);
    txtNetworkAddress = new QLineEdit(fraTCPIP);
    place(txtNetworkAddress, 1320, 480, 1740, 330);
    lblNetworkPort = label(QStringLiteral("Port:"), fraTCPIP, 360, 960, 900, 240);
    txtNetworkPort = new QLineEdit(fraTCPIP);
    place(txtNetworkPort, 1320, 960, 1740, 330);

    fraSimulate = new QGroupBox(QStringLiteral("Settings"), this);
    place(fraSimulate, 2160, 120, 3495, 3135);
    lblSimulate = label(QStringLiteral("No settings for simulation"), fraSimulate, 360, 480, 2775, 255);

    // One chain runs through the fields of all three frames. Qt passes over hidden widgets when
    // focus moves, so the fields of the frames not shown drop out by themselves.
    setTabOrder(optSerial, optTCPIP);
    setTabOrder(optTCPIP, cboSerialComPort);
    setTabOrder(cboSerialComPort, cboSerialBaudRate);
    setTabOrder(cboSerialBaudRate, cboSerialParity);
    setTabOrder(cboSerialParity, cboSerialDataBits);
    setTabOrder(cboSerialDataBits, cboSerialStopBits);
    setTabOrder(cboSerialStopBits, txtNetworkAddress);
    setTabOrder(txtNetworkAddress, txtNetworkPort);
    setTabOrder(txtNetworkPort, optSimulate);

    connect(optSerial, &QRadioButton::clicked, this, &ppgCommunication::optSerial_Click);
    connect(optTCPIP, &QRadioButton::clicked, this, &ppgCommunication::optTCPIP_Click);
    connect(optSimulate, &QRadioButton::clicked, this, &ppgCommunication::optSimulate_Click);
    optSerial->installEventFilter(this);

    const auto markChanged = [this] { setChanged(true); };
    // Both signals come from the user and not from code that fills a list or sets its text, so
    // loading does not mark the page through these boxes. lineEdit() exists because comboBox()
    // made them editable.
    for (QComboBox* box :
        { cboSerialComPort, cboSerialBaudRate, cboSerialParity, cboSerialDataBits, cboSerialStopBits }) {
        connect(box, &QComboBox::activated, this, markChanged);
        // A typed entry counts as an edit too, or Apply would never offer to keep it.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, markChanged);
    }
    // Unlike textEdited, textChanged also fires when code sets a different text. Loading a control
    // therefore marks the page, which is why SelectionChanged clears the mark at its end.
    for (QLineEdit* box : { txtNetworkAddress, txtNetworkPort }) {
        connect(box, &QLineEdit::textChanged, this, markChanged);
        selectAllOnFocus(box);
    }
    // The key rule judges single keystrokes; the text as a whole is checked when the focus leaves
    // the field.
    filterKeys(txtNetworkPort, &PropertyPageRules::networkPortKey);
    onLostFocus(txtNetworkPort, [this] {
        const QString corrected = PropertyPageRules::networkPortLeft(txtNetworkPort->text());
        // Writing back just a differing text keeps the cursor and undo history of an entry that
        // was already right. A correction counts as an edit through textChanged.
        if (corrected != txtNetworkPort->text())
            txtNetworkPort->setText(corrected);
    });
}

QLabel* ppgCommunication::label(const QString& text, QWidget* parent, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    place(l, left, top, width, height);
    return l;
}

// Makes an editable list at the left edge and width shared by the serial settings; the caller
// picks the row with top.
QComboBox* ppgCommunication::comboBox(QWidget* parent, int top)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Without this, pressing Enter on typed text would add it to the list. For the port box that
    // would give the new text a position, and ApplyChanges turns positions into port numbers.
    box->setInsertPolicy(QComboBox::NoInsert);
    place(box, 1680, top, 1335, 315);
    return box;
}

// Fills the serial lists. The order of the port entries matters: the entry at index 2 stands for
// port 3, both when loading and when applying.
void ppgCommunication::Initialize()
{
    const QList<QPair<QComboBox*, QStringList>> lists = {
        { cboSerialComPort, PropertyPageRules::comPortEntries() },
        { cboSerialBaudRate, PropertyPageRules::baudRateEntries() },
        { cboSerialParity, PropertyPageRules::parityEntries() },
        { cboSerialDataBits, PropertyPageRules::dataBitsEntries() },
        { cboSerialStopBits, PropertyPageRules::stopBitsEntries() },
    };
    for (const auto& [box, entries] : lists) {
        // Emptying the box first keeps a second call from doubling the entries.
        box->clear();
        box->addItems(entries);
    }
    setChanged(false);
}

void ppgCommunication::SelectionChanged(const QList<Marquee*>& selectedControls)
{
    // The selection is stored even when it has no first control, so ApplyChanges sees the same
    // selection. In that case the fields keep their previous contents.
    setSelection(selectedControls);
    Marquee* control = firstSelected();
    if (!control)
        return;
    txtNetworkPort->setText(QString::number(control->NetworkPort()));
    txtNetworkAddress->setText(control->NetworkAddress());
    const int port = control->SerialComPort();
    if (!Vb::setListIndex(cboSerialComPort, port - 1)) {
        // A port without an entry shows as its name; until a listed port is chosen, Apply
        // writes port 0, which the control refuses.
        cboSerialComPort->setCurrentIndex(-1);
        cboSerialComPort->setEditText(QStringLiteral("COM %1").arg(port));
    }
    // These four boxes work by text, not by position, so a value missing from the list is still
    // shown and goes back unchanged on Apply.
    cboSerialBaudRate->setEditText(QString::number(control->SerialBaudRate()));
    cboSerialParity->setEditText(control->SerialParity());
    cboSerialDataBits->setEditText(QString::number(control->SerialDataBits()));
    cboSerialStopBits->setEditText(QString::number(control->SerialStopBits()));
    switch (control->MarqueeConnectMode()) {
    case MarqueeChecks::ConnectSerial:
        Vb::setOptionValue(optSerial, true);
        break;
    case MarqueeChecks::ConnectTcp:
        Vb::setOptionValue(optTCPIP, true);
        break;
    // Any mode other than serial or TCP shows as simulation, and ApplyChanges would then write
    // mode 2.
    default:
        Vb::setOptionValue(optSimulate, true);
        break;
    }
    // This has to come last, since the setText calls above may have marked the page as changed.
    setChanged(false);
}

// Writes the fields to the first selected control in the order of the list and stops at the first
// refusal. Properties earlier in the list have been written by then and are not rolled back. With
// nothing selected there is nothing to write, which counts as success.
bool ppgCommunication::ApplyChanges()
{
    Marquee* control = firstSelected();
    if (!control)
        return true;
    // A typed port name that is one of the entries selects it; any other text gives 0.
    const int portIndex = cboSerialComPort->findText(cboSerialComPort->currentText(), Qt::MatchExactly);
    // The mode is given as text because it goes through letFromText like the other values.
    const QString connectMode = optSerial->isChecked() ? QStringLiteral("0")
        : optTCPIP->isChecked()                        ? QStringLiteral("1")
                                                       : QStringLiteral("2");
    const QList<QPair<QString, QString>> writes = {
        { QStringLiteral("NetworkPort"), txtNetworkPort->text() },
        { QStringLiteral("NetworkAddress"), txtNetworkAddress->text() },
        { QStringLiteral("SerialComPort"), QString::number(portIndex + 1) },
        { QStringLiteral("SerialBaudRate"), cboSerialBaudRate->currentText() },
        { QStringLiteral("SerialParity"), cboSerialParity->currentText() },
        { QStringLiteral("SerialDataBits"), cboSerialDataBits->currentText() },
        { QStringLiteral("SerialStopBits"), cboSerialStopBits->currentText() },
        { QStringLiteral("MarqueeConnectMode"), connectMode },
    };
    // A refusal tests as true and carries the description to report; returning false tells the
    // caller that the page was not fully applied.
    for (const auto& [property, text] : writes) {
        if (const PropertyLet refused = PropertyPageRules::letFromText(*control, property, text)) {
            reportRefusal(property, refused->description);
            return false;
        }
    }
    return true;
}

// Shows the given frame and hides the other two. As they share one rectangle, leaving two visible
// would make one cover the other.
void ppgCommunication::showSettings(QGroupBox* visible)
{
    for (QGroupBox* frame : { fraSerial, fraTCPIP, fraSimulate })
        frame->setVisible(frame == visible);
}

// Choosing a link swaps the settings frame and marks the page. Nothing reaches the control until
// ApplyChanges reads which button is checked.
void ppgCommunication::optSerial_Click()
{
    showSettings(fraSerial);
    setChanged(true);
}

void ppgCommunication::optTCPIP_Click()
{
    showSettings(fraTCPIP);
    setChanged(true);
}

void ppgCommunication::optSimulate_Click()
{
    showSettings(fraSimulate);
    setChanged(true);
}

// Sees the keys of optSerial before the button does. Without it, Tab would follow the tab order
// set in the constructor, where optTCPIP comes next. Shift+Tab arrives as Key_Backtab and is not
// caught here.
bool ppgCommunication::eventFilter(QObject* watched, QEvent* event)
{
    // From the serial choice, Tab goes straight to its first setting.
    if (watched == optSerial && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        cboSerialComPort->setFocus(Qt::TabFocusReason);
        // Returning true consumes the key; otherwise the focus would move on once more from the
        // port box.
        return true;
    }
    return PropertyPage::eventFilter(watched, event);
}
