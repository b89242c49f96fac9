#pragma once
// "Loading....": a small white window in the middle of the screen while the program
// starts; hidden when the start-up steps are done.
#include <QWidget>

namespace Controls {
class LabelControl;
}

class frmLoading : public QWidget {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmLoading");
    static constexpr int ClientWidth = 3240;
    static constexpr int ClientHeight = 1020;

    explicit frmLoading(QWidget* parent = nullptr);

    Controls::LabelControl* Label1 = nullptr;
};
