/*
 * Tests the settings sheet as a user meets it, by pressing its real buttons and checking what
 * reaches the driver, the companion program and the message boxes. Most tests put a
 * ScriptedReceiverDriver behind the sheet, which records calls and can be told to refuse them,
 * while a CompanionListener collects the notice sent when a sheet goes away. A sheet reads the
 * channel mask when its page starts, so the mask has to be set before the sheet is built. Further
 * tests check the dialog-unit layout, run AppletMain with its modal loop, and use a separate
 * driver process over a socket.
 */
#include "remotecpl/SettingsSheet.h"
#include "remotecpl/AppletMain.h"
#include "remotecpl/CompanionNotice.h"
#include "remotecpl/LocalReceiverDriver.h"
#include "remotecpl/RemoteChannelPage.h"
#include "remotecpl/ScriptedReceiverDriver.h"
#include "tests/common/KeyPresses.h"
#include "tests/common/ScriptedUi.h"
#include "tests/remotecpl/AppletTestEnv.h"
#include "tests/remotecpl/PeerHelpers.h"
#include "tests/remotecpl/RemoteButtonEvents.h"

#include "platform/ui/ClickFromCode.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using Writes = QList<QList<std::uint32_t>>;

// Holds one sheet at a time with everything it talks to. The sheet is declared last, so it is
// destroyed before the companion, the driver and the scripted boxes that it may still use on its
// way out.
class SettingsSheetTest : public AppletTest {
protected:
    void SetUp() override
    {
        AppletTest::SetUp();
        m_driver = std::make_shared<ScriptedReceiverDriver>();
        // The listener has to be up before a sheet exists, or a notice could be lost and the
        // counts would be wrong.
        m_companion = std::make_unique<CompanionListener>();
        ASSERT_TRUE(m_companion->isListening());
    }
    void TearDown() override
    {
        // The sheet goes first, and then no expected box may be left over: a box that was
        // announced but never shown fails the test here.
        m_sheet.reset();
        EXPECT_EQ(m_boxes.pending(), 0);
    }

    DriverFactory factory()
    {
        // Weak, so the test can count who else holds the driver.
        return [driver = std::weak_ptr<ScriptedReceiverDriver>(m_driver)]() -> std::shared_ptr<ReceiverDriver> {
            // Gives null once the test has let this driver go. The driver is picked when factory()
            // is called, so a test that replaces m_driver has to do so before open().
            return driver.lock();
        };
    }
    // Builds the sheet and shows it, as running it does, without the modal loop.
    SettingsSheet& open(std::optional<std::uint32_t> mask = std::nullopt)
    {
        // Set before the sheet is built, because the page reads the mask once at its start and
        // would not notice a later change.
        if (mask)
            m_driver->setChannelMask(*mask);
        m_sheet = BuildSettingsSheet(factory());
        m_sheet->show();
        return *m_sheet;
    }
    RemoteChannelPage& page() { return *m_sheet->pageRemoteChannel; }
    // Each inner list is one write with its values. For a channel setting these are 1 and then the
    // mask, so { 1, 0x8000 } stands for channel 16.
    Writes writes() const { return m_driver->writes(ReceiverProperty::ChannelMaskWrite); }
    int notices() const { return int(m_companion->notices().size()); }

    ScriptedMessageBoxes m_boxes;
    std::shared_ptr<ScriptedReceiverDriver> m_driver;
    std::unique_ptr<CompanionListener> m_companion;
    std::unique_ptr<SettingsSheet> m_sheet;
};

struct SheetStartCase {
    std::uint32_t mask;
    bool anyRemote;
    QString listText;
};

TEST_F(SettingsSheetTest, PageShowsTheReceiversSetting)
{
    const SheetStartCase cases[] = {
        { 0xFFFF, true, QStringLiteral("1") },
        { 0, false, QStringLiteral("1") },
        { 0x0006, false, QStringLiteral("2") },
        { 0x8000, false, QStringLiteral("16") },
        { 0x10000, false, QStringLiteral("1") },
        { 0x1FFFF, false, QStringLiteral("1") },
    };
    for (const SheetStartCase& c : cases) {
        open(c.mask);
        EXPECT_EQ(page().optAnyRemote->isChecked(), c.anyRemote) << std::hex << c.mask;
        EXPECT_EQ(page().optThisChannel->isChecked(), !c.anyRemote) << std::hex << c.mask;
        EXPECT_EQ(page().cboChannel->currentText(), c.listText) << std::hex << c.mask;
        // Opening the sheet must neither write anything nor offer Apply, whatever mask was read,
        // even one that matches no channel.
        EXPECT_FALSE(m_sheet->btnApply->isEnabled());
        EXPECT_TRUE(m_sheet->btnOK->isEnabled());
        EXPECT_TRUE(writes().isEmpty());
        m_sheet.reset();
    }
    // The setting is read once per sheet, when its page starts.
    int reads = 0;
    for (const auto& call : m_driver->calls())
        reads += call.kind == ScriptedReceiverDriver::Call::Kind::Get && call.propertyId == 17 ? 1 : 0;
    // Six cases with one read each. A page that asked the receiver again while open would push the
    // number up.
    EXPECT_EQ(reads, 6);
}

TEST_F(SettingsSheetTest, ListHoldsSixteenChannels)
{
    open(0x0004);
    QStringList items;
    for (int i = 0; i < page().cboChannel->count(); ++i)
        items << page().cboChannel->itemText(i);
    QStringList expected;
    for (int i = 1; i <= 16; ++i)
        expected << QString::number(i);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(m_sheet->windowTitle(), QStringLiteral("Wireless Remote Settings"));
    EXPECT_EQ(m_sheet->tabPages->count(), 1);
    EXPECT_EQ(m_sheet->tabPages->tabText(0), QStringLiteral("Remote Control"));
    EXPECT_EQ(m_sheet->btnApply->text(), QStringLiteral("Apply"));
}

TEST_F(SettingsSheetTest, AnyRemoteThenApplyWritesAllChannels)
{
    open(0x0004);
    page().optAnyRemote->click();
    EXPECT_TRUE(m_sheet->btnApply->isEnabled());
    ASSERT_TRUE(Vb::pressButton(m_sheet->btnApply));
    // One write carries the mask with all sixteen channel bits set, which is how "any remote" is
    // stored.
    EXPECT_EQ(writes(), (Writes { { 1, 0xFFFF } }));
    EXPECT_FALSE(m_sheet->btnApply->isEnabled());
    EXPECT_TRUE(m_sheet->isVisible());
    // Apply keeps the sheet open, and the companion hears of the sheet when it goes away, not when
    // a setting is applied.
    EXPECT_EQ(notices(), 0);

    // Cancel afterwards leaves the applied value and writes nothing more.
    Vb::pressButton(m_sheet->btnCancel);
    EXPECT_FALSE(m_sheet->isVisible());
    EXPECT_EQ(writes(), (Writes { { 1, 0xFFFF } }));
}

TEST_F(SettingsSheetTest, ChannelSixteenAndOkWritesThenCloses)
{
    open(0xFFFF);
    // Position 15 is channel 16, which is bit 15 and so mask 0x8000.
    Vb::setListIndex(page().cboChannel, 15);
    EXPECT_FALSE(m_sheet->btnApply->isEnabled()); // the list alone changes nothing while on any remote
    page().optThisChannel->click();
    EXPECT_TRUE(m_sheet->btnApply->isEnabled());
    Vb::pressButton(m_sheet->btnOK);
    EXPECT_EQ(writes(), (Writes { { 1, 0x8000 } }));
    EXPECT_FALSE(m_sheet->isVisible());
    EXPECT_EQ(m_sheet->result(), QDialog::Accepted);
    // The event connection is already gone when the sheet has closed, although the sheet object
    // still exists.
    EXPECT_FALSE(m_driver->advised());
}

// A refused write is never shown as saved: the user hears of it, the sheet stays open
// with Apply on offer, and the next try writes again.
TEST_F(SettingsSheetTest, ARefusedWriteIsReportedAndThePageStaysChanged)
{
    // Apply and OK share the same failure path, so both go through the same steps, once each.
    const std::function<void(SettingsSheet&)> applyOrOk[] = {
        [](SettingsSheet& sheet) { Vb::pressButton(sheet.btnApply); },
        [](SettingsSheet& sheet) { Vb::pressButton(sheet.btnOK); },
    };
    for (const auto& write : applyOrOk) {
        // A fresh driver gives each round an empty list of writes and no refusal left over. It
        // must be in place before open(), which takes its factory from m_driver.
        m_driver = std::make_shared<ScriptedReceiverDriver>();
        open(0x0004);
        // The companion lives on through both rounds and its notices add up, so the count is
        // compared with the one taken here and not with zero.
        const int noticesBefore = notices();
        page().optAnyRemote->click();
        m_driver->refuseWrites();
        // The box has to be announced before the press, because it comes up while the press is
        // still being handled.
        m_boxes.expect(QStringLiteral("The receiver did not take the remote channel setting"));
        write(*m_sheet);
        EXPECT_EQ(m_boxes.log().last().title, QStringLiteral("Wireless Remote Settings"));
        EXPECT_TRUE(m_sheet->isVisible());
        EXPECT_TRUE(m_sheet->btnApply->isEnabled());
        EXPECT_TRUE(page().state().isChanged());
        EXPECT_EQ(notices(), noticesBefore);

        m_driver->refuseWrites(false);
        write(*m_sheet);
        EXPECT_FALSE(m_sheet->btnApply->isEnabled());
        // The refused try is recorded as well, so one failure and one success make two writes.
        EXPECT_EQ(writes().size(), 2);
        // The mask is the second value of the driver's answer. Reading it back shows that the
        // second try really changed the setting.
        EXPECT_EQ(m_driver->GetDriverProperty(ReceiverProperty::ChannelMaskRead).values.value(1), 0xFFFFu);
        m_sheet.reset();
    }
}

TEST_F(SettingsSheetTest, BackToTheSavedChannelIsUnchanged)
{
    open(0x0100); // channel 9
    page().optAnyRemote->click();
    EXPECT_TRUE(m_sheet->btnApply->isEnabled());
    // The list still shows channel 9, so choosing "this channel" brings back the saved state, and
    // Apply goes off without anything having been written.
    page().optThisChannel->click();
    EXPECT_FALSE(m_sheet->btnApply->isEnabled());
    EXPECT_EQ(page().cboChannel->currentText(), QStringLiteral("9"));
    // Position 2 is channel 3 and differs from the saved channel; position 8 is channel 9 and
    // matches it again.
    Vb::setListIndex(page().cboChannel, 2);
    EXPECT_TRUE(m_sheet->btnApply->isEnabled());
    Vb::setListIndex(page().cboChannel, 8);
    EXPECT_FALSE(m_sheet->btnApply->isEnabled());
}

TEST_F(SettingsSheetTest, ListChangeWhileOnAnyRemoteStillAppliesAnyRemote)
{
    open(0x0004);
    page().optAnyRemote->click();
    // The sheet counts as changed because of "any remote" and not because of the list. Position 9
    // leaves no trace in the mask that is written.
    Vb::setListIndex(page().cboChannel, 9);
    EXPECT_TRUE(m_sheet->btnApply->isEnabled());
    Vb::pressButton(m_sheet->btnApply);
    EXPECT_EQ(writes(), (Writes { { 1, 0xFFFF } }));
    // Saved now: the list moving again is no change.
    Vb::setListIndex(page().cboChannel, 3);
    EXPECT_FALSE(m_sheet->btnApply->isEnabled());
}

TEST_F(SettingsSheetTest, OkWithoutChangesWritesTheSameSetting)
{
    open(0x0010);
    // OK writes even when nothing was changed and Apply is greyed out. Mask 0x0010 is channel 5,
    // read and written back the same.
    Vb::pressButton(m_sheet->btnOK);
    EXPECT_EQ(writes(), (Writes { { 1, 0x0010 } }));
}

TEST_F(SettingsSheetTest, ClosingWithoutOkWritesNothing)
{
    // Each way of closing starts with an unapplied change, which must be dropped: the result is
    // Rejected, nothing is written, and page and driver have let go of each other.
    const std::function<void(SettingsSheet&)> closes[] = {
        [](SettingsSheet& sheet) { Vb::pressButton(sheet.btnCancel); },
        [](SettingsSheet& sheet) { sheet.close(); }, // the close box
        [](SettingsSheet& sheet) { pressKey(&sheet, Qt::Key_Escape); },
    };
    int expectedNotices = 0;
    for (const auto& close : closes) {
        open(0x0004);
        page().optAnyRemote->click();
        close(*m_sheet);
        EXPECT_FALSE(m_sheet->isVisible());
        EXPECT_EQ(m_sheet->result(), QDialog::Rejected);
        EXPECT_TRUE(writes().isEmpty());
        EXPECT_FALSE(m_driver->advised());
        EXPECT_FALSE(page().hasDriver());
        ++expectedNotices;
        // The notice arrives later than the close itself, so the test waits for it. The exact
        // count after the loop then catches one that was sent twice.
        EXPECT_TRUE(waitUntil([&] { return notices() >= expectedNotices; }));
        m_sheet.reset();
    }
    EXPECT_EQ(notices(), expectedNotices);
}

TEST_F(SettingsSheetTest, CompanionIsToldOnceWithMessage1126)
{
    open(0xFFFF);
    Vb::pressButton(m_sheet->btnOK);
    // A notice can arrive in pieces, so its size is awaited too: 16 bytes of header and the 8
    // letters of "Cellwick" make 24.
    ASSERT_TRUE(waitUntil([&] { return notices() == 1 && m_companion->notices().at(0).size() >= 24; }));
    EXPECT_EQ(m_companion->notices().at(0).toHex(' '),
        CompanionNotice::encode(1126, 0, 0, QStringLiteral("Cellwick")).toHex(' '));
    // The header is four little-endian 32-bit words: 1126 is 0x466 and appears as 66 04 00 00,
    // then come the two zero arguments and the text length 8. The text follows with no terminator.
    EXPECT_EQ(CompanionNotice::encode(1126, 0, 0, QStringLiteral("Cellwick")).toHex(),
        QByteArray("66040000000000000000000008000000") + QByteArray("Cellwick").toHex());
    m_sheet.reset();
    // The condition never holds, so this simply lets 50 ms pass, in which a second notice sent by
    // the destruction of the sheet would arrive.
    waitUntil([] { return false; }, 50);
    EXPECT_EQ(notices(), 1);
}

TEST_F(SettingsSheetTest, NoCompanionIsNoError)
{
    // With the listener gone there is nobody to tell. The sheet must still close, and
    // NotifyCompanion reports the failure through its result, not through a box.
    m_companion.reset();
    open(0xFFFF);
    Vb::pressButton(m_sheet->btnOK);
    EXPECT_FALSE(m_sheet->isVisible());
    EXPECT_FALSE(CompanionNotice::NotifyCompanion());
}

TEST_F(SettingsSheetTest, ButtonPressesShowInTheBox)
{
    open(0x0004);
    EXPECT_TRUE(page().txtLastButton->text().isEmpty());
    EXPECT_FALSE(page().txtLastButton->isEnabled());
    // Channel word 4 is shown as channel 5, and code 15 is "Ok" in the name table.
    ASSERT_TRUE(m_driver->raiseRemoteButton(button(4, 15)));
    EXPECT_EQ(page().txtLastButton->text(), QStringLiteral("Channel 5, Command Ok"));
    // The language is asked again for every press.
    useGermanUi(true);
    m_driver->raiseRemoteButton(button(2, 3, QStringLiteral("xyz")));
    EXPECT_EQ(page().txtLastButton->text(), QStringLiteral("Kanal 3, Anweisung xyz"));
    // The other events, and button presses, leave the setting alone.
    for (int member = 2; member <= 9; ++member)
        EXPECT_TRUE(m_driver->raiseOtherEvent(member));
    EXPECT_EQ(page().txtLastButton->text(), QStringLiteral("Kanal 3, Anweisung xyz"));
    EXPECT_TRUE(page().optThisChannel->isChecked());
    EXPECT_EQ(page().cboChannel->currentText(), QStringLiteral("3"));
    EXPECT_FALSE(m_sheet->btnApply->isEnabled());
}

TEST_F(SettingsSheetTest, WithoutTheDriverTheSheetStillWorks)
{
    // Announced before the sheet is built, because the box already comes up during
    // BuildSettingsSheet.
    m_boxes.expect(QStringLiteral("Wireless Remote Settings is not properly installed on this system"));
    m_sheet = BuildSettingsSheet([]() -> std::shared_ptr<ReceiverDriver> { return nullptr; });
    ASSERT_EQ(m_boxes.log().size(), 1);
    EXPECT_EQ(m_boxes.log().at(0).title, QStringLiteral("INFO"));
    EXPECT_EQ(m_boxes.log().at(0).style, vbOKOnly);
    m_sheet->show();
    EXPECT_FALSE(m_sheet->isConnected());
    // Without an answer from a driver the mask counts as 0, which means channel 1 and not "any
    // remote".
    EXPECT_TRUE(page().optThisChannel->isChecked());
    EXPECT_EQ(page().cboChannel->currentText(), QStringLiteral("1"));
    page().optAnyRemote->click();
    EXPECT_TRUE(m_sheet->btnApply->isEnabled());
    Vb::pressButton(m_sheet->btnApply);
    // With no driver there is no write that could be refused, so Apply takes the change as saved
    // and goes off without another box.
    EXPECT_FALSE(m_sheet->btnApply->isEnabled());
    Vb::pressButton(m_sheet->btnOK);
    EXPECT_FALSE(m_sheet->isVisible());
    EXPECT_TRUE(waitUntil([&] { return notices() == 1; }));
    EXPECT_EQ(m_boxes.log().size(), 1); // shown once
}

TEST_F(SettingsSheetTest, ARefusedSinkLetsTheDriverGoSilently)
{
    // Here the factory does return a driver, but it will not accept the event connection. The
    // sheet then has to behave as if it had none.
    m_driver->refuseAdvise();
    m_driver->setChannelMask(0x0004);
    m_sheet = BuildSettingsSheet(factory());
    EXPECT_FALSE(m_sheet->isConnected());
    // Just the test still holds the driver. The sheet must not keep a reference to one it could
    // not connect to.
    EXPECT_EQ(m_driver.use_count(), 1);
    m_sheet->show();
    // Without a connection the page starts as with no driver, and writes nothing.
    EXPECT_EQ(page().cboChannel->currentText(), QStringLiteral("1"));
    Vb::pressButton(m_sheet->btnOK);
    EXPECT_TRUE(writes().isEmpty());
}

TEST_F(SettingsSheetTest, TheSinkGoesBeforeTheDriverIsReleased)
{
    open(0x0004);
    ASSERT_TRUE(m_driver->advised());
    EXPECT_TRUE(page().hasDriver());
    // The factory holds a weak pointer and does not add to this count.
    EXPECT_EQ(m_driver.use_count(), 3); // the test, the sheet and the page
    m_sheet.reset(); // destroyed while shown
    EXPECT_FALSE(m_driver->advised());
    EXPECT_EQ(m_driver.use_count(), 1);
    const auto& calls = m_driver->calls();
    ASSERT_FALSE(calls.isEmpty());
    // Unadvise as the last recorded call means that nothing was asked of the driver after the
    // connection was taken down.
    EXPECT_EQ(calls.last().kind, ScriptedReceiverDriver::Call::Kind::Unadvise);
    // The companion is told even when the sheet is destroyed without having been closed.
    EXPECT_TRUE(waitUntil([&] { return notices() == 1; }));
}

TEST_F(SettingsSheetTest, GermanSheet)
{
    // The language must be set before the sheet is built, because it decides both the texts and
    // the page template: 123 in German, 122 in English.
    useGermanUi(true);
    open(0x0002);
    EXPECT_EQ(m_sheet->windowTitle(), QStringLiteral("Fernbedienung"));
    EXPECT_EQ(m_sheet->tabPages->tabText(0), QStringLiteral("Fernbedienung"));
    EXPECT_EQ(page().pageTemplate().id, 123);
    EXPECT_EQ(
        page().optAnyRemote->text(), QStringLiteral("Die Software soll mit allen Fernbedienungen funktionieren."));
    EXPECT_EQ(m_sheet->btnCancel->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(m_sheet->btnApply->text(), QStringLiteral("Übernehmen"));
    QStringList frames;
    for (auto* box : page().findChildren<QGroupBox*>())
        frames << box->title();
    EXPECT_EQ(frames, (QStringList { QStringLiteral("Fernbedienungskanal"), QStringLiteral("Fernbedienungskanal") }));
    // Same behaviour as in English.
    Vb::setListIndex(page().cboChannel, 6);
    Vb::pressButton(m_sheet->btnApply);
    EXPECT_EQ(writes(), (Writes { { 1, 0x0040 } }));
}

TEST(PageTemplatesTest, DialogUnitsFollowTheFont)
{
    // 8-point MS Sans Serif: its 52 letters measure 290 pixels, its line 13.
    EXPECT_EQ(PageTemplates::baseUnitsOf(290, 13), (PageTemplates::BaseUnits { 6, 13 }));
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height, both rounded to the nearest pixel: 30 * 6 / 4 = 45, 42 * 13 / 8 = 68.25 gives 68,
    // and 14 * 13 / 8 = 22.75 gives 23.
    EXPECT_EQ(PageTemplates::toPixels(QRect(30, 42, 326, 14)), QRect(45, 68, 489, 23));
    EXPECT_EQ(PageTemplates::toPixels(QSize(406, 214)), QSize(609, 348));
    // Widened only as far as the text needs.
    EXPECT_EQ(PageTemplates::widenToFit({ 6, 13 }, 489, 326), (PageTemplates::BaseUnits { 6, 13 }));
    EXPECT_EQ(PageTemplates::widenToFit({ 6, 13 }, 500, 326), (PageTemplates::BaseUnits { 7, 13 }));
    EXPECT_EQ(PageTemplates::widenToFit({ 6, 13 }, 0, 0), (PageTemplates::BaseUnits { 6, 13 }));
}

TEST_F(SettingsSheetTest, PageLaysOutItsTemplate)
{
    for (const bool german : { false, true }) {
        useGermanUi(german);
        open(0xFFFF);
        const auto& layout = page().pageTemplate();
        EXPECT_EQ(layout.id, german ? 123 : 122);
        // Pixel positions depend on the font in use, so the expected values are worked out with
        // the page's own base units and not written as fixed numbers.
        const PageTemplates::BaseUnits base = page().baseUnits();
        EXPECT_EQ(page().size(), PageTemplates::toPixels(layout.sizeDialogUnits, base));
        EXPECT_EQ(page().optAnyRemote->geometry(), PageTemplates::toPixels(QRect(30, 42, 326, 14), base));
        EXPECT_EQ(page().txtLastButton->geometry().topLeft(),
            PageTemplates::toPixels(german ? QRect(235, 216, 160, 15) : QRect(235, 186, 160, 15), base).topLeft());
        // For the list just the left edge is compared; the y of 0 is a filler that the check does
        // not use.
        EXPECT_EQ(page().cboChannel->x(), PageTemplates::toPixels(QRect(german ? 340 : 338, 0, 55, 155), base).x());

        // Every text keeps the room it was laid out with: nothing is cut off.
        const QFontMetrics metrics(page().font());
        int texts = 0;
        for (auto* label : page().findChildren<QLabel*>()) {
            // Counts wrapped lines by dividing the height of the whole text by the height of a
            // single letter at the same width. The box is about a million pixels high, so just the
            // width limits the text.
            const int oneLine
                = metrics.boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::TextWordWrap, QStringLiteral("X"))
                      .height();
            const int wrapped
                = metrics.boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::TextWordWrap, label->text()).height();
            // The room is the number of font lines that fit the label, but at least one, so a
            // label slightly lower than the font still counts as holding one line.
            EXPECT_LE(wrapped / oneLine, std::max(1, label->height() / metrics.height()))
                << label->text().toStdString();
            ++texts;
        }
        // Makes sure the loop above really saw the page's labels; with none found it would pass
        // without checking anything.
        EXPECT_EQ(texts, 9);
        for (auto* option : { page().optAnyRemote, page().optThisChannel })
            EXPECT_LE(option->sizeHint().width(), option->width()) << option->text().toStdString();
        // Every control is inside the page, and the frames sit behind what they enclose.
        for (QWidget* child : page().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(page().rect().contains(child->geometry())) << child->metaObject()->className();
        // childAt returns the topmost widget at a point, so a frame lying in front of the option
        // would be found in its place.
        EXPECT_EQ(page().childAt(page().optAnyRemote->geometry().center()), page().optAnyRemote);

        // Setting this variable saves a picture of each sheet into the named folder. The button
        // press before it fills the text box for the picture.
        if (const QString dir = qEnvironmentVariable("CELLWICK_GRAB_DIR"); !dir.isEmpty()) {
            m_driver->raiseRemoteButton(button(4, 15));
            m_sheet->grab().save(
                dir + (german ? QStringLiteral("/cellwick-sheet-de.png") : QStringLiteral("/cellwick-sheet.png")));
        }
        m_sheet.reset();
    }
}

TEST_F(SettingsSheetTest, AppletMainRunsTheSheetModally)
{
    m_driver->setChannelMask(0x0020);
    bool sawChannel = false;
    // The handler has to be in place first, because AppletMain does not return until the sheet has
    // closed, and closing it is the handler's job.
    whenWindowAppears<SettingsSheet>([&](SettingsSheet* sheet) {
        sawChannel = sheet->pageRemoteChannel->cboChannel->currentText() == QStringLiteral("6");
        sheet->pageRemoteChannel->optAnyRemote->click();
        Vb::pressButton(sheet->btnOK);
    });
    // An empty argument stands for a plain start. Mask 0x0020 is bit 5, so the handler expects
    // channel 6 in the list.
    EXPECT_EQ(AppletMain(QString(), factory()), 0);
    EXPECT_TRUE(sawChannel);
    EXPECT_EQ(writes(), (Writes { { 1, 0xFFFF } }));
    EXPECT_TRUE(waitUntil([&] { return notices() == 1; }));
    EXPECT_FALSE(m_driver->advised());
}

TEST_F(SettingsSheetTest, AppletMainWithAnUnknownArgumentShowsTheSheet)
{
    bool shown = false;
    whenWindowAppears<SettingsSheet>([&](SettingsSheet* sheet) {
        shown = true;
        sheet->close();
    });
    EXPECT_EQ(AppletMain(QStringLiteral("--help"), factory()), 0);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(writes().isEmpty());
    // An argument that is not understood must not register anything, so not even the folder for
    // desktop entries may appear.
    EXPECT_FALSE(QDir(xdgDataHome() + QStringLiteral("/applications")).exists());
}

// The whole way: the sheet, the driver over its socket and the stand-in driver process.
TEST_F(SettingsSheetTest, WithTheDriverStandIn)
{
    const QString file = storeDir() + QStringLiteral("/receiver.txt");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    // The file holds the mask as a decimal number: 16 is 0x0010, bit 4, and so channel 5.
    saved.write("ChannelMask=16\n"); // channel 5
    // Closing flushes the text to disk, which has to happen before the other process reads it.
    saved.close();
    DriverSimProcess sim;
    ASSERT_TRUE(sim.start({ QStringLiteral("--settings"), file })) << sim.output().toStdString();

    // The driver process has to be running by now, since the sheet connects while it is being
    // built.
    m_sheet = BuildSettingsSheet(LocalReceiverDriver::factory());
    ASSERT_TRUE(m_sheet->isConnected());
    m_sheet->show();
    EXPECT_EQ(page().cboChannel->currentText(), QStringLiteral("5"));
    EXPECT_EQ(sim.waitForLine(QStringLiteral("advised")), QStringLiteral("advised 1"));

    sim.send(QStringLiteral("press 4 15"));
    // The press travels through another process and a socket, so the box fills some time later and
    // has to be waited for, unlike with the scripted driver.
    EXPECT_TRUE(waitUntil([&] { return page().txtLastButton->text() == QStringLiteral("Channel 5, Command Ok"); }))
        << page().txtLastButton->text().toStdString();

    Vb::setListIndex(page().cboChannel, 1);
    Vb::pressButton(m_sheet->btnOK);
    // Position 1 is channel 2 and gives mask 0x0002. The driver process prints what it received,
    // which proves that the write came through and that the event connection was then given up.
    EXPECT_EQ(sim.waitForLine(QStringLiteral("mask")), QStringLiteral("mask 0x0002"));
    EXPECT_EQ(sim.waitForLine(QStringLiteral("advised")), QStringLiteral("advised 0"));
    EXPECT_TRUE(waitUntil([&] { return notices() == 1; }));
}

} // namespace
