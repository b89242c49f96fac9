#pragma once
// "Edit Current Set or Create New Set?": shown by the main window's Edit button when a
// set is loaded for play. Current opens the editor on a copy of that set, New on an
// empty one. It is hidden, not unloaded, after a choice, so it keeps its place.
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class frmEditChoice : public QWidget {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmEditChoice");

    explicit frmEditChoice(QWidget* parent = nullptr);

    // The window, loaded on first use.
    static frmEditChoice* form();

    void Form_Load();
    void btnCurrent_Click();
    void New_Click();
    // The close box (unload mode 0) enables the boards again and lets the window unload;
    // answers whether the unload is cancelled (never).
    bool Form_QueryUnload(int unloadMode);

    QLabel* lblPrompt;
    QPushButton* btnCurrent;
    QPushButton* New;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openEditor(bool currentSet);
};
