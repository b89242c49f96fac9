/*
 * Walks the operator through the questions of the loaded set whose media file cannot be found.
 * CheckGameSetMedia starts it after a load: it resolves the paths, disables the main window and
 * shows the dialog on the first missing file. A Repair click then deals with the current question
 * and steps on to the next missing one, until none is left and Finished may rewrite the set file.
 * Module1.gintMissingMediaIndex carries the 1-based number of the current question between these
 * steps, so it must be set before ShowMissingMedia runs. Cancel, Finished and the title bar all
 * end in closeDialog, which resets that number and enables the main window again.
 */
#include "game/gamesets/frmDialog2.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "game/gamesets/GameSetFile.h"
#include "game/gamesets/GameSetMedia.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/Twips.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageBoxes.h"

namespace {

const QString FormName = QStringLiteral("frmDialog2");

const QPair<QString, QString> PictureFiles { QStringLiteral("Picture Files(*bmp; *jpg)"),
    QStringLiteral("*.bmp; *.jpg") };
const QPair<QString, QString> SoundFiles { QStringLiteral("Sound Files(*wav; *.mp3; *.wma)"),
    QStringLiteral("*.wav; *.mp3; *.wma") };

QPixmap backgroundPicture(const QSize& size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, QColor(0x20, 0x38, 0x78));
    gradient.setColorAt(1, QColor(0x08, 0x10, 0x30));
    // A new QPixmap starts with undefined pixels, so the gradient has to cover the whole
    // rectangle.
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

QLabel* whiteLabel(QWidget* parent, const QString& text, const QRect& geometry, int pointSize, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(QFont(QStringLiteral("Arial"), pointSize, bold ? QFont::Bold : QFont::Normal));
    // The transparent background lets the gradient of imgBackground show through behind the text.
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

} // namespace

frmDialog2::frmDialog2(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(FormName);
    MainWindowForms::BelongToMainWindow(this);
    setWindowTitle(QStringLiteral("Missing Media"));
    setFont(QFont(QStringLiteral("Arial"), 9));
    const QRect client = Twips::toPixels(0, 0, 6900, 2850);
    setFixedSize(client.size());

    // Created before the other children, because later siblings stack above earlier ones: made
    // last, the background would cover the labels and buttons.
    imgBackground = new QLabel(this);
    imgBackground->setGeometry(client);
    imgBackground->setPixmap(backgroundPicture(client.size()));

    lblMissingMedia = whiteLabel(this, QStringLiteral("Orvandel detected a missing media file."),
        Twips::toPixels(240, 180, 6420, 360), 12, true);
    Label2 = whiteLabel(this, QStringLiteral("File Location:"), Twips::toPixels(240, 780, 1320, 300), 9);
    txtLocation = new QLineEdit(this);
    txtLocation->setGeometry(Twips::toPixels(1620, 740, 5040, 330));
    lblCatNum = whiteLabel(this, QString(), Twips::toPixels(240, 1170, 3000, 260), 9);
    lblQuestionNum = whiteLabel(this, QString(), Twips::toPixels(3660, 1170, 3000, 260), 9);

    btnRepair = new QPushButton(QStringLiteral("Repair "), this);
    btnRepair->setGeometry(Twips::toPixels(240, 1620, 1980, 480));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setGeometry(Twips::toPixels(2460, 1620, 1980, 480));
    btnFinished = new QPushButton(QStringLiteral("Finished"), this);
    btnFinished->setGeometry(Twips::toPixels(4680, 1620, 1980, 480));
    lblRecommended = whiteLabel(this, QStringLiteral("(Recommended)"), Twips::toPixels(240, 2160, 1980, 300), 8);
    lblRecommended->setAlignment(Qt::AlignHCenter);

    connect(btnRepair, &QPushButton::clicked, this, &frmDialog2::btnRepair_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmDialog2::btnCancel_Click);
    connect(btnFinished, &QPushButton::clicked, this, &frmDialog2::btnFinished_Click);
}

frmDialog2* frmDialog2::form()
{
    FormRegistry& registry = FormRegistry::instance();
    // The factory is registered once, on the first call; later calls go straight to the registry.
    if (!registry.isRegistered(FormName))
        registry.registerForm(FormName, [] { return new frmDialog2; });
    return registry.form<frmDialog2>(FormName);
}

void frmDialog2::ShowMissingMedia(QWidget* mainWindow)
{
    m_mainWindow = mainWindow;
    if (mainWindow)
        move(mainWindow->pos());
    // The question number counts from 1 and the table from 0, so question 1 is element 0. The
    // number must already name a question here.
    const int n = Module1.gintMissingMediaIndex;
    txtLocation->setText(Module1.gudtGameQuestions[n - 1].questionText());
    // Finished stays off until a forward search has found no further missing file.
    btnFinished->setEnabled(false);
    btnRepair->setEnabled(true);
    btnCancel->setEnabled(true);
    show();
}

void frmDialog2::btnRepair_Click()
{
    const int n = Module1.gintMissingMediaIndex;
    if (n >= 1 && n <= MaxGameQuestions) {
        QuestionRecord& record = Module1.gudtGameQuestions[n - 1];
        const QString path = record.questionText();
        // A known ending decides the file types offered, whatever the question's type says. With
        // another ending the types chosen by the last step stay in force.
        if (HasSoundSuffix(path))
            m_cdSoundPictureFilter = { SoundFiles };
        else if (HasPictureSuffix(path))
            m_cdSoundPictureFilter = { PictureFiles };

        FileDialogRequest cdSoundPicture;
        cdSoundPicture.open = true;
        cdSoundPicture.initialFolder = GetFolderOfPath(path);
        cdSoundPicture.proposedName = GetFileNameOfPath(path);
        cdSoundPicture.filters = m_cdSoundPictureFilter;
        cdSoundPicture.owner = this;
        const FileDialogResult chosen = Dialogs::current().showFile(cdSoundPicture);
        if (chosen.outcome == DialogOutcome::Accepted && !chosen.paths.isEmpty()) {
            const QString newPath = chosen.paths.first().trimmed();
            if (!FitsQuestionField(newPath)) {
                // The field would cut it: the question stays where it is, for another choice.
                MsgBox(PathTooLongMessage, vbOKOnly, QString(), this);
                return;
            }
            // Only a file that exists replaces the stored path. The record changes in memory at
            // once; the set file waits for Finished.
            if (MediaFileExists(newPath)) {
                txtLocation->setText(newPath);
                record.setQuestion(newPath);
            }
        }
    }

    // Reached after a repair, a cancelled file dialog and a file that does not exist alike, so
    // each of them moves on. Only a path too long for the field returns earlier and keeps the
    // question.
    const bool allVisited = FindNextMissingMedia();
    btnFinished->setEnabled(allVisited);
    btnRepair->setEnabled(!allVisited);
}

bool frmDialog2::FindNextMissingMedia()
{
    // Always forward: a question passed over is not offered again.
    const int next
        = NextMissingMedia(Module1.gudtGameQuestions, Module1.gintGameQuestionCount, Module1.gintMissingMediaIndex);
    // 0 means no missing file lies ahead. The index goes back to 1, and the true result lets the
    // caller swap Repair for Finished.
    if (next == 0) {
        Module1.gintMissingMediaIndex = 1;
        return true;
    }
    Module1.gintMissingMediaIndex = static_cast<std::int16_t>(next);
    const QuestionRecord& record = Module1.gudtGameQuestions[next - 1];
    const QString type = record.QuestionType.trimmed();
    // The type "P" or "S" decides first, and the ending only for other types: "T" with "a.jpg"
    // offers pictures, "S" with "a.jpg" still offers sounds, and "T" with "a.mp3" offers sounds.
    if (type == QLatin1String("P") || (type != QLatin1String("S") && HasPictureSuffix(record.questionText())))
        m_cdSoundPictureFilter = { PictureFiles };
    else
        m_cdSoundPictureFilter = { SoundFiles };
    txtLocation->setText(record.questionText());
    btnFinished->setEnabled(false);
    return false;
}

void frmDialog2::btnCancel_Click()
{
    // hide() sends no close event, so closeDialog must be called here. Nothing is written: paths
    // repaired so far stay in the loaded set only.
    closeDialog();
    hide();
}

void frmDialog2::btnFinished_Click()
{
    // Saved while the dialog is still visible, since an error message takes it as owner. The
    // dialog closes after a failed write too.
    SaveFile();
    closeDialog();
    hide();
}

void frmDialog2::SaveFile()
{
    const FileError error = WriteGameSetFile(Module1.gstrGameSetFile, RepairedSetLines(Module1.gudtGameQuestions));
    if (error)
        ShowFileError(error, FormName, QStringLiteral("SaveFile"), Module1.gstrGameSetFile, this);
}

void frmDialog2::closeDialog()
{
    Module1.gintMissingMediaIndex = 1;
    // m_mainWindow is a QPointer and turns null when that window is destroyed, so this test also
    // covers a main window that went first.
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

void frmDialog2::closeEvent(QCloseEvent* event)
{
    // The title bar's close is a Cancel: the main window must never stay disabled.
    closeDialog();
    event->accept();
}

void CheckGameSetMedia(QWidget* mainWindow)
{
    const int missing = ResolveGameSetMedia(Module1.gudtGameQuestions, Module1.gintGameQuestionCount);
    if (missing == 0)
        return;
    // ShowMissingMedia reads this number to find the record, so it is stored before the dialog is
    // shown.
    Module1.gintMissingMediaIndex = static_cast<std::int16_t>(missing);
    if (mainWindow)
        mainWindow->setEnabled(false);
    frmDialog2::form()->ShowMissingMedia(mainWindow);
}
