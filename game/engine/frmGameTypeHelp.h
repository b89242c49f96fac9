#pragma once
// "Game Type Descriptions": the five game types with a description each, and Close.
// Made afresh at every opening; every way of closing it enables the boards again.
#include <QDialog>
#include <QString>
#include <array>

class QPushButton;

struct GameTypeDescription {
    QString heading;
    QString description;
};
const std::array<GameTypeDescription, 5>& GameTypeDescriptions();

class frmGameTypeHelp : public QDialog {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmGameTypeHelp");

    explicit frmGameTypeHelp(QWidget* parent = nullptr);

    QPushButton* btnClose = nullptr;
    void btnClose_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { btnClose_Click(); }
};
