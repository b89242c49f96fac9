#pragma once
// The sound-effect table: three media sets side by side, one row per game event and
// letter key. A double-click picks a file for a cell, Delete empties a cell, "Preview"
// held down plays a clicked cell; the sets are exported to and imported from sound-set
// files. There is no cancel: every pick goes into the shared table at once, and closing
// the window, whichever way, saves the table to Sounds.dat.
//
// Grid row r shows entry r for r = 1..7 and entry r + 1 for r = 8..33 (entry 8 has no
// row); grid column c (1..3) shows media set c. Row 0 and column 0 are the headings.
#include <QDialog>
#include <QString>

class QMenu;
class QAction;
class QPushButton;
class QTableWidget;

class frmSoundEffects final : public QDialog {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmSoundEffects");
    static inline const QString EmptyCellText = QStringLiteral("Double click here to insert custom effect");
    static constexpr int GridRows = 34;
    static constexpr int GridCols = 4;

    frmSoundEffects();

    // The table entry a grid row shows (0 for the heading row).
    static int EntryOfRow(int row);

    void Grid1_Click();
    void Grid1_DblClick();
    void Grid1_KeyDown(int keyCode);
    void btnImport_Click();
    void btnExport_Click();
    void btnSaveExit_Click();
    void mnuSave_Click();

    QPushButton* btnImport;
    QPushButton* btnExport;
    QPushButton* bPreview;
    QPushButton* btnSaveExit;
    QTableWidget* Grid1;
    QAction* mnuSave;

    QString mstrLastMediaFolder;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Esc: the same unload as every other way out, so nothing picked or deleted is lost.
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);
    void showFileNames(bool placeholderForEmpty);

    int m_menuHeight = 0;
    bool m_unloaded = false;
};

namespace SoundEffectsWindow {
// Registers the window with the window registry.
void Register();
// "Edit Media": shows the table modally; returns when it has closed (and saved).
void ShowModal(QWidget* owner);
} // namespace SoundEffectsWindow
