#pragma once
// The About window: the About picture, the version date and OK. OK hides it; closing it
// by its frame unloads it. Both enable the boards again.
#include <QDialog>

class QPushButton;

namespace Controls {
class ImageControl;
class LabelControl;
}

class frmHelpAbout : public QDialog {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmHelpAbout");
    static constexpr int ClientWidth = 10290;
    static constexpr int ClientHeight = 10005;

    explicit frmHelpAbout(QWidget* parent = nullptr);

    Controls::ImageControl* Image1 = nullptr;
    Controls::LabelControl* lblVersion = nullptr;
    QPushButton* frmHelp = nullptr; // the "OK" button

    void frmHelp_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { frmHelp_Click(); }

private:
    void Form_Unload();
};
