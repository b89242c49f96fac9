// Alarms on a sign at the end of a pseudo-terminal: the list of active alarms in text
// file A, the display they interrupt and its return, and the failures of the list.
#include "platform/core/SerialLine.h"
#include "tests/lumaroll/ShowSign.h"

#include <QFile>

namespace {

const char* const Fire = "1B 30 63 17 1C 31 1A 33 46 49 52 45 ";
const char* const Flood = "17 1C 33 1A 33 46 4C 4F 4F 44 ";
const char* const ScoreBody = "1B 30 62 09 1D 34 31 1C 31 1A 33 50 31 20 10 20 0D ";

class Alarms : public ShowSign {
protected:
    QString alarms(const QString& dataHex) { return packet(("41 41 " + dataHex).toLatin1().constData()); }
    QString key(const QString& name) const { return QStringLiteral("qwb_") + sign().MessageFile() + '\\' + name; }

    bool raise(const char* name)
    {
        sign().setAlarmName(QString::fromLatin1(name));
        return sign().AlarmAdd();
    }
    bool acknowledge(const char* name)
    {
        sign().setAlarmName(QString::fromLatin1(name));
        return sign().AlarmAcknowledge();
    }
    void showScore()
    {
        sign().setTemplateName(QStringLiteral("Score"));
        ASSERT_TRUE(sign().ChangeMode(QStringLiteral("TEMPLATE")));
        ASSERT_TRUE(sign().UpdateVariable(QStringLiteral("score1"), QStringLiteral("42")));
        packets();
    }
    Marquee& sign() const { return *m_sign; }
};

TEST_F(Alarms, TakeOverTheTemplateAndGiveItBackWithItsValues)
{
    showScore();
    ASSERT_TRUE(raise("Fire"));
    EXPECT_EQ(packets(), QStringList { alarms(Fire) });
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateAlarm);
    ASSERT_TRUE(raise("Flood"));
    EXPECT_EQ(packets(), QStringList { alarms(QString(Flood) + Fire) }); // the newest first

    // While alarms are on show, templates and strings wait.
    EXPECT_FALSE(sign().ChangeMode(QStringLiteral("STRING")));
    EXPECT_FALSE(sign().ChangeMode(QStringLiteral("0")));
    EXPECT_TRUE(packets(50).isEmpty());
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateAlarm);

    ASSERT_TRUE(acknowledge("Flood"));
    EXPECT_EQ(packets(), QStringList { alarms(Fire) });
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateAlarm);

    // The last one goes: text file A blanked without touching the STRING files, the
    // template sent again, its variable at the same label, still showing 42.
    ASSERT_TRUE(acknowledge("Fire"));
    EXPECT_EQ(packets(), QStringList({ blankTextFile(), alarms(ScoreBody) }));
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateTemplate);
    ASSERT_TRUE(sign().UpdateVariable(QStringLiteral("score1"), QStringLiteral("43")));
    EXPECT_EQ(packets(), QStringList { packet("47 20 34 33 20") });
    EXPECT_TRUE(log().isEmpty()) << qPrintable(log().join('\n'));
}

TEST_F(Alarms, StringDisplayComesBackToo)
{
    sign().setStringName(QStringLiteral("Welcome"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("STRING")));
    packets();
    ASSERT_TRUE(raise("Fire"));
    sign().setStringName(QStringLiteral("Temp")); // the saved name counts, not the current one
    sign().setMessageFile(QString());
    ASSERT_TRUE(sign().AlarmAcknowledgeAll());
    EXPECT_EQ(packets(),
        QStringList({ alarms(Fire), blankTextFile(), alarms("1B 30 62 17 1C 32 1A 33 57 45 4C 43 4F 4D 45") }));
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateTextString);
    EXPECT_EQ(sign().MessageFile(), showFile());
    EXPECT_EQ(sign().StringName(), QStringLiteral("Welcome"));
}

TEST_F(Alarms, KeysAreUniqueWithoutRegardToCaseAndPerFile)
{
    ASSERT_TRUE(raise("Fire"));
    packets();
    EXPECT_FALSE(raise("Fire"));
    EXPECT_FALSE(raise("FIRE")); // another entry, but the same key
    EXPECT_TRUE(packets(50).isEmpty());
    const QString prefix = QStringLiteral(
        "Error: -2147221504, QWBMarqueeControl[AlarmAdd]; Error: -2147221504, QWBMarqueeControl[AlarmAdd]; Attempt to "
        "add '");
    EXPECT_EQ(logMessages(),
        QStringList({ prefix + key("Fire") + "' resulted in error number 457",
            prefix + key("FIRE") + "' resulted in error number 457" }));

    // The same alarm name in another file is another alarm.
    const QString other = TestEnv::root() + QStringLiteral("/other.xml");
    ASSERT_TRUE(QFile::copy(showFile(), other));
    sign().setMessageFile(other);
    ASSERT_TRUE(raise("Fire"));
    EXPECT_EQ(packets(), QStringList { alarms(QString(Fire) + Fire) });
}

TEST_F(Alarms, AcknowledgingAnAlarmThatIsNotActive)
{
    EXPECT_FALSE(acknowledge("Fire"));
    EXPECT_TRUE(packets(50).isEmpty());
    EXPECT_EQ(logMessages(),
        QStringList { "Error: -2147221504, QWBMarqueeControl[AlarmAcknowledge]; Error: -2147221504, "
                      "QWBMarqueeControl[AlarmAcknowledge]; Attempt to remove '"
            + key("Fire") + "' resulted in error number 5" });
}

TEST_F(Alarms, AfterChangeModeAlarmTheLastAcknowledgeOnlyBlanks)
{
    showScore();
    ASSERT_TRUE(raise("Fire"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("ALARM"))); // accepted with alarms on show; blanks
    ASSERT_TRUE(raise("Flood"));
    packets();
    ASSERT_TRUE(sign().AlarmAcknowledgeAll());
    EXPECT_EQ(packets(), QStringList { blankTextFile() });
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateAlarm);
    // With no alarm left, ChangeMode may switch again.
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("TEMPLATE")));
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateTemplate);
}

TEST_F(Alarms, EmptyAlarmAndAlarmWithAVariable)
{
    showScore(); // score1 at 20h
    ASSERT_TRUE(raise("Silent"));
    EXPECT_EQ(packets(), QStringList { packet("41 41") });
    // The alarm's variable takes the next free label; the table is not reset for it.
    ASSERT_TRUE(raise("Level"));
    EXPECT_EQ(packets(), QStringList { alarms("17 1C 43 1A 33 4C 3D 10 21") });
    ASSERT_TRUE(sign().UpdateVariable(QStringLiteral("level"), QStringLiteral("5")));
    EXPECT_EQ(packets(), QStringList { packet("47 21 35 20") });
}

TEST_F(Alarms, AnAlarmThatCouldNotBeSentIsListedAndGoesOutWithTheNext)
{
    showScore();
    {
        SerialLine other;
        ASSERT_EQ(other.setCommPort(3), SerialLine::Status::Ok);
        ASSERT_EQ(other.open(), SerialLine::Status::Ok);
        EXPECT_FALSE(raise("Fire"));
        EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateTemplate);
    }
    ASSERT_TRUE(raise("Flood"));
    EXPECT_EQ(packets(), QStringList { alarms(QString(Flood) + Fire) });
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateAlarm);
}

TEST_F(Alarms, AcknowledgeAllWithNoAlarmsBlanksTheSign)
{
    EXPECT_TRUE(sign().AlarmAcknowledgeAll());
    EXPECT_EQ(packets(), QStringList { blankTextFile() });
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateTemplate);
}

TEST_F(Alarms, RestoreThatFailsIsReportedAndLeavesTheSignBlank)
{
    const QString file = TestEnv::root() + QStringLiteral("/show.xml");
    ASSERT_TRUE(QFile::copy(showFile(), file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    sign().setMessageFile(file);
    showScore();
    ASSERT_TRUE(raise("Fire"));
    packets();

    // The file loses its template while the alarm is up.
    QFile rewrite(file);
    ASSERT_TRUE(rewrite.open(QIODevice::WriteOnly | QIODevice::Truncate));
    rewrite.write("<SHOW/>");
    rewrite.close();
    EXPECT_FALSE(acknowledge("Fire"));
    EXPECT_EQ(packets(), QStringList { blankTextFile() });
    EXPECT_EQ(sign().MarqueeDisplayMode(), qwbStateAlarm);
    const QStringList messages = logMessages();
    ASSERT_EQ(messages.size(), 2) << qPrintable(messages.join('\n'));
    EXPECT_EQ(messages[0],
        "Error: 9, QWBMarqueeControl[UpdateTemplateDisplay]; Couldn't find template 'Score' in file '" + file + "'.");
    EXPECT_EQ(messages[1],
        "Error: -2147221504, QWBMarqueeControl[AlarmAcknowledge]; Could not restore mode to Template using '" + file
            + "' and 'Score'");
}

TEST_F(Alarms, AcknowledgeThatCannotReachTheSignIsFalse)
{
    ASSERT_TRUE(raise("Fire"));
    ASSERT_TRUE(raise("Flood"));
    packets();
    SerialLine other;
    ASSERT_EQ(other.setCommPort(3), SerialLine::Status::Ok);
    ASSERT_EQ(other.open(), SerialLine::Status::Ok);
    // The alarm leaves the list; the sign still shows it, and the result says so.
    EXPECT_FALSE(acknowledge("Flood"));
    EXPECT_FALSE(acknowledge("Fire"));
    EXPECT_FALSE(acknowledge("Fire")); // gone from the list all the same
    EXPECT_TRUE(logMessages().last().contains(QStringLiteral("Attempt to remove")));
}

} // namespace
