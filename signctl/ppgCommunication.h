/*
 * Declares a page that loads its fields from the first selected control and writes them back on
 * Apply. The click handlers switch the visible frame and mark the page as changed.
 */
#pragma once
// The Communication page: the link (serial, TCP/IP or the simulator) and its settings.
// Only the frame of the chosen link is visible; nothing is disabled.
#include "signctl/PropertyPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class LUMAROLL_EXPORT ppgCommunication : public PropertyPage {
    Q_OBJECT
public:
    explicit ppgCommunication(QWidget* parent = nullptr);

    void Initialize() override;
    void SelectionChanged(const QList<Marquee*>& selectedControls) override;
    // Returns false as soon as the control refuses a value; values written before that stay
    // written.
    bool ApplyChanges() override;

    QGroupBox* Frame3;
    QRadioButton* optSerial;
    QRadioButton* optTCPIP;
    QRadioButton* optSimulate;
    QGroupBox* fraSerial;
    QLabel* lblSerialComPort;
    // The position in this list gives the port number, index 0 being port 1; the other serial
    // boxes go by their text.
    QComboBox* cboSerialComPort;
    QLabel* lblSerialBaudRate;
    QComboBox* cboSerialBaudRate;
    QLabel* lblSerialParity;
    QComboBox* cboSerialParity;
    QLabel* lblSerialDataBits;
    QComboBox* cboSerialDataBits;
    QLabel* lblSerialStopBits;
    QComboBox* cboSerialStopBits;
    QGroupBox* fraTCPIP;
    QLabel* lblNetworkAddress;
    QLineEdit* txtNetworkAddress;
    QLabel* lblNetworkPort;
    QLineEdit* txtNetworkPort;
    QGroupBox* fraSimulate;
    QLabel* lblSimulate;

    void optSerial_Click();
    void optTCPIP_Click();
    void optSimulate_Click();

protected:
    // Redirects Tab from optSerial to the port list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSettings(QGroupBox* visible);
    QComboBox* comboBox(QWidget* parent, int top);
    QLabel* label(const QString& text, QWidget* parent, int left, int top, int width, int height);
};
