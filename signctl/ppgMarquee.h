#pragma once
// The General page: sign type, address, message file and error log file.
#include "signctl/PropertyPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class LUMAROLL_EXPORT ppgMarquee : public PropertyPage {
    Q_OBJECT
public:
    explicit ppgMarquee(QWidget* parent = nullptr);

    void Initialize() override;
    void SelectionChanged(const QList<Marquee*>& selectedControls) override;
    bool ApplyChanges() override;

    QGroupBox* Frame1;
    QLabel* lblMarqueeType;
    QComboBox* cboMarqueeType;
    QLabel* Label2;
    QLineEdit* txtMarqueeAddress;
    QLabel* Label1;
    QLineEdit* txtMessageFile;
    QPushButton* cmdMessage;
    QLabel* Label3;
    QLineEdit* txtMarqueeLogFile;
    QPushButton* cmdLog;

    void cmdMessage_Click();
    void cmdLog_Click();

private:
    // Shows the open or save dialog starting from the box's text; a chosen file goes
    // into the box, a cancel or a failure leaves it.
    void chooseFile(QLineEdit* box, bool open, std::int32_t flags, const QString& description, const QString& pattern);
};
