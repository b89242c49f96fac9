#pragma once
// frmConnectToProjector, the projector-connection help: one picture whose exit image
// closes it. It is shown modally without an owner; the menu waits until it closes.
#include <QDialog>

namespace Controls {
class ImageControl;
}

class frmConnectToProjector : public QDialog {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmConnectToProjector");

    explicit frmConnectToProjector(QWidget* parent = nullptr);

    Controls::ImageControl* imgBackground = nullptr;
    Controls::ImageControl* imgExit = nullptr;

    void imgExit_Click();
};
