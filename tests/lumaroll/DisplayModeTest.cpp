// Display modes on a sign at the end of a pseudo-terminal: ChangeMode with its packets,
// refusals and log lines, templates and strings of the message file, and the blanking
// of the variables.
#include "platform/core/SerialLine.h"
#include "tests/lumaroll/ShowSign.h"

namespace {

// Text file A with the Score template of the worked example.
const char* const ScoreTemplate = "41 41 1B 30 62 09 1D 34 31 1C 31 1A 33 50 31 20 10 20 0D";

class DisplayModes : public ShowSign { };

// A variable packet is 47, the label, then the text fitted to the variable's width. Score has one
// variable of width 3 at label 20h: showing the template sends three blanks, "7" goes out as 37 20
// 20, and "1234" is cut to 31 32 33.
TEST_F(DisplayModes, WorkedExampleTemplateThenItsVariable)
{
    sign().setTemplateName(QStringLiteral("Score"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("template")));
    EXPECT_EQ(packets(),
        QStringList({ blankTextFile(),
            "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 62 09 1D 34 31 1C 31 1A 33 50 31 20 "
            "10 20 0D 04",
            "01 01 01 01 01 01 5A 30 30 02 47 20 20 20 20 04" }));
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateTemplate);
    EXPECT_EQ(MarqueeProbe::variableCount(sign()), 1);

    ASSERT_TRUE(sign().UpdateVariable(QStringLiteral("score1"), QStringLiteral("7")));
    EXPECT_EQ(packets(), QStringList { "01 01 01 01 01 01 5A 30 30 02 47 20 37 20 20 04" });
    // SCORE1 reaches the variable that score1 set, so variable names match without regard to case.
    // The colour and attribute codes go around the cut text and do not count towards its three
    // characters.
    ASSERT_TRUE(sign().UpdateVariableAdv(QStringLiteral("SCORE1"), QStringLiteral("1234"), QStringLiteral("GREEN"), 1));
    EXPECT_EQ(packets(), QStringList { "01 01 01 01 01 01 5A 30 30 02 47 20 1C 32 18 07 31 31 32 33 07 30 04" });

    // Showing it again blanks the old STRING file, then gives the variable the same label.
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("0")));
    // A change of mode blanks the STRING files registered so far and starts the variable table
    // afresh. Without that reset score1 would move on to label 21h and the template would end in
    // 10 21.
    EXPECT_EQ(
        packets(), QStringList({ blankTextFile(), blankString(0), packet(ScoreTemplate), packet("47 20 20 20 20") }));
    EXPECT_TRUE(log().isEmpty()) << qPrintable(log().join('\n'));
}

// The argument is a mode name in any mix of case, or its digit, and is matched whole: nothing is
// trimmed, so " 0" and "STRING " are refused. Title and Welcome hold no variables, which keeps
// variable packets out of the expected lists.
TEST_F(DisplayModes, ArgumentsTakenAndRefused)
{
    sign().setTemplateName(QStringLiteral("Title"));
    sign().setStringName(QStringLiteral("Welcome"));
    const QString title = packet("41 41 1B 30 62 09 1D 34 31 1C 39 1A 35 51 55 41 44 52 49 56 4F 0D");
    const QString welcome = packet("41 41 1B 30 62 17 1C 32 1A 33 57 45 4C 43 4F 4D 45");
    struct Case {
        const char* argument;
        std::uint8_t modeAfter;
        QStringList sent;
    };
    // The cases run in order on one sign. The list has to end in alarm mode, because the refusals
    // below check that this mode stays.
    const Case taken[] = {
        { "template", 0, { blankTextFile(), title } },
        { "1", 1, { blankTextFile(), welcome } },
        { "TEMPLATE", 0, { blankTextFile(), title } },
        { "String", 1, { blankTextFile(), welcome } },
        { "0", 0, { blankTextFile(), title } },
        { "alarm", 2, { blankTextFile() } },
        { "2", 2, { blankTextFile() } },
    };
    for (const Case& c : taken) {
        EXPECT_TRUE(sign().ChangeMode(QString::fromLatin1(c.argument))) << c.argument;
        EXPECT_EQ(sign().MarqueeDisplayMode(), c.modeAfter) << c.argument;
        EXPECT_EQ(packets(), c.sent) << c.argument;
    }
    for (const char* refused : { "3", "", "Templates", " 0", "STRING " }) {
        EXPECT_FALSE(sign().ChangeMode(QString::fromLatin1(refused))) << refused;
        EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateAlarm);
    }
    EXPECT_TRUE(packets(50).isEmpty());
    const QString prefix
        = QStringLiteral("Error: -2147221504, QWBMarqueeControl[ChangeMode]; Invalid mode.  Cannot change to mode: ");
    // One line for each refusal, in the order of the loop. The empty argument gives the bare
    // prefix.
    EXPECT_EQ(
        logMessages(), QStringList({ prefix + "3", prefix, prefix + "Templates", prefix + " 0", prefix + "STRING " }));
}

// A template sends blanks for its variables after its text; a string sends none. The variable is
// registered all the same: 10 20 in the text calls up label 20h, and "21" goes out as 32 31 and
// one blank.
TEST_F(DisplayModes, StringRegistersItsVariablesWithoutBlankingThem)
{
    sign().setStringName(QStringLiteral("Temp"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("STRING")));
    EXPECT_EQ(packets(), QStringList({ blankTextFile(), packet("41 41 17 1C 43 1A 33 54 3D 10 20") }));
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateTextString);
    ASSERT_TRUE(sign().UpdateVariable(QStringLiteral("Temp"), QStringLiteral("21")));
    EXPECT_EQ(packets(), QStringList { packet("47 20 32 31 20") });
}

TEST_F(DisplayModes, MissingEntriesAndBrokenFiles)
{
    const QString file = showFile();
    sign().setStringName(QStringLiteral("Welcome"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("1")));
    // Drops the packets of the setup, so that the next check sees only what the failing call
    // sends.
    packets();

    // A template the file lacks: the sign is blanked, the mode stays.
    sign().setTemplateName(QStringLiteral("score"));
    // The file has Score, not score: template names count their case, unlike variable names. The
    // blank goes out before the lookup fails, so the sign is dark while the mode still says
    // string.
    EXPECT_FALSE(sign().ChangeMode(QStringLiteral("TEMPLATE")));
    EXPECT_EQ(packets(), QStringList { blankTextFile() });
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateTextString);

    // A string the file lacks: the mode becomes string all the same.
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("alarm")));
    sign().setStringName(QStringLiteral("Nope"));
    EXPECT_FALSE(sign().ChangeMode(QStringLiteral("STRING")));
    // The sign was put in alarm mode just before, so this shows the mode changing although the
    // lookup failed.
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateTextString);

    sign().setMessageFile(QStringLiteral(QUADRIVO_TEST_DATA_DIR "/broken.xml"));
    sign().setTemplateName(QStringLiteral("Score"));
    EXPECT_FALSE(sign().ChangeMode(QStringLiteral("TEMPLATE")));
    // An empty file name is refused too. The string name is still Nope, which is why the last log
    // line mentions it.
    sign().setMessageFile(QString());
    EXPECT_FALSE(sign().ChangeMode(QStringLiteral("STRING")));
    packets();

    const QStringList messages = logMessages();
    // One line for each of the four refused calls; the accepted switch to alarm between them adds
    // none. The size is asserted because the checks below index the list.
    ASSERT_EQ(messages.size(), 4) << qPrintable(messages.join('\n'));
    EXPECT_EQ(messages[0],
        QStringLiteral("Error: 9, QWBMarqueeControl[UpdateTemplateDisplay]; Couldn't find template 'score' in file '")
            + file + QStringLiteral("'."));
    EXPECT_EQ(messages[1],
        QStringLiteral("Error: -2147221504, QWBMarqueeControl[UpdateStringDisplay]; Couldn't find string 'Nope' in "
                       "file '")
            + file + QStringLiteral("'."));
    // Only the start is compared, up to the line number; the parser's own wording after it is left
    // open.
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("Error: -2147221504, QWBMarqueeControl[UpdateTemplateDisplay]; "
                                                      "Error -1072896768 while processing template 'Score'Line 3: ")))
        << qPrintable(messages[2]);
    EXPECT_EQ(messages[3],
        QStringLiteral("Error: -2147221504, QWBMarqueeControl[UpdateStringDisplay]; Error -2147024894While "
                       "processing string 'Nope'Line 0: No message file is named."));
}

TEST_F(DisplayModes, VariablesAreBlankedToTheirWidth)
{
    sign().setTemplateName(QStringLiteral("Board"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("TEMPLATE")));
    const QStringList sent = packets();
    // The blank, the template, then one packet for each of its two variables in label order.
    // Asserted, since the lines below index the list.
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[2], packet("47 20 20 20")); // width 2
    EXPECT_EQ(sent[3], packet("47 21")); // width 0: the STRING file is emptied
}

TEST_F(DisplayModes, NothingReachesTheSignSoChangeModeIsFalse)
{
    sign().setTemplateName(QStringLiteral("Title"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("TEMPLATE"))); // no variables: True once sent
    packets();

    // While somebody else holds the port, nothing goes out and ChangeMode says so.
    SerialLine other;
    // The sign's own port. Both steps are asserted, because the refusals below prove nothing
    // unless the port is really held.
    ASSERT_EQ(other.setCommPort(3), SerialLine::Status::Ok);
    ASSERT_EQ(other.open(), SerialLine::Status::Ok);
    sign().setTemplateName(QStringLiteral("Score"));
    EXPECT_FALSE(sign().ChangeMode(QStringLiteral("TEMPLATE")));
    EXPECT_FALSE(sign().ChangeMode(QStringLiteral("ALARM")));
    // The mode moved to alarm although the blank never went out, so here it tells what was asked
    // for and not what the sign shows.
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateAlarm);
    other.close();
}

// Sign codes written inline in the message file reach the sign as their bytes, and the
// bytes that frame a packet arrive as blanks.
TEST_F(DisplayModes, SignCodesWrittenIntoTheFileReachTheSign)
{
    sign().setMessageFile(QStringLiteral(QUADRIVO_TEST_DATA_DIR "/control-codes.xml"));
    sign().setTemplateName(QStringLiteral("Codes"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("TEMPLATE")));
    EXPECT_EQ(packets(),
        QStringList({ blankTextFile(),
            packet("41 41 1B 30 62 09 1D 34 31 1C 43 1A 33 61 1C 31 62 1C 32 63 20 64 20 20 65 07 0D") }));

    sign().setStringName(QStringLiteral("Raw"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("STRING")));
    // The tail 26 23 32 38 3B is the text "&#28;" sent as five characters. It is not read a second
    // time and turned into the byte 1Ch.
    EXPECT_EQ(
        packets(), QStringList({ blankTextFile(), packet("41 41 17 1C 43 1A 33 78 1C 33 79 63 1E 26 23 32 38 3B") }));

    // Ends string mode; the blank this sends is dropped, so that the list below holds the alarm's
    // packet alone.
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("ALARM")));
    packets();
    sign().setAlarmName(QStringLiteral("Bell"));
    ASSERT_TRUE(sign().AlarmAdd());
    EXPECT_EQ(packets(), QStringList { packet("41 41 17 1C 43 1A 33 07 21") });
    EXPECT_TRUE(log().isEmpty()) << qPrintable(log().join('\n'));
}

} // namespace
