#pragma once
// "Quadrivo Editor": the operator writes a game set one question at a time on the
// editor's own table (Module1.gudtEditorQuestions), never on the set being played. Its
// File commands open, save, print and import sets; only a plain Save whose file is the
// set loaded for play copies the set, with its count, into the game's table. The window
// is modeless; while it is open the boards are disabled, and its Exit hides it and
// enables them again.
#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "game/gamesets/EditorCommands.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTextEdit;

// The largest font size from 80 down to 6 at which text, wrapped within the preview's
// width less 100 twips, fits the preview with 100 twips to spare in height and 50 in
// width; 5 when none fits. font gives the name, bold and italic.
int FitPreviewFontSize(const QFont& font, const QString& text, int previewWidthTwips, int previewHeightTwips);

class frmEditor : public QWidget {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmEditor");

    explicit frmEditor(QWidget* parent = nullptr);

    // The window, loaded on first use.
    static frmEditor* form();

    void DisplayEditQuestion();
    bool DisplayPicture(const QString& pstrFilename);

    // Navigation, insert and delete.
    void btnNext_Click();
    void btnBack_Click();
    void btnForward_Click();
    void btnBack10_Click();
    void btnForward10_Click();
    void btnInsertQuestion_Click();
    void btnDeleteQuestion_Click();
    // Kinds of question, font and sound.
    void btnText_Click();
    void btnPicture_Click();
    void btnSound_Click();
    void btnFont_Click();
    void btnFontColor_Click();
    void btnDefault_Click();
    void btnPlay_Click();
    void btnStop_Click();
    void txtEnterQuestion_Change();
    void txtAnswer_Change();
    void txtEnterQuestion_LostFocus();
    void txtDisplayQuestion_Click();
    // File commands.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuSaveAs_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void btnImport_Click();

    // The reset each opening runs; Form_Activate also stops the sound clip and shows the
    // question entry.
    void Form_Load();
    void Form_Activate();
    // The close box (unload mode 0, vbFormControlMenu) runs Exit and keeps the window
    // loaded; answers whether the unload is cancelled. Other modes do nothing here.
    bool Form_QueryUnload(int unloadMode);
    // The program's exit unloads the window: Exit runs, but nothing it answers keeps it.
    void Form_Unload();

    int mintCurrentQuestion = 1;
    bool mblnSetChanged = false;
    QString mstrFileName;
    // The preview's fore colour, a Windows colour value.
    std::int32_t previewForeColor() const { return m_previewColor; }
    // The file the open dialog cd1EditorDialog chose last.
    QString cd1EditorDialogFileName() const { return m_cd1EditorDialogFileName; }

    QMenuBar* menuBar;
    QMenu* mnuFile;
    QAction* mnuFileNew;
    QAction* mnuFileOpen;
    QAction* mnuFileSave;
    QAction* mnuSaveAs;
    QAction* mnuFilePrint;
    QAction* mnuFileExit;

    QLabel* lblQuestion;
    QLabel* lblQuestionPrompt;
    QLineEdit* txtEnterQuestion;
    QTextEdit* txtDisplayQuestion;
    QLabel* lblAnswer;
    QLineEdit* txtAnswer;
    QLabel* lblPath;
    QLineEdit* txtPath;
    QFrame* picQuestionPicture;
    QLabel* picImageResize;
    QFrame* frmSoundButtons;
    QPushButton* btnPlay;
    QPushButton* btnStop;
    QPushButton* btnText;
    QPushButton* btnPicture;
    QPushButton* btnSound;
    QPushButton* btnFont;
    QPushButton* btnFontColor;
    QPushButton* btnDefault;
    QPushButton* btnBack10;
    QPushButton* btnBack;
    QPushButton* btnForward;
    QPushButton* btnForward10;
    QPushButton* btnNext;
    QPushButton* btnInsertQuestion;
    QPushButton* btnDeleteQuestion;
    QPushButton* btnImport;
    QLabel* lblImport;
    QPushButton* btnNewFile;
    QPushButton* btnFileOpen;
    QPushButton* btnSave;
    QPushButton* btnSaveAs;
    QPushButton* btnPrint;
    QLabel* lblNumQuestionsCaption;
    QLabel* lblNumQuestions;
    QCheckBox* chkSpellChecker;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void connectHandlers();

    int currentRecordIndex() const;
    QuestionRecord& currentRecord();
    void refreshCount();
    void afterMove(const EditorMove& move);
    void ResetQuestionDisplay();
    void ClearQuestions();
    void EnableEditorControls(bool enabled);
    void resetOnOpening(bool activating);
    void setPreviewFont(const QString& name, int size, bool bold, bool italic);
    void setPreviewColor(std::int32_t color);
    // The open dialog cd1EditorDialog; the chosen path, trimmed, or empty.
    QString showEditorDialog(const QString& filter, const QString& initialFolder);
    QString choosePicturePath(const QString& filter);

    // File commands (frmEditorFile.cpp).
    bool OpenFile();
    bool SaveFile(const QString& name);
    // After a save compacted the table: the cursor and count follow the questions, and
    // the window shows the record that now holds the question it showed.
    void showAfterCompacting(const QuestionTable& before);
    void ImportSiblingSet();
    // Exit's question and save; true when the editor may close.
    bool askToCloseEditor();
    void closeEditor();

    QFont m_previewFont;
    std::int32_t m_previewColor = 16777215;
    QString m_cd1EditorDialogFileName;
    bool m_unloading = false;
};
