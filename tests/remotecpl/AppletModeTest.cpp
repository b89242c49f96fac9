/*
 * Checks two decisions the applet makes from text: its mode from the joined command line, and
 * German or not from four locale variables. Both are tables of inputs with the expected result.
 * The language table hands its values over in an Environment and leaves the process alone, while
 * the last test changes the real variables to show that no earlier answer is kept.
 */
#include "remotecpl/AppletMode.h"
#include "remotecpl/UiLanguage.h"

#include <gtest/gtest.h>

namespace {

struct ModeCase {
    const char* tail;
    AppletMode mode;
};

// "-unregister" contains "register" too, so it has to win wherever it stands: "register
// -unregister" unregisters. A tail with neither word, such as "-regist", opens the settings sheet.
TEST(AppletModeTest, TailIsLowerCasedAndSearchedForSubstrings)
{
    const ModeCase cases[] = {
        { "", AppletMode::SettingsSheet },
        { "register", AppletMode::Register },
        { "REGISTER", AppletMode::Register },
        { "/register", AppletMode::Register },
        { "register now", AppletMode::Register },
        { "xregisterx", AppletMode::Register },
        // No minus sign: these still contain "register".
        { "unregister", AppletMode::Register },
        { "/unregister", AppletMode::Register },
        { "-unregister", AppletMode::Unregister },
        { "-UnRegister", AppletMode::Unregister },
        { "-unregister register", AppletMode::Unregister },
        { "register -unregister", AppletMode::Unregister },
        { "-regist", AppletMode::SettingsSheet },
        { "settings", AppletMode::SettingsSheet },
        { "-", AppletMode::SettingsSheet },
    };
    for (const ModeCase& c : cases)
        EXPECT_EQ(ChooseAppletMode(QString::fromLatin1(c.tail)), c.mode) << c.tail;
}

TEST(AppletModeTest, ArgumentsJoinIntoOneTail)
{
    EXPECT_EQ(CommandTail({}), QString());
    EXPECT_EQ(CommandTail({ QStringLiteral("-unregister"), QStringLiteral("register") }),
        QStringLiteral("-unregister register"));
    // The joining blank splits the word: "-un register" no longer contains "-unregister", but
    // still "register".
    EXPECT_EQ(
        ChooseAppletMode(CommandTail({ QStringLiteral("-un"), QStringLiteral("register") })), AppletMode::Register);
}

// An empty string leaves the decision to the other variables.
struct LanguageCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool german;
};

// The language part must be exactly "de", in either case, so "deu" fails. In LANGUAGE the first
// entry that isn't empty decides: "fr:de" is not German, ":de_DE" is.
TEST(UiLanguageTest, GermanOnlyWhenTheInterfaceLanguageIsGerman)
{
    const LanguageCase cases[] = {
        { "", "", "", "", false },
        { "", "", "", "de_DE.UTF-8", true },
        { "", "", "", "de", true },
        { "", "", "", "de_AT@euro", true },
        { "", "", "", "DE_CH.UTF-8", true },
        { "", "", "", "en_US.UTF-8", false },
        { "", "", "", "deu", false },
        { "", "", "en_GB.UTF-8", "de_DE.UTF-8", false }, // messages decide
        { "", "de_DE.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", true }, // LC_ALL above all
        // Messages in the C locale name no language: the default language decides.
        { "", "", "C", "de_DE.UTF-8", true },
        { "", "", "POSIX", "en_US.UTF-8", false },
        { "", "C.UTF-8", "", "de_DE.UTF-8", true },
        // LANGUAGE refines a real locale, as gettext does, and is ignored under C.
        { "de:en", "", "", "en_US.UTF-8", true },
        { "fr:de", "", "", "en_US.UTF-8", false },
        { ":de_DE", "", "", "en_US.UTF-8", true },
        { "de", "", "", "C", false },
        { "en", "", "", "de_DE.UTF-8", false },
    };
    for (const LanguageCase& c : cases) {
        const UiLanguage::Environment env { QString::fromLatin1(c.language), QString::fromLatin1(c.lcAll),
            QString::fromLatin1(c.lcMessages), QString::fromLatin1(c.lang) };
        EXPECT_EQ(UiLanguage::isGerman(env), c.german) << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll
                                                       << " LC_MESSAGES=" << c.lcMessages << " LANG=" << c.lang;
    }
}

TEST(UiLanguageTest, AskedAnewEachTime)
{
    // These three go before LANG, so values from the shell that runs the tests would hide the
    // change made below.
    qunsetenv("LANGUAGE");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "de_DE.UTF-8");
    EXPECT_TRUE(UiLanguage::isGerman());
    qputenv("LANG", "en_US.UTF-8");
    EXPECT_FALSE(UiLanguage::isGerman());
}

} // namespace
