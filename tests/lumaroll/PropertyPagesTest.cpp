// The design-time property pages, offscreen: what they load, the keys and corrections
// of their boxes, what they write back through the control's properties, the file
// dialogs of the General page, and pictures of the three pages.
#include "platform/ui/ClickFromCode.h"
#include "signctl/Marquee.h"
#include "signctl/MarqueePropertyFrame.h"
#include "signctl/PropertyPageRules.h"
#include "signctl/ppgAbout.h"
#include "signctl/ppgCommunication.h"
#include "signctl/ppgMarquee.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace Rules = PropertyPageRules;

// The rule gets the typed key, the number of characters already in the box and whether some of
// them are selected, and answers with the character to insert. Small hex letters come back as
// capitals. Two characters fill the box, so at length 2 'a' gives 0 without a selection but 'A'
// with one, because the key then replaces what is selected.
TEST(PropertyPageRules, AddressKeys)
{
    struct Case {
        char key;
        int length;
        bool selection;
        // The 0 here is the character code zero, not the digit: a typed '0' passes as '0', which
        // is code 48.
        char passed; // 0: discarded
    };
    const Case cases[] = {
        { '0', 0, false, '0' }, { '9', 1, false, '9' }, { 'A', 0, false, 'A' }, { 'F', 1, false, 'F' },
        { 'a', 0, false, 'A' }, { 'f', 1, false, 'F' }, { 'G', 0, false, 0 }, { 'g', 0, false, 0 },
        { '-', 0, false, 0 }, { ' ', 0, false, 0 }, { 'A', 2, false, 0 }, // full box, nothing selected
        { 'a', 2, true, 'A' }, // full box, part of it selected
        { 3, 0, false, 0 }, // Ctrl+C
        { 8, 2, false, 8 }, // Backspace always
    };
    // The key is printed as a number, since codes such as 3 and 8 have no visible form in a
    // failure message.
    for (const Case& c : cases)
        EXPECT_EQ(Rules::marqueeAddressKey(c.key, c.length, c.selection), c.passed) << int(c.key) << " " << c.length;
}

// The rules for leaving a box take its whole text and return the text to put back. They only tidy
// what they can: text they cannot mend comes back as it was, and the write to the control decides
// about it.
TEST(PropertyPageRules, BoxesCorrectedOnLeaving)
{
    EXPECT_EQ(Rules::marqueeAddressLeft(QString()), QStringLiteral("00"));
    // One missing digit is filled with a zero on the left, so the value stays the same.
    EXPECT_EQ(Rules::marqueeAddressLeft(QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(Rules::marqueeAddressLeft(QStringLiteral("A5")), QStringLiteral("A5"));
    // Too long a text is not cut. The control refuses "123" later, with 380 in the table of the
    // next test.
    EXPECT_EQ(Rules::marqueeAddressLeft(QStringLiteral("123")), QStringLiteral("123"));
    // The dot and Backspace pass along with the digits, so texts such as "32767.5" and "." can be
    // typed and the leaving rule has to cope with them.
    for (char key : { '0', '5', '9', '.', '\b' })
        EXPECT_EQ(Rules::networkPortKey(key), key);
    for (char key : { 'a', '-', '+', ' ', 'e' })
        EXPECT_EQ(Rules::networkPortKey(key), 0);
    EXPECT_EQ(Rules::networkPortLeft(QString()), QStringLiteral("0"));
    // 32767 is the largest value of a signed 16-bit number. A larger port is lowered to it here,
    // whereas the same "40000" written straight from text is refused with 6.
    EXPECT_EQ(Rules::networkPortLeft(QStringLiteral("40000")), QStringLiteral("32767"));
    EXPECT_EQ(Rules::networkPortLeft(QStringLiteral("32767")), QStringLiteral("32767"));
    EXPECT_EQ(Rules::networkPortLeft(QStringLiteral("32767.5")), QStringLiteral("32767"));
    EXPECT_EQ(Rules::networkPortLeft(QStringLiteral("3001")), QStringLiteral("3001"));
    // A lone dot is neither empty nor above the limit, so it is left standing.
    EXPECT_EQ(Rules::networkPortLeft(QStringLiteral(".")), QStringLiteral("."));
}

// A write from text has two stages that refuse with different numbers. Conversion to the type of
// the property gives 13 for text that is no number and 6 for a number too large for the type; the
// control then checks a converted value and gives 380. For SerialComPort, "256" fails with 6 in
// the first stage, while "0" converts and fails with 380 in the second.
TEST(PropertyPageRules, WritesFromTextConvertThenTheControlChecks)
{
    struct Case {
        const char* property;
        const char* text;
        std::int32_t refusedWith; // 0: taken
    };
    const Case cases[] = {
        { "SerialComPort", "16", 0 },
        { "SerialComPort", "0", 380 },
        { "SerialComPort", "256", 6 },
        { "SerialComPort", "", 13 },
        { "SerialComPort", "COM 3", 13 },
        { "SerialBaudRate", "19200", 0 },
        { "SerialBaudRate", "9601", 380 },
        { "SerialParity", "Odd", 0 },
        { "SerialParity", "odd", 380 },
        { "SerialDataBits", " 7 ", 0 },
        { "SerialStopBits", "2", 0 },
        { "NetworkPort", "30.5", 0 }, // halves to the even neighbour: 30
        { "NetworkPort", "40000", 6 },
        { "NetworkPort", "0", 380 },
        { "NetworkPort", "1.2.3", 13 },
        { "MarqueeAddress", "a", 0 },
        { "MarqueeAddress", "123", 380 },
        { "MarqueeConnectMode", "3", 380 },
        { "MarqueeType", "0", 382 }, // not in design mode
        { "NoSuchProperty", "1", 438 },
    };
    // One control serves all rows, so their order matters: a refused row must leave the value of
    // the last accepted one. It is not put into design mode, which the MarqueeType row depends on.
    Marquee m;
    for (const Case& c : cases) {
        // The result is empty when the write was taken and holds the error number when it was
        // refused.
        const PropertyLet refused = Rules::letFromText(m, QLatin1String(c.property), QLatin1String(c.text));
        EXPECT_EQ(refused ? refused->number : 0, c.refusedWith) << c.property << " '" << c.text << "'";
    }
    // Four refused writes followed the accepted "16", and none of them changed it.
    EXPECT_EQ(m.SerialComPort(), 16);
    EXPECT_EQ(m.SerialDataBits(), 7);
    // 30 comes from "30.5"; the three refused rows after it left it alone.
    EXPECT_EQ(m.NetworkPort(), 30);
    // "a" was made a capital and padded on the way in, and the refused "123" did not replace it.
    EXPECT_EQ(m.MarqueeAddress(), QStringLiteral("0A"));
    EXPECT_EQ(Rules::versionText(), QStringLiteral("Version: 3.2.0"));
}

// Each test builds its own frames over the control of the fixture and works on the boxes of the
// pages directly. Values the pages should load must be set on the control before open() is called.
class PropertyFrame : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        // MarqueeType can be written only in design mode, so without this the General page could
        // not be applied. The test of a running host switches it off again.
        m_control.setDesignMode(true);
    }

    // The caller owns the frame and the frame works on controls owned elsewhere, so every control
    // in the selection must outlive it.
    std::unique_ptr<MarqueePropertyFrame> open(const QList<Marquee*>& selection)
    {
        auto frame = std::make_unique<MarqueePropertyFrame>(selection);
        frame->show();
        // Qt gives the keyboard focus only to widgets of the active window, and the tests of
        // entering and leaving boxes rely on it.
        QApplication::setActiveWindow(frame.get());
        return frame;
    }

    // The picture of the frame on a page, saved where LUMAROLL_GRAB_DIR says.
    static void grab(MarqueePropertyFrame& frame, int tab, const QString& name)
    {
        // The frame stays on this tab afterwards, so a test that goes on with another page has to
        // switch back itself.
        frame.tabs()->setCurrentIndex(tab);
        const QImage image = frame.grab().toImage();
        // Drawing the page is checked on every run; only the saving depends on the environment
        // variable.
        EXPECT_FALSE(image.isNull());
        const QString dir = qEnvironmentVariable("LUMAROLL_GRAB_DIR");
        if (!dir.isEmpty()) {
            EXPECT_TRUE(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
        }
    }

    // Frames are locals of the test bodies and are destroyed before this member, so the pointers
    // they hold stay valid.
    Marquee m_control;
};

// Filling the boxes from the control must not count as editing them. Both the flag of each page
// and the Apply button are checked, after every loaded value.
TEST_F(PropertyFrame, DefaultControlLoadsAndOffersNoApply)
{
    auto frame = open({ &m_control });
    ppgMarquee* general = frame->generalPage();
    ppgCommunication* comm = frame->communicationPage();
    EXPECT_EQ(frame->tabs()->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(frame->tabs()->tabText(1), QStringLiteral("Communication"));
    EXPECT_EQ(frame->tabs()->tabText(2), QStringLiteral("About"));
    EXPECT_EQ(general->cboMarqueeType->currentText(), QStringLiteral("0 - Nimbrel"));
    EXPECT_EQ(general->txtMarqueeAddress->text(), QStringLiteral("00"));
    EXPECT_TRUE(general->txtMessageFile->text().isEmpty());
    EXPECT_EQ(comm->cboSerialComPort->currentText(), QStringLiteral("COM 1"));
    // The entries run from COM 1 to COM 16, so the list index is one less than the port number.
    EXPECT_EQ(comm->cboSerialComPort->count(), 16);
    EXPECT_EQ(comm->cboSerialBaudRate->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(comm->cboSerialParity->currentText(), QStringLiteral("None"));
    EXPECT_EQ(comm->cboSerialDataBits->currentText(), QStringLiteral("8"));
    EXPECT_EQ(comm->cboSerialStopBits->currentText(), QStringLiteral("1"));
    EXPECT_EQ(comm->txtNetworkPort->text(), QStringLiteral("3001"));
    EXPECT_TRUE(comm->optSerial->isChecked());
    EXPECT_EQ(frame->aboutPage()->lblVersion->text(), QStringLiteral("Version: 3.2.0"));
    for (PropertyPage* page : frame->pages())
        EXPECT_FALSE(page->Changed());
    EXPECT_FALSE(frame->applyButton()->isEnabled());

    // isVisible() is true only when all parents are shown too, so the Communication tab must be in
    // front before its frames can be told apart.
    frame->tabs()->setCurrentIndex(1);
    EXPECT_TRUE(comm->fraSerial->isVisible());
    EXPECT_FALSE(comm->fraTCPIP->isVisible());
    EXPECT_FALSE(comm->fraSimulate->isVisible());

    grab(*frame, 0, QStringLiteral("ppgMarquee"));
    grab(*frame, 1, QStringLiteral("ppgCommunication-serial"));
    grab(*frame, 2, QStringLiteral("ppgAbout"));
}

TEST_F(PropertyFrame, ChosenLinkShowsOnlyItsSettings)
{
    // The setters return the refusal, if there is one, so a false result means that the value was
    // taken.
    ASSERT_FALSE(m_control.setMarqueeConnectMode(1));
    auto frame = open({ &m_control });
    ppgCommunication* comm = frame->communicationPage();
    frame->tabs()->setCurrentIndex(1);
    EXPECT_TRUE(comm->optTCPIP->isChecked());
    EXPECT_TRUE(comm->fraTCPIP->isVisible());
    EXPECT_FALSE(comm->fraSerial->isVisible());
    EXPECT_FALSE(frame->applyButton()->isEnabled());
    grab(*frame, 1, QStringLiteral("ppgCommunication-tcpip"));

    // A click on another choice swaps the frames and offers Apply; nothing is disabled.
    QTest::mouseClick(comm->optSimulate, Qt::LeftButton);
    EXPECT_TRUE(comm->fraSimulate->isVisible());
    EXPECT_FALSE(comm->fraTCPIP->isVisible());
    EXPECT_EQ(comm->lblSimulate->text(), QStringLiteral("No settings for simulation"));
    // The serial boxes are hidden at this point but still enabled, which shows that a choice only
    // changes visibility.
    EXPECT_TRUE(comm->cboSerialComPort->isEnabled());
    EXPECT_TRUE(frame->applyButton()->isEnabled());
    grab(*frame, 1, QStringLiteral("ppgCommunication-simulate"));
}

TEST_F(PropertyFrame, EveryKindOfEditOffersApply)
{
    // The edits take the frame as an argument because each one runs on a new frame. Choosing entry
    // 0 of the type box selects what it already shows for a default control, and still has to
    // count as an edit.
    const std::vector<std::function<void(MarqueePropertyFrame&)>> edits = {
        [](MarqueePropertyFrame& f) { QTest::keyClicks(f.generalPage()->txtMessageFile, "x"); },
        [](MarqueePropertyFrame& f) { QTest::keyClick(f.generalPage()->txtMarqueeAddress, Qt::Key_Backspace); },
        [](MarqueePropertyFrame& f) { QTest::keyClicks(f.generalPage()->txtMarqueeLogFile, "x"); },
        [](MarqueePropertyFrame& f) { Vb::setListIndex(f.generalPage()->cboMarqueeType, 0); },
        [](MarqueePropertyFrame& f) { Vb::setListIndex(f.communicationPage()->cboSerialParity, 2); },
        [](MarqueePropertyFrame& f) { QTest::keyClicks(f.communicationPage()->cboSerialBaudRate->lineEdit(), "0"); },
        [](MarqueePropertyFrame& f) { QTest::keyClicks(f.communicationPage()->txtNetworkAddress, "1"); },
        [](MarqueePropertyFrame& f) { QTest::keyClicks(f.communicationPage()->txtNetworkPort, "1"); },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // Apply stays enabled after the first edit, so a shared frame would hide an edit that
        // offers nothing. No edit is applied, so the control keeps its defaults for the next
        // round.
        auto frame = open({ &m_control });
        ASSERT_FALSE(frame->applyButton()->isEnabled()) << i;
        edits[i](*frame);
        EXPECT_TRUE(frame->applyButton()->isEnabled()) << i;
    }
}

TEST_F(PropertyFrame, AddressBoxKeysAndLeaving)
{
    auto frame = open({ &m_control });
    QLineEdit* address = frame->generalPage()->txtMarqueeAddress;
    QLineEdit* messageFile = frame->generalPage()->txtMessageFile;
    // The box loads "00" and is therefore full; without clearing it every key would be discarded.
    address->clear();
    // 'g' and '-' are dropped, 'a' becomes 'A' and '5' passes.
    QTest::keyClicks(address, "ga-5");
    EXPECT_EQ(address->text(), QStringLiteral("A5"));
    QTest::keyClicks(address, "7"); // full, nothing selected
    EXPECT_EQ(address->text(), QStringLiteral("A5"));
    // With one of the two characters selected the box takes a key again: 'c' replaces the 'A' and
    // arrives as a capital.
    address->setSelection(0, 1);
    QTest::keyClicks(address, "c");
    EXPECT_EQ(address->text(), QStringLiteral("C5"));

    address->setFocus();
    // The focus may arrive only after the window has become active, hence the wait of up to a
    // second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return address->hasFocus(); }, 1000));
    QCoreApplication::processEvents(); // the selection made on receiving the focus
    EXPECT_EQ(address->selectedText(), QStringLiteral("C5"));
    // setText() does not go through the key filter, so the box now holds one digit, as it would
    // after a deletion. Moving the focus away is what starts the correction.
    address->setText(QStringLiteral("7"));
    messageFile->setFocus();
    EXPECT_EQ(address->text(), QStringLiteral("07"));
    address->setFocus();
    address->clear();
    messageFile->setFocus();
    EXPECT_EQ(address->text(), QStringLiteral("00"));
}

// The pasted letter counts as one character but becomes two when made a capital. After padding,
// the text has two characters and looks like a full address, yet its capital form "0FF" has three.
// The control must refuse it and keep its old address.
TEST_F(PropertyFrame, PastedAddressOutsideAsciiIsRefusedNotStoredLonger)
{
    auto frame = open({ &m_control });
    QLineEdit* address = frame->generalPage()->txtMarqueeAddress;
    // Typed keys are filtered; a paste is not. Upper-cased, this one letter is "FF".
    QGuiApplication::clipboard()->setText(QStringLiteral("\uFB00"));
    address->setFocus();
    // The whole text is selected so that the paste replaces "00"; otherwise the full box would
    // have no room for it.
    address->selectAll();
    address->paste();
    frame->generalPage()->txtMessageFile->setFocus();
    ASSERT_EQ(address->text(), QStringLiteral("0\uFB00")); // padded on leaving, as a digit would be

    // The expected message box is set up before the click that raises it; pending() falls to 0
    // once it has been shown.
    ScriptedMessageBoxes boxes;
    boxes.expect(QStringLiteral("The value of MarqueeAddress was not accepted."));
    QTest::mouseClick(frame->okButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.pending(), 0);
    ASSERT_EQ(boxes.log().size(), 1);
    // The message ends with the reason given by the control, which quotes the text as it stood in
    // the box and not in capitals.
    EXPECT_TRUE(
        boxes.log().first().text.endsWith(QStringLiteral("Invalid property value for Marquee Address: '0\uFB00'")))
        << qPrintable(boxes.log().first().text);
    EXPECT_EQ(m_control.MarqueeAddress(), QStringLiteral("00"));
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(PropertyFrame, PortBoxKeysAndLeaving)
{
    auto frame = open({ &m_control });
    frame->tabs()->setCurrentIndex(1);
    ppgCommunication* comm = frame->communicationPage();
    QLineEdit* port = comm->txtNetworkPort;
    port->clear();
    // Letters, signs and the space are dropped, while the digits and the dot pass in the order
    // typed.
    QTest::keyClicks(port, "4a-0+0 0.0e0");
    EXPECT_EQ(port->text(), QStringLiteral("4000.00"));
    // The default link is serial, which keeps the TCP/IP settings hidden, and a hidden widget
    // cannot take the focus. The loop below needs the focus to enter and leave the port box.
    Vb::setOptionValue(comm->optTCPIP, true);
    struct Case {
        const char* typed;
        const char* left;
    };
    for (const Case& c :
        { Case { "40000", "32767" }, Case { "32767", "32767" }, Case { "", "0" }, Case { "80", "80" } }) {
        port->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return port->hasFocus(); }, 1000));
        // The text is set directly, so only the correction on leaving is tested here and not the
        // key filter.
        port->setText(QLatin1String(c.typed));
        // Leaving for a neighbouring box on the same page starts the correction, and the result
        // can be read at once.
        comm->txtNetworkAddress->setFocus();
        EXPECT_EQ(port->text(), QLatin1String(c.left)) << c.typed;
    }
}

// Tab has to pass over the other two link choices and land in the first box that belongs to the
// serial one.
TEST_F(PropertyFrame, TabFromTheSerialChoiceGoesToItsPort)
{
    auto frame = open({ &m_control });
    frame->tabs()->setCurrentIndex(1);
    ppgCommunication* comm = frame->communicationPage();
    comm->optSerial->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return comm->optSerial->hasFocus(); }, 1000));
    QTest::keyClick(comm->optSerial, Qt::Key_Tab);
    EXPECT_TRUE(comm->cboSerialComPort->hasFocus());
}

TEST_F(PropertyFrame, CommunicationAppliedToTheFirstSelectedOnly)
{
    Marquee second;
    auto frame = open({ &m_control, &second });
    ppgCommunication* comm = frame->communicationPage();
    // Index 15 is the sixteenth entry, COM 16, and is written as the number 16.
    Vb::setListIndex(comm->cboSerialComPort, 15);
    Vb::setListIndex(comm->cboSerialBaudRate, 13);
    // The parity is set as text instead of by index, so the page must write what the box shows and
    // not only a chosen entry.
    comm->cboSerialParity->setEditText(QStringLiteral("Even"));
    Vb::setListIndex(comm->cboSerialDataBits, 1);
    Vb::setListIndex(comm->cboSerialStopBits, 1);
    // Choosing TCP/IP hides the serial boxes, but the serial values set above are still written by
    // Apply.
    Vb::setOptionValue(comm->optTCPIP, true);
    comm->txtNetworkAddress->setText(QStringLiteral("192.0.2.7"));
    comm->txtNetworkPort->setText(QStringLiteral("3002"));
    ASSERT_TRUE(frame->applyButton()->isEnabled());
    QTest::mouseClick(frame->applyButton(), Qt::LeftButton);

    EXPECT_EQ(m_control.SerialComPort(), 16);
    EXPECT_EQ(m_control.SerialBaudRate(), 115200);
    EXPECT_EQ(m_control.SerialParity(), QStringLiteral("Even"));
    EXPECT_EQ(m_control.SerialDataBits(), 7);
    EXPECT_EQ(m_control.SerialStopBits(), 2);
    EXPECT_EQ(m_control.MarqueeConnectMode(), 1);
    EXPECT_EQ(m_control.NetworkAddress(), QStringLiteral("192.0.2.7"));
    EXPECT_EQ(m_control.NetworkPort(), 3002);
    // A successful Apply clears the changed state, so the button goes off until the next edit.
    EXPECT_FALSE(frame->applyButton()->isEnabled());
    // The second control is neither read nor written.
    EXPECT_EQ(second.SerialComPort(), 1);
    EXPECT_EQ(second.MarqueeConnectMode(), 0);
}

TEST_F(PropertyFrame, GeneralWritesTypeZeroAndTheTexts)
{
    // Type 7 is set first so that the later 0 is a real change; on a default control the test
    // would pass even if nothing were written.
    ASSERT_FALSE(m_control.setMarqueeType(7));
    auto frame = open({ &m_control });
    ppgMarquee* general = frame->generalPage();
    EXPECT_EQ(general->cboMarqueeType->currentText(), QStringLiteral("7")); // no entry of its own
    Vb::setListIndex(general->cboMarqueeType, 0);
    // Set directly, the small letter gets past the key filter, and the capital expected below
    // comes from the write to the control.
    general->txtMarqueeAddress->setText(QStringLiteral("1f"));
    general->txtMessageFile->setText(QStringLiteral("C:\\Signs\\show.xml"));
    general->txtMarqueeLogFile->setText(QStringLiteral("/tmp/sign.log"));
    ASSERT_TRUE(frame->applyChangedPages());
    EXPECT_EQ(m_control.MarqueeType(), 0);
    EXPECT_EQ(m_control.MarqueeAddress(), QStringLiteral("1F"));
    EXPECT_EQ(m_control.MessageFile(), QStringLiteral("C:\\Signs\\show.xml"));
    EXPECT_EQ(m_control.MarqueeLogFile(), QStringLiteral("/tmp/sign.log"));
}

// The page writes the address, then the type, then the message file, and stops at the first
// refusal without taking back what it has written. The type is written although nobody edited it,
// so one changed text is enough to run into the refusal.
TEST_F(PropertyFrame, RefusedWriteStopsThePageAndKeepsItChanged)
{
    m_control.setDesignMode(false); // a running host: MarqueeType cannot be written
    auto frame = open({ &m_control });
    ppgMarquee* general = frame->generalPage();
    general->txtMarqueeAddress->setText(QStringLiteral("2B"));
    general->txtMessageFile->setText(QStringLiteral("show.xml"));
    ScriptedMessageBoxes boxes;
    boxes.expect(QStringLiteral("The value of MarqueeType was not accepted."));
    QTest::mouseClick(frame->okButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.pending(), 0);
    EXPECT_EQ(m_control.MarqueeAddress(), QStringLiteral("2B")); // written before the refusal
    EXPECT_TRUE(m_control.MessageFile().isEmpty()); // after it: not written
    // The page stays marked as changed, so the values not yet written can be applied again.
    EXPECT_TRUE(general->Changed());
    EXPECT_TRUE(frame->isVisible()); // OK did not close the frame
    ASSERT_EQ(boxes.log().size(), 1);
    EXPECT_TRUE(boxes.log().first().text.contains(QStringLiteral("Property cannot be changed at runtime.")));

    // A baud rate the control does not take stops the Communication page the same way.
    ppgCommunication* comm = frame->communicationPage();
    comm->cboSerialBaudRate->setEditText(QStringLiteral("9601"));
    // The altered parity comes after the baud rate and must not be reached: only one message is
    // expected and the control keeps "None".
    QTest::keyClicks(comm->cboSerialParity->lineEdit(), "x");
    boxes.expect(QStringLiteral("The value of SerialBaudRate was not accepted."));
    // The General page would be refused again at MarqueeType, so its flag is cleared to let the
    // Communication page be the one applied.
    general->setChanged(false);
    EXPECT_FALSE(frame->applyChangedPages());
    EXPECT_EQ(m_control.SerialBaudRate(), 9600);
    EXPECT_EQ(m_control.SerialParity(), QStringLiteral("None"));
    // The frame brings the page with the refused value to the front.
    EXPECT_EQ(frame->tabs()->currentWidget(), comm);
}

TEST_F(PropertyFrame, FileButtonsAskTheDialogs)
{
    auto frame = open({ &m_control });
    ppgMarquee* general = frame->generalPage();
    // The folder has to exist for the check that the dialog opens in it.
    QDir(TestEnv::root()).mkpath(QStringLiteral("Signs"));
    const QString chosen = TestEnv::root() + QStringLiteral("/Signs/show.xml");
    // The path mixes the separators of the test folder with backslashes. The page must split it
    // into a folder with forward slashes and the name "old.xml".
    general->txtMessageFile->setText(TestEnv::root() + QStringLiteral("\\Signs\\old.xml"));
    // The answers are used up in the order of the clicks: three for the message button and the
    // last for the log button.
    ScriptedDialogs dialogs;
    dialogs.answerFile(ScriptedDialogs::chosen({ chosen }))
        .answerFile(ScriptedDialogs::cancelled())
        .answerFile(ScriptedDialogs::failed())
        .answerFile(ScriptedDialogs::chosen({ QStringLiteral("/tmp/errors.txt") }));
    QTest::mouseClick(general->cmdMessage, Qt::LeftButton);
    EXPECT_EQ(general->txtMessageFile->text(), chosen);
    QTest::mouseClick(general->cmdMessage, Qt::LeftButton);
    QTest::mouseClick(general->cmdMessage, Qt::LeftButton);
    EXPECT_EQ(general->txtMessageFile->text(), chosen); // cancelled, then failed: unchanged
    QTest::mouseClick(general->cmdLog, Qt::LeftButton);
    EXPECT_EQ(general->txtMarqueeLogFile->text(), QStringLiteral("/tmp/errors.txt"));

    // Cancelled and failed dialogs are recorded as well, so the index of a request is the number
    // of the click.
    const QList<FileDialogRequest>& requests = dialogs.fileRequests();
    ASSERT_EQ(requests.size(), 4);
    EXPECT_TRUE(requests[0].open);
    EXPECT_EQ(requests[0].flags, OFN_FILEMUSTEXIST);
    EXPECT_EQ(requests[0].initialFolder, TestEnv::root() + QStringLiteral("/Signs"));
    EXPECT_EQ(requests[0].proposedName, QStringLiteral("old.xml"));
    ASSERT_EQ(requests[0].filters.size(), 2);
    EXPECT_EQ(requests[0].filters[0].first, QStringLiteral("XML Files(*.xml)"));
    EXPECT_EQ(requests[0].filters[0].second, QStringLiteral("*.xml"));
    EXPECT_EQ(requests[0].filters[1].second, QStringLiteral("*.*"));
    // The second dialog starts from the file chosen in the first, which shows that the proposal is
    // read from the box on each click.
    EXPECT_EQ(requests[1].proposedName, QStringLiteral("show.xml"));
    // The log button asks for a file to save, so it warns before overwriting instead of demanding
    // that the file exists.
    EXPECT_FALSE(requests[3].open);
    EXPECT_EQ(requests[3].flags, OFN_OVERWRITEPROMPT);
    EXPECT_EQ(requests[3].filters[0].first, QStringLiteral("Text Files(*.txt)"));
    EXPECT_TRUE(requests[3].proposedName.isEmpty()); // the log box was empty
}

TEST_F(PropertyFrame, AStartingNameNoDialogTakesStartsEmpty)
{
    auto frame = open({ &m_control });
    ppgMarquee* general = frame->generalPage();
    // The name has 304 characters with its ending. The dialog must still be shown, only without a
    // proposed name.
    general->txtMessageFile->setText(QString(300, QLatin1Char('n')) + QStringLiteral(".xml"));
    ScriptedDialogs dialogs;
    dialogs.answerFile(ScriptedDialogs::cancelled());
    QTest::mouseClick(general->cmdMessage, Qt::LeftButton);
    ASSERT_EQ(dialogs.fileRequests().size(), 1);
    EXPECT_TRUE(dialogs.fileRequests()[0].proposedName.isEmpty());
}

} // namespace
