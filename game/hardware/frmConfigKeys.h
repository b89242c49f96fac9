#pragma once
// "Configure External Keyboard Keys": the two letters that judge an answer on the
// hidden-question window. It fills its boxes from the current keys at every opening and
// unloads when closed; every way of closing gives the boards back.
#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

class frmConfigKeys final : public QWidget {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmConfigKeys");
    frmConfigKeys();

    std::array<QLineEdit*, 2> txtKey {};
    QPushButton* btnFinished;
    QPushButton* btnKeyDefaults;
    QPushButton* btnCancel;

    void txtKey_Change(int Index);
    void btnFinished_Click();
    void btnKeyDefaults_Click();
    void btnCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

void RegisterConfigKeysForm();
