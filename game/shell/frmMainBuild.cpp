// Building the operator's window: every control, its design caption, place (twips),
// font and state. Behaviour is connected elsewhere.
#include "game/shell/frmMain.h"

#include "game/engine/GameOptions.h"
#include "game/engine/Scores.h"
#include "game/shell/ShowColors.h"
#include "platform/core/Paths.h"
#include "platform/ui/VbTimer.h"
#include "signctl/Marquee.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

using Controls::designFont;
using Controls::placeTwips;

namespace {

using namespace ShowColors;
// Red is in the lowest byte and blue in the highest, so 0x80 at the front is blue 128; read in the
// order of a web colour it would be a dark red.
constexpr std::int32_t Navy = 0x800000; // 0, 0, 128

// Makes a named button at a place given in twips, relative to its parent, which also owns it.
// Without focus, a button that was just clicked cannot catch the next space key as another press.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w,
    double h, double points = 9.75, bool bold = true)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(designFont(QStringLiteral("Arial"), points, bold));
    b->setFocusPolicy(Qt::NoFocus);
    placeTwips(b, l, t, w, h);
    return b;
}

// Radio buttons with the same parent switch each other off, so each set of choices needs a frame
// of its own as parent. Two sets placed directly on the client would act as one.
QRadioButton* option(
    QWidget* parent, const QString& name, const QString& caption, double l, double t, double w, double h = 285)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    o->setFont(designFont(QStringLiteral("Arial"), 9, true));
    o->setFocusPolicy(Qt::NoFocus);
    placeTwips(o, l, t, w, h);
    return o;
}

// Besides its border, a frame gives its radio buttons a common parent and so makes them one set.
// Places of the controls inside count from the frame's corner, not from the client's.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w, double h)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    f->setFont(designFont(QStringLiteral("Arial"), 9, true));
    placeTwips(f, l, t, w, h);
    return f;
}

// The label starts transparent; a caller that wants a back colour turns this off again, as the
// second score labels do.
LabelControl* label(QWidget* parent, const QString& name, const QString& caption, double l, double t, double w,
    double h, double points = 9, bool bold = true)
{
    auto* lbl = new LabelControl(parent, name, caption);
    lbl->setFont(designFont(QStringLiteral("Arial"), points, bold));
    lbl->setTransparent(true);
    lbl->Move(l, t, w, h);
    return lbl;
}

// The box has no text of its own: the words stand in a separate label, and connectOwnHandlers
// passes a click on that label to the box.
QCheckBox* check(QWidget* parent, const QString& name, double l, double t)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(name);
    c->setFocusPolicy(Qt::NoFocus);
    placeTwips(c, l, t, 285, 285);
    return c;
}

QComboBox* dropDown(QWidget* parent, const QString& name, const QStringList& items, double l, double t, double w)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setFont(designFont(QStringLiteral("Arial"), 9, true));
    c->setFocusPolicy(Qt::NoFocus);
    c->addItems(items);
    // Qt selects the first item added to an empty list, so the choice is taken away again after
    // the items are in. Whoever adds the first items later must do the same or choose an entry.
    c->setCurrentIndex(-1);
    placeTwips(c, l, t, w, 330);
    return c;
}

// Visibility is set on the control itself, so an image made with false stays hidden when the
// window is shown, until code shows it.
ImageControl* image(QWidget* parent, const QString& name, double l, double t, double w, double h, bool visible = true)
{
    auto* img = new ImageControl(parent, name);
    img->Move(l, t, w, h);
    img->setVisible(visible);
    return img;
}

// The Wingdings "u" of the arrows is a filled diamond; where that font is missing the
// same shape comes from the diamond character.
QString arrowGlyph(QFont& font)
{
    // The family is changed in the caller's own font, and only when "u" is returned: letter and
    // font belong together, as "u" in another font is just a letter.
    if (QFontDatabase::hasFamily(QStringLiteral("Wingdings"))) {
        font.setFamily(QStringLiteral("Wingdings"));
        return QStringLiteral("u");
    }
    return QString(QChar(0x25C6));
}

LabelControl* arrow(QWidget* parent, const QString& name, double l, double t)
{
    auto* lbl = new LabelControl(parent, name);
    QFont font = designFont(QStringLiteral("Arial"), 18, true);
    // arrowGlyph may switch the font to Wingdings, so it must run before setFont; the other way
    // round, the label would show the letter "u" in Arial.
    lbl->setCaption(arrowGlyph(font));
    lbl->setFont(font);
    lbl->setTransparent(true);
    lbl->setForeColor(Red);
    lbl->setAlignment(Qt::AlignCenter);
    lbl->Move(l, t, 360, 450);
    // Arrows start hidden, so the code that wants to point the operator to a control has to show
    // them.
    lbl->hide();
    return lbl;
}

// The help button's picture: a question mark in a blue disc.
QPixmap helpPicture()
{
    QPixmap pixmap(48, 48);
    // A new pixmap has undefined contents; the transparent fill lets the button show through in
    // the corners around the disc.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1E, 0x4F, 0xB0));
    p.setPen(QPen(Qt::white, 3));
    // The circle runs from 3 to 45 and the pen, 3 wide, adds 1.5 on either side. The ring so
    // reaches from 1.5 to 46.5 and is not cut off at the edge of the 48 pixels.
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setFont(designFont(QStringLiteral("Arial"), 22, true));
    // The text is centred in the whole pixmap, whose middle at 24,24 is also the middle of the
    // disc (3 + 42 / 2).
    p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

} // namespace

// Keeps each entry in a field, so that connectOwnHandlers can connect it and other code can change
// it. The menus themselves are kept only through their menuAction, which stands for the whole
// menu: disabling mnuFile closes off everything under File.
void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    mnuFile = file->menuAction();
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileOptions = file->addAction(QStringLiteral("&Options"));
    mnuFileOptions->setObjectName(QStringLiteral("mnuFileOptions"));
    mnuFileSep = file->addSeparator();
    mnuFileSep->setObjectName(QStringLiteral("mnuFileSep"));
    fileClearAllScores = file->addAction(QStringLiteral("&Clear All Scores"));
    fileClearAllScores->setObjectName(QStringLiteral("fileClearAllScores"));
    sep = file->addSeparator();
    sep->setObjectName(QStringLiteral("sep"));
    fileExit = file->addAction(QStringLiteral("E&xit"));
    fileExit->setObjectName(QStringLiteral("fileExit"));
    // A top-level entry that acts as a command.
    mnuFileAddPlayerNames = bar->addAction(QStringLiteral("|    Add Player &Names"));
    mnuFileAddPlayerNames->setObjectName(QStringLiteral("mnuFileAddPlayerNames"));
    // The bar in the caption is plain text that sets the entry apart from its neighbour; the &
    // marks H as the key for use with Alt.
    QMenu* help = bar->addMenu(QStringLiteral("|    &Help"));
    mnuHelp = help->menuAction();
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpProjector = help->addAction(QStringLiteral("&Connect to Projector"));
    mnuHelpProjector->setObjectName(QStringLiteral("mnuHelpProjector"));
    mnuHelpUpdates = help->addAction(QStringLiteral("Check For Updates"));
    mnuHelpUpdates->setObjectName(QStringLiteral("mnuHelpUpdates"));
    mnuHelpAbout = help->addAction(QStringLiteral("&About"));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
}

// Builds the heading, then for each of the three players a column with the name, the score and the
// step buttons, and last the two value lists and the second score labels. The columns are built in
// one loop through local arrays, and the fields with a player's number in their name are filled
// from these afterwards.
void frmMain::buildHeaderAndPlayers()
{
    QWidget* client = centralWidget();
    txtOptionalHeading = new QLineEdit(client);
    txtOptionalHeading->setObjectName(QStringLiteral("txtOptionalHeading"));
    txtOptionalHeading->setReadOnly(true);
    txtOptionalHeading->setAlignment(Qt::AlignCenter);
    txtOptionalHeading->setFont(designFont(QStringLiteral("Comic Sans MS"), 18, true));
    txtOptionalHeading->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(0,0,80); color: rgb(255,255,0); }"));
    txtOptionalHeading->setFocusPolicy(Qt::NoFocus);
    placeTwips(txtOptionalHeading, 120, 75, 7080, 1230);
    // Heading text and header picture share one rectangle. The text starts hidden, so the picture
    // is what shows first.
    txtOptionalHeading->hide();
    imgHeader = image(client, QStringLiteral("imgHeader"), 120, 75, 7080, 1230);

    std::array<PictureBoxControl*, 3> names {};
    std::array<PictureBoxControl*, 3> boxes {};
    std::array<LabelControl*, 3> scores {};
    // These hold the addresses of the window's own arrays, so the loop fills the fields directly;
    // copies of the arrays would leave the fields null.
    std::array<std::array<QPushButton*, 6>*, 3> ups { &btnScore1Up, &btnScore2Up, &btnScore3Up };
    std::array<std::array<QPushButton*, 6>*, 3> downs { &btnScore1Dn, &btnScore2Dn, &btnScore3Dn };
    // The captions must keep the order of Scores::ScoreStep: the tool tips take their number from
    // there, and the handlers get only the index, so a change of steps has to be made in both
    // places.
    static const char* stepCaptions[] = { "100K", "10K", "1K", "100", "10", "1" };
    for (int p = 0; p < 3; ++p) {
        // The columns start at 600, 2820 and 5040. Each is 2100 wide, which leaves 120 between
        // them and ends the last at 7140, just inside the right edge of the header at 7200.
        const double x = 600 + p * 2220;
        // The loop counts from 0, the names from 1: p = 0 builds picPlayer1 and lblP1Score. The
        // name label alone keeps the 0 in its object name, lblPlayer1_0, since it is an element of
        // an array.
        const QString n = QString::number(p + 1);
        names[p] = new PictureBoxControl(client, QStringLiteral("picPlayer") + n);
        names[p]->Move(x, 1380, 2100, 420);
        names[p]->setStretchPicture(true);
        // The name label is a child of its box, so 0, 30 counts from the corner of the box and the
        // label moves with it.
        lblPlayer1[p] = label(
            names[p], QStringLiteral("lblPlayer1_%1").arg(p), QStringLiteral("PLAYER ") + n, 0, 30, 2100, 360, 9.75);
        lblPlayer1[p]->setAlignment(Qt::AlignCenter);
        lblPlayer1[p]->setToolTip(QStringLiteral("Double-click to enter the player's name."));

        boxes[p] = new PictureBoxControl(client, QStringLiteral("picP%1Score").arg(n));
        boxes[p]->Move(x, 1860, 2100, 540);
        boxes[p]->setStretchPicture(true);
        scores[p] = new LabelControl(boxes[p], QStringLiteral("lblP%1Score").arg(n), QStringLiteral("0"));
        scores[p]->setFont(designFont(QStringLiteral("MS Sans Serif"), 14, true));
        scores[p]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scores[p]->setBackColor(Yellow);
        scores[p]->Move(90, 75, 1920, 390);

        // Six buttons of 350 fill the 2100 of the column exactly. The upper row starts at 2460 and
        // is 330 high, so the lower row at 2790 follows without a gap.
        for (int i = 0; i < 6; ++i) {
            const QString step = QString::fromLatin1(stepCaptions[i]);
            (*ups[p])[i] = button(
                client, QStringLiteral("btnScore%1Up_%2").arg(n).arg(i), step, x + i * 350, 2460, 350, 330, 6.75);
            (*ups[p])[i]->setToolTip(QStringLiteral("Add %1 points.").arg(Scores::ScoreStep(i)));
            (*ups[p])[i]->setStyleSheet(QStringLiteral("QPushButton { color: rgb(0,100,0); }"));
            (*downs[p])[i] = button(
                client, QStringLiteral("btnScore%1Dn_%2").arg(n).arg(i), step, x + i * 350, 2790, 350, 330, 6.75);
            (*downs[p])[i]->setToolTip(QStringLiteral("Take away %1 points.").arg(Scores::ScoreStep(i)));
            (*downs[p])[i]->setStyleSheet(QStringLiteral("QPushButton { color: rgb(160,0,0); }"));
        }
    }
    // Until here the boxes and score labels are known only to the local arrays; scoreLabel() and
    // scoreBox() would return nullptr without these lines.
    picPlayer1 = names[0];
    picPlayer2 = names[1];
    picPlayer3 = names[2];
    picP1Score = boxes[0];
    picP2Score = boxes[1];
    picP3Score = boxes[2];
    lblP1Score = scores[0];
    lblP2Score = scores[1];
    lblP3Score = scores[2];

    lblCorrectAnswerValue = label(client, QStringLiteral("lblCorrectAnswerValue"),
        QStringLiteral("Correct Answer Value"), 600, 3300, 2100, 300, 8.25);
    cbxScore[0] = dropDown(client, QStringLiteral("cbxScore_0"), {}, 600, 3600, 1200);
    lblLineBonus
        = label(client, QStringLiteral("lblLineBonus"), QStringLiteral("Line Bonus"), 2820, 3300, 2100, 300, 8.25);
    cbxScore[1] = dropDown(client, QStringLiteral("cbxScore_1"), {}, 2820, 3600, 1200);
    // Both lists offer the same values in the same order, so an index means the same value in
    // either of them.
    for (QComboBox* list : cbxScore)
        for (int i = 0; i < Scores::ValueListItems; ++i)
            list->addItem(Scores::ValueListItem(i));
    // Filling the empty lists has made Qt select their first item, which undoes the -1 from
    // dropDown; it has to be set once more.
    for (QComboBox* list : cbxScore)
        list->setCurrentIndex(-1);

    // The second score labels: the scores as the operator reads them beside the lists.
    std::array<LabelControl**, 3> seconds { &lblPlayer1Score, &lblPlayer2Score, &lblPlayer3Score };
    // The labels stand in the third player's column, at 5040, 5760 and 6480; the last ends at
    // 7170. Writing through the pointers to the fields sets lblPlayer1Score and the other two.
    for (int p = 0; p < 3; ++p) {
        *seconds[p] = label(client, QStringLiteral("lblPlayer%1Score").arg(p + 1), QStringLiteral("0"), 5040 + p * 720,
            3600, 690, 330, 9);
        (*seconds[p])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*seconds[p])->setTransparent(false);
        (*seconds[p])->setBackColor(White);
    }
}

// Makes the entry picture, the heads and all 36 squares for the largest board. Heads and squares
// are hidden and have no real place yet: MakeGameBoard lays them out for the size in use, so a
// change of size makes no new controls.
void frmMain::buildBoard()
{
    QWidget* client = centralWidget();
    static const char* letters = "ABCDEF";
    std::array<ImageControl**, 6> cols { &imgA, &imgB, &imgC, &imgD, &imgE, &imgF };
    std::array<ImageControl**, 6> rows { &img1, &img2, &img3, &img4, &img5, &img6 };
    imgHoskEntry = image(client, QStringLiteral("imgHoskEntry"), 800, 4400, 885, 750);
    // One pass makes a column head, a row head and a full row of squares. With k = 2 these are
    // imgC, img3 and img20 to img25: heads count from A and 1, squares from 0, so img3 heads row
    // 2.
    for (int k = 0; k < 6; ++k) {
        *cols[k] = image(client, QStringLiteral("img") + QLatin1Char(letters[k]), 0, 4400, 885, 750, false);
        *rows[k] = image(client, QStringLiteral("img%1").arg(k + 1), 800, 0, 885, 750, false);
        for (int c = 0; c < 6; ++c)
            imgSquares[k][c] = image(client, QStringLiteral("img%1%2").arg(k).arg(c), 0, 0, 885, 750, false);
    }
    lblHoskCommand = new LabelControl(client, QStringLiteral("lblHoskCommand"));
    lblHoskCommand->setFont(designFont(QStringLiteral("Comic Sans MS"), 36, true));
    lblHoskCommand->setAlignment(Qt::AlignCenter);
    lblHoskCommand->setBackColor(White);
    // The label ends at 7200, level with the right edge of the panels, and starts 120 to the right
    // of lblAnswer, which ends at 5580.
    lblHoskCommand->Move(5700, 9330, 1500, 1020);
    lblHoskCommand->setToolTip(QStringLiteral("The square typed on the keyboard."));

    // Hidden picture holders.
    imgBkgnd = image(client, QStringLiteral("imgBkgnd"), 0, 0, 1500, 1500, false);
    imgXa = image(client, QStringLiteral("imgXa"), 0, 0, 1500, 1500, false);
    imgXb = image(client, QStringLiteral("imgXb"), 0, 0, 1500, 1500, false);
    imgOa = image(client, QStringLiteral("imgOa"), 0, 0, 1500, 1500, false);
    imgOb = image(client, QStringLiteral("imgOb"), 0, 0, 1500, 1500, false);
    imgTa = image(client, QStringLiteral("imgTa"), 0, 0, 1500, 1500, false);
    imgTb = image(client, QStringLiteral("imgTb"), 0, 0, 1500, 1500, false);
    // Element i is filled from the cursor file with the same number in loadDesignPictures.
    for (int i = 0; i < 4; ++i)
        imgCursor[i] = image(client, QStringLiteral("imgCursor_%1").arg(i), 0, 0, 720, 720, false);
    imgStandardStandby = image(client, QStringLiteral("imgStandardStandby"), 0, 0, 1500, 1500, false);
    imgStandardBonus = image(client, QStringLiteral("imgStandardBonus"), 0, 0, 1500, 1500, false);
    imgStandardHeader = image(client, QStringLiteral("imgStandardHeader"), 0, 0, 1500, 1500, false);
}

// Makes the panels that share one rectangle over the board, then the answer line below them. All
// but picStandby are hidden at the end, so the window starts with the standby picture over the
// board. What the operator sees depends on both visibility and stacking order, so a new panel
// needs a place in each.
void frmMain::buildPanels()
{
    QWidget* client = centralWidget();
    // The panels cover the board while they are visible: standby, question text,
    // question picture and sound question, and the winner text.
    constexpr double L = 120, T = 4260, W = 7080, H = 5010;
    picStandby = new PictureBoxControl(client, QStringLiteral("picStandby"));
    picStandby->setBackColor(Navy);
    picStandby->Move(L, T, W, H);
    // The picture is a child of the panel and fills it from 0, 0; hiding or raising picStandby
    // takes it along.
    imgStandby = image(picStandby, QStringLiteral("imgStandby"), 0, 0, W, H);

    picQuestion = new PictureBoxControl(client, QStringLiteral("picQuestion"));
    picQuestion->setBackColor(Navy);
    picQuestion->Move(L, T, W, H);
    lblQuestion = new LabelControl(picQuestion, QStringLiteral("lblQuestion"));
    lblQuestion->setFont(designFont(QStringLiteral("Courier New"), 28, true, true));
    lblQuestion->setTransparent(true);
    lblQuestion->setForeColor(White);
    lblQuestion->setAlignment(Qt::AlignCenter);
    lblQuestion->Move(0, 0, W, H);
    picQuestion->hide();

    picQuestionPicture = new PictureBoxControl(client, QStringLiteral("picQuestionPicture"));
    picQuestionPicture->setBackColor(Navy);
    picQuestionPicture->Move(L, T, W, H);
    picImageResize = image(picQuestionPicture, QStringLiteral("picImageResize"), 0, 0, 1335, 1515);
    picQuestionPicture->hide();

    picSound = new PictureBoxControl(client, QStringLiteral("picSound"));
    picSound->setBackColor(Navy);
    picSound->Move(L, T, W, H);
    // The frame is centred in the panel: (7080 - 3360) / 2 gives 1860. Inside it, two buttons of
    // 1560 with 120 between them leave a margin of 60 on each side.
    frmSoundButtons = frame(picSound, QStringLiteral("frmSoundButtons"), QString(), 1860, 3300, 3360, 1080);
    frmSoundButtons->setStyleSheet(QStringLiteral("QGroupBox { background: rgb(255,255,192); }"));
    btnPlay = button(frmSoundButtons, QStringLiteral("btnPlay"), QStringLiteral("Play"), 60, 60, 1560, 930, 11.25);
    btnStop = button(frmSoundButtons, QStringLiteral("btnStop"), QStringLiteral("Stop"), 1740, 60, 1560, 930, 11.25);
    picSound->hide();

    lblWinner = new LabelControl(client, QStringLiteral("lblWinner"));
    lblWinner->setFont(designFont(QStringLiteral("Arial"), 24, true));
    lblWinner->setBackColor(Navy);
    lblWinner->setForeColor(Yellow);
    lblWinner->setAlignment(Qt::AlignCenter);
    lblWinner->Move(L, T, W, H);
    lblWinner->hide();

    // Labels lie beneath the panels, as they always did: the winner text shows once the
    // panels are away; the standby picture covers every question panel.
    lblWinner->stackUnder(picQuestion);
    // Each raise() puts its panel above all its siblings, so the last one wins: standby lies over
    // sound, sound over picture, and picture over text. Another order of these lines would let a
    // question show through standby.
    picQuestion->raise();
    picQuestionPicture->raise();
    picSound->raise();
    picStandby->raise();

    lblAnswer = new LabelControl(client, QStringLiteral("lblAnswer"));
    lblAnswer->setFont(designFont(QStringLiteral("Comic Sans MS"), 14, true));
    lblAnswer->setBackColor(White);
    lblAnswer->setAlignment(Qt::AlignCenter);
    // The panels end at 4260 + 5010 = 9270, so the answer stays readable below them while a
    // question or standby is up.
    lblAnswer->Move(120, 9330, 5460, 1020);
    lblAnswer->setToolTip(QStringLiteral("The answer (shown here only)."));

    lblQuestionAutoResize = new LabelControl(client, QStringLiteral("lblQuestionAutoResize"));
    lblQuestionAutoResize->hide();
    lblAnswerAutoResize = new LabelControl(client, QStringLiteral("lblAnswerAutoResize"));
    lblAnswerAutoResize->hide();
}

// Builds the middle column, 3720 wide from X, from the game type at the top to the player buttons
// at the bottom. Nothing is ticked or chosen here; the controls only get their captions, places
// and tool tips.
void frmMain::buildOptions()
{
    QWidget* client = centralWidget();
    constexpr double X = 7440;

    fraGameType = frame(client, QStringLiteral("fraGameType"), QStringLiteral(" Game Type "), X, 60, 3720, 2040);
    // The place in this list is the index that optGameType_Click receives, so captions, tool tips
    // and handler depend on one order. The loop reads places 0 to 4, so the list must have at
    // least five entries.
    const auto& types = GameOptions::GameTypes();
    for (int i = 0; i < 5; ++i) {
        optGameType[i]
            = option(fraGameType, QStringLiteral("optGameType_%1").arg(i), types[i].caption, 180, 300 + i * 330, 2760);
        optGameType[i]->setToolTip(types[i].toolTip);
    }
    btnGameTypeHelp = button(fraGameType, QStringLiteral("btnGameTypeHelp"), QString(), 3060, 300, 480, 480);
    btnGameTypeHelp->setIcon(helpPicture());
    // The picture is drawn at 48 pixels and shown at 24, so its edges stay smooth when it is
    // scaled down.
    btnGameTypeHelp->setIconSize(QSize(24, 24));
    btnGameTypeHelp->setToolTip(QStringLiteral("Game Type Descriptions"));

    fraGridControl
        = frame(client, QStringLiteral("fraGridControl"), QStringLiteral(" Grid Control "), X, 2160, 1800, 1320);
    // The order of the captions fixes the index passed to optGridControl_Click, and the loop needs
    // at least three of them.
    const QStringList grids = GameOptions::GridCaptions();
    for (int i = 0; i < 3; ++i)
        optGridControl[i]
            = option(fraGridControl, QStringLiteral("optGridControl_%1").arg(i), grids[i], 180, 300 + i * 315, 1500);

    // The two frames side by side are 1800 wide with 120 between them, which adds up to the 3720
    // of the column.
    fraTemp = frame(client, QStringLiteral("fraTemp"), QStringLiteral(" Game Ends "), X + 1920, 2160, 1800, 1320);
    optGameEnds[0] = option(fraTemp, QStringLiteral("optGameEnds_0"), QStringLiteral("Finish Row."), 180, 360, 1560);
    optGameEnds[1] = option(fraTemp, QStringLiteral("optGameEnds_1"), QStringLiteral("Full Board."), 180, 720, 1560);

    // The frame has no caption but is still needed: it keeps the choice of players apart from the
    // other radio buttons. Index 0 stands for two players and index 1 for three.
    fraPlayers = frame(client, QStringLiteral("fraPlayers"), QString(), X, 3540, 3720, 480);
    optPlayers[0] = option(fraPlayers, QStringLiteral("optPlayers_0"), QStringLiteral("2 Players"), 180, 120, 1560);
    optPlayers[1] = option(fraPlayers, QStringLiteral("optPlayers_1"), QStringLiteral("3 Players"), 1980, 120, 1560);

    // Box and label are passed as references to the window's pointers, so the lambda fills the
    // fields themselves. The label starts 330 from the box, which is 285 wide, so a gap of 45
    // remains.
    auto checkRow = [&](QCheckBox*& box, LabelControl*& lbl, const QString& boxName, const QString& lblName,
                        const QString& caption, double top, double width) {
        box = check(client, boxName, X, top);
        lbl = label(client, lblName, caption, X + 330, top, width, 300, 8.25);
    };
    checkRow(chkHideQuestion, lblHidequestionOption, QStringLiteral("chkHideQuestion"),
        QStringLiteral("lblHidequestionOption"), QStringLiteral("Hide Question When Player Rings In."), 4110, 3390);
    // This label is narrower than the others because the Configure button shares its row: 330 +
    // 2340 ends at 2670, and the button starts at 2700. At full width the label would run under
    // the button.
    checkRow(chkExtKeyboardCtrl, lblExtKeyboardCtrl, QStringLiteral("chkExtKeyboardCtrl"),
        QStringLiteral("lblExtKeyboardCtrl"), QStringLiteral("External Keyboard Control."), 4440, 2340);
    btnEditKeyboardCtrl = button(
        client, QStringLiteral("btnEditKeyboardCtrl"), QStringLiteral("Configure"), X + 2700, 4410, 1020, 330, 8.25);
    checkRow(chkAnimation, lblShowAnimation, QStringLiteral("chkAnimation"), QStringLiteral("lblShowAnimation"),
        QStringLiteral("Show Animation"), 4770, 3390);
    checkRow(chkIncorrectPenalty, lblLose100Points, QStringLiteral("chkIncorrectPenalty"),
        QStringLiteral("lblLose100Points"), QStringLiteral("Lose 100 Points on Incorrect"), 5100, 3390);

    lblAutoContinuePrompt
        = label(client, QStringLiteral("lblAutoContinuePrompt"), QStringLiteral("Auto Continue"), X, 5520, 1800, 300);
    cboAutoContinue = dropDown(client, QStringLiteral("cboAutoContinue"), {}, X + 1860, 5460, 1860);
    lblTimedResponse
        = label(client, QStringLiteral("lblTimedResponse"), QStringLiteral("Timed Response"), X, 5910, 1800, 300);
    cboTimedResponse = dropDown(client, QStringLiteral("cboTimedResponse"), {}, X + 1860, 5850, 1860);

    fraSoundOptions
        = frame(client, QStringLiteral("fraSoundOptions"), QStringLiteral("Media Options"), X, 6300, 3720, 1500);
    lblSounds = label(fraSoundOptions, QStringLiteral("lblSounds"), QStringLiteral("Media Bank:"), 180, 390, 1200, 300);
    // The inner frame makes the three banks a set of their own and separates them from the "Media
    // Bank:" label and the buttons of the outer frame.
    fraSoundBank = frame(fraSoundOptions, QStringLiteral("fraSoundBank"), QString(), 1380, 240, 2160, 540);
    // The captions count from 1 and the index from 0: the button marked 2 reaches
    // optSoundBank_Click as 1.
    for (int i = 0; i < 3; ++i)
        optSoundBank[i] = option(
            fraSoundBank, QStringLiteral("optSoundBank_%1").arg(i), QString::number(i + 1), 120 + i * 690, 150, 600);
    btnSounds = button(fraSoundOptions, QStringLiteral("btnSounds"), QStringLiteral("Edit Media"), 180, 900, 1620, 450);
    btnStopSounds
        = button(fraSoundOptions, QStringLiteral("btnStopSounds"), QStringLiteral("Stop Sounds"), 1920, 900, 1620, 450);

    lblSelectPlayer = label(client, QStringLiteral("lblSelectPlayer"),
        QStringLiteral("Manually select player if buzzers are not connected."), X, 7920, 3720, 480, 8.25);
    lblSelectPlayer->setForeColor(Red);
    // Index 0 is the button marked 1. The three end at X + 1920, and the "A" button follows after
    // a wider gap of 180, which sets it apart from the single players.
    for (int i = 0; i < 3; ++i)
        btnSelectPlayer[i] = button(client, QStringLiteral("btnSelectPlayer_%1").arg(i), QString::number(i + 1),
            X + i * 660, 8460, 600, 480, 12);
    btnEnableAllDuzored
        = button(client, QStringLiteral("btnEnableAllDuzored"), QStringLiteral("A"), X + 2100, 8460, 600, 480, 12);
    btnEnableAllDuzored->setToolTip(QStringLiteral("Arm all buzzers."));
}

// Builds the right column, where the show is run. Its buttons span 3060 from X + 330, or half of
// that with 120 between two of 1470, and the arrows stand to the left and right of it. Buttons
// that start disabled or hidden here stay so until other code changes them.
void frmMain::buildShowButtons()
{
    QWidget* client = centralWidget();
    constexpr double X = 11340;
    lblListLeftArrow = arrow(client, QStringLiteral("lblListLeftArrow"), X - 60, 90);
    cboList = dropDown(client, QStringLiteral("cboList"), {}, X + 330, 120, 3060);
    // The right arrow ends at X + 3780 = 15120, so it still fits in the client width of 15240.
    lblListRightArrow = arrow(client, QStringLiteral("lblListRightArrow"), X + 3420, 90);
    btnSelectGame = button(client, QStringLiteral("btnSelectGame"), QStringLiteral("Load"), X + 330, 600, 1470, 450);
    btnStartGame = button(client, QStringLiteral("btnStartGame"), QStringLiteral("Edit"), X + 1920, 600, 1470, 450);

    // The arrow is 450 high and has its middle at 1215 + 225 = 1440, level with the middle of the
    // Start button at 1140 + 300.
    lblStartLeftArrow = arrow(client, QStringLiteral("lblStartLeftArrow"), X - 60, 1215);
    btnStart = button(client, QStringLiteral("btnStart"), QStringLiteral("Start"), X + 330, 1140, 3060, 600, 14);
    btnStart->setToolTip(QStringLiteral("Start the game."));
    lblStartRightArrow = arrow(client, QStringLiteral("lblStartRightArrow"), X + 3420, 1215);
    btnContinue
        = button(client, QStringLiteral("btnContinue"), QStringLiteral("Continue"), X + 330, 1830, 3060, 600, 14);
    btnContinue->setToolTip(QStringLiteral("Start the game."));
    // Continue, Skip Question and Reset start disabled, while Start is enabled from the beginning.
    btnContinue->setEnabled(false);

    btnNextPlayer
        = button(client, QStringLiteral("btnNextPlayer"), QStringLiteral("&Next Player"), X + 330, 2550, 1470, 450);
    btnSkipQuestion = button(
        client, QStringLiteral("btnSkipQuestion"), QStringLiteral("&Skip Question"), X + 1920, 2550, 1470, 450);
    btnSkipQuestion->setEnabled(false);
    btnUndo = button(client, QStringLiteral("btnUndo"), QStringLiteral("Undo"), X + 330, 3090, 1470, 450);
    btnEndGame = button(client, QStringLiteral("btnEndGame"), QStringLiteral("End Game"), X + 1920, 3090, 1470, 450);
    btnReset = button(client, QStringLiteral("btnReset"), QStringLiteral("Reset"), X + 330, 3630, 1470, 450);
    btnReset->setEnabled(false);
    btnStandbyMode = button(client, QStringLiteral("btnStandbyMode"), QStringLiteral("Hide"), X + 330, 4170, 1470, 450);
    btnPlayMode = button(client, QStringLiteral("btnPlayMode"), QStringLiteral("Show"), X + 1920, 4170, 1470, 450);

    btnQuestionCorrect
        = button(client, QStringLiteral("btnQuestionCorrect"), QStringLiteral("Correct"), X + 330, 4800, 1470, 900, 14);
    btnQuestionCorrect->setStyleSheet(QStringLiteral("QPushButton { color: rgb(0,110,0); }"));
    // Hidden on its own account, so it does not appear together with the window; the Incorrect
    // button beside it is treated alike.
    btnQuestionCorrect->hide();
    btnQuestionIncorrect = button(
        client, QStringLiteral("btnQuestionIncorrect"), QStringLiteral("Incorrect"), X + 1920, 4800, 1470, 900, 14);
    btnQuestionIncorrect->setStyleSheet(QStringLiteral("QPushButton { color: rgb(180,0,0); }"));
    btnQuestionIncorrect->hide();

    btnCorrect = button(client, QStringLiteral("btnCorrect"), QStringLiteral("C"), X + 3000, 5820, 390, 390);
    btnCorrect->hide();
    for (int i = 0; i < 3; ++i) {
        btnBuzzer[i] = button(
            client, QStringLiteral("btnBuzzer_%1").arg(i), QString::number(i + 1), X + i * 420, 5820, 390, 390);
        // The enabled state of this hidden button is what records whether the buzzer is armed, so
        // no buzzer is armed at the start.
        btnBuzzer[i]->setEnabled(false);
        btnBuzzer[i]->hide();
    }

    lblStatusBar = new LabelControl(centralWidget(), QStringLiteral("lblStatusBar"));
    lblStatusBar->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
    lblStatusBar->setFrameShape(QFrame::Panel);
    lblStatusBar->setFrameShadow(QFrame::Sunken);
    // The bar is one line high; a long text that wrapped would push its words out of view.
    lblStatusBar->setWordWrap(false);
    lblStatusBar->setBackColor(0xC0C0C0);
    // The bar takes the lowest 390 of the client over its full width, from 10560 down. The answer
    // line ends at 10350, so the two do not touch.
    lblStatusBar->Move(0, ClientHeight - 390, ClientWidth, 390);
}

// Makes the timers and the three sign controls, which have no place on the window. It must run
// before connectOwnHandlers, because connecting a timer whose pointer is still null fails with no
// more than a warning from Qt.
void frmMain::buildInvisibleControls()
{
    // The pointer comes in by reference, so the call sets the window's field; taken by value, the
    // new timer would be lost to the window.
    auto timer = [this](VbTimer*& t, int interval) { t = new VbTimer(this, interval, false); };
    timer(tmr5QuestionTimer, 3000);
    timer(tmrAnswer, 150);
    timer(tmrArrowsTimer, 1000);
    timer(tmrAutoContinue, 3000);
    timer(tmrBGMusic, 1000);
    timer(tmrBonus, 3000);
    timer(tmrBrumwick150Relay1On, 100);
    timer(tmrExternalCtrlFlasher, 280);
    timer(tmrFind12IOCPort, 100);
    timer(tmrFlipPlayerPiece, 10);
    timer(tmrMainTimer, 25);
    timer(tmrNonBuzzer, 25);
    timer(tmrOptionalHeaders, 5000);
    timer(tmrReadCommPort, 25);
    timer(tmrRotate, 25);
    timer(tmrWinner, 5000);

    Marquee1 = new Marquee(this);
    Marquee1->setObjectName(QStringLiteral("Marquee1"));
    Marquee2 = new Marquee(this);
    Marquee2->setObjectName(QStringLiteral("Marquee2"));
    Marquee3 = new Marquee(this);
    Marquee3->setObjectName(QStringLiteral("Marquee3"));
}

// Gives the controls their first pictures, so it has to run after all build steps. The order
// inside counts too, as some pictures are copied from a control that was filled a few lines
// earlier.
void frmMain::loadDesignPictures()
{
    // The window's own pictures; on this system they are files of the program folder.
    auto design = [](const QString& name) {
        return Controls::loadPictureFile(Paths::programFile(QStringLiteral("Images/") + name));
    };
    // The blank comes first because the squares below copy it; ClearBoardPictures later takes it
    // from this same control.
    imgBkgnd->setPicture(design(QStringLiteral("Blank-100.bmp")));
    static const char* letters = "ABCDEF";
    const auto cols = columnHeads();
    const auto rows = rowHeads();
    // The letter and the number belong to the same k: the first pass loads Head-A.bmp and
    // Head-1.bmp and sets the squares of row 0.
    for (int k = 0; k < 6; ++k) {
        cols[k]->setPicture(design(QStringLiteral("Head-%1.bmp").arg(QLatin1Char(letters[k]))));
        rows[k]->setPicture(design(QStringLiteral("Head-%1.bmp").arg(k + 1)));
        for (int c = 0; c < 6; ++c)
            imgSquares[k][c]->setPicture(imgBkgnd->Picture());
    }
    // The pieces' design pictures until the load reads the piece files again.
    const std::pair<ImageControl*, const char*> pieces[] = { { imgXa, "X-100a.bmp" }, { imgXb, "X-100b.bmp" },
        { imgOa, "O-100a.bmp" }, { imgOb, "O-100b.bmp" }, { imgTa, "T-100a.bmp" }, { imgTb, "T-100b.bmp" } };
    for (const auto& [piece, file] : pieces)
        piece->setPicture(design(QString::fromLatin1(file)));
    // Copies the first X piece, so it must stay below the loop that loads the pieces.
    imgHoskEntry->setPicture(imgXa->Picture());
    for (int i = 0; i < 4; ++i)
        imgCursor[i]->setPicture(design(QStringLiteral("Cursor%1.png").arg(i)));
    imgStandardStandby->setPicture(design(QStringLiteral("Standard Standby.bmp")));
    imgStandardBonus->setPicture(design(QStringLiteral("Standard Bonus.bmp")));
    imgStandardHeader->setPicture(design(QStringLiteral("Standard Header.bmp")));
    // The file is read once and shared by six boxes. Name boxes are 420 high and score boxes 540,
    // so the one picture relies on the stretching that was switched on when the boxes were made.
    const QPixmap box = design(QStringLiteral("scorebox.bmp"));
    for (PictureBoxControl* pic : { picPlayer1, picPlayer2, picPlayer3, picP1Score, picP2Score, picP3Score })
        pic->setPicture(box);
}
