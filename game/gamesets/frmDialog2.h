#pragma once
// "Missing Media": walks the picture and sound questions of the loaded set whose
// files are missing, one at a time, lets the operator point to each file's new place
// and, with Finished, rewrites the set file. Repaired paths take effect at once in
// Module1.gudtGameQuestions, so the game can go on even when the file is not
// rewritten. While it is shown the main window is disabled; every way of closing it,
// the title bar included, enables the main window again.
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class frmDialog2 : public QWidget {
    Q_OBJECT
public:
    explicit frmDialog2(QWidget* parent = nullptr);

    // The window, loaded on first use.
    static frmDialog2* form();

    // Sets the dialog up for question Module1.gintMissingMediaIndex and shows it
    // (modeless) at the main window's top left corner.
    void ShowMissingMedia(QWidget* mainWindow);

    void btnRepair_Click();
    void btnCancel_Click();
    void btnFinished_Click();

    QLabel* imgBackground;
    QLabel* lblMissingMedia;
    QLabel* Label2;
    QLineEdit* txtLocation;
    QPushButton* btnRepair;
    QPushButton* btnCancel;
    QPushButton* btnFinished;
    QLabel* lblRecommended;
    QLabel* lblCatNum;
    QLabel* lblQuestionNum;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool FindNextMissingMedia();
    void SaveFile();
    void closeDialog();

    QPointer<QWidget> m_mainWindow;
    // The file types of the open dialog cdSoundPicture; a file ending it does not
    // know keeps the types of the file before.
    QList<QPair<QString, QString>> m_cdSoundPictureFilter;
};

// After a successful load: resolves the set's media paths and, when a file is
// missing, disables mainWindow and shows the repair dialog on the first such question.
void CheckGameSetMedia(QWidget* mainWindow);
