/*
 * Tests that registering the applet leaves the right keys in KeyStore and the right desktop entry
 * on disk, that removal takes them away again, and that paths and texts are escaped correctly for
 * the entry. The fixture tests call RegisterAppletAt and UnregisterApplet directly and read the
 * outcome back through text() and fileText(). The DesktopEntryTest cases work on plain strings and
 * need no fixture. The tests near the end start the built program as a separate process and then
 * look at the same keys and file from outside, so the child process and the test must reach the
 * same store and data folder.
 */
#include "remotecpl/AppletRegistration.h"
#include "remotecpl/DesktopEntry.h"
#include "tests/remotecpl/AppletTestEnv.h"

#include "platform/core/KeyStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

using KeyStore::Root;
using namespace AppletRegistration;

// A missing value and a number each come back as a marker string, so a comparison with the
// expected text fails with a readable message. A number is never converted to text, so a value of
// the wrong type cannot pass.
QString text(Root root, const QString& key, const QString& name = QString())
{
    const auto value = KeyStore::read(root, key, name);
    if (!value)
        return QStringLiteral("<missing>");
    return value->type == KeyStore::Value::Type::Text ? value->text : QStringLiteral("<number>");
}

// The marker stands for a failed open, so an empty file, which gives an empty string, can be told
// from a missing one. The file is opened without text translation, so line endings are compared as
// they are on disk.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

class RegistrationTest : public AppletTest { };

TEST_F(RegistrationTest, LeavesTheItemLayout)
{
    // The item name is the file name without its folder and its last suffix: Cellwick.exe gives
    // "Cellwick" for the keys' default values and "Ravix.Cellwick" once the vendor prefix is
    // added.
    const QString program = programDir() + QStringLiteral("/Cellwick.exe");
    RegisterAppletAt(program, QStringLiteral("Ravix"), 211);

    EXPECT_EQ(text(Root::LocalMachine, NameSpaceKey), QStringLiteral("Cellwick"));
    EXPECT_EQ(text(Root::ClassesRoot, ClassKey), QStringLiteral("Cellwick"));
    EXPECT_EQ(
        text(Root::ClassesRoot, ClassKey, QStringLiteral("System.ApplicationName")), QStringLiteral("Ravix.Cellwick"));
    EXPECT_EQ(text(Root::ClassesRoot, ClassKey, QStringLiteral("System.ControlPanel.Category")), QStringLiteral("1,2"));
    EXPECT_EQ(text(Root::ClassesRoot, ClassKey, QStringLiteral("LocalizedString")),
        QStringLiteral("Wireless Remote Settings"));
    EXPECT_EQ(text(Root::ClassesRoot, ClassKey, QStringLiteral("InfoTip")),
        QStringLiteral("Configure Wireless Remote Settings"));
    // The icon location is the program path, a comma and the negated resource number, so 211
    // becomes ",-211". Windows reads a negative number there as a resource id, not as a position
    // in the file.
    EXPECT_EQ(text(Root::ClassesRoot, DefaultIconKey), program + QStringLiteral(",-211"));
    EXPECT_EQ(text(Root::ClassesRoot, OpenCommandKey), program);
    // The default value, application name, category, localized string and info tip make five, so a
    // value added without a matching check above fails here.
    EXPECT_EQ(KeyStore::valueNames(Root::ClassesRoot, ClassKey).size(), 5);
    // The key paths are those of the item's class, in any spelling.
    EXPECT_TRUE(KeyStore::keyExists(
        Root::ClassesRoot, QStringLiteral("clsid\\{3807d0ae-2fcd-4b02-81be-bb463f35dea4}\\shell\\open\\command")));

    // The whole file is compared, which fixes the order of its lines and the final newline. Exec
    // takes the path unquoted, which holds as long as programDir() has no character that needs
    // quoting.
    EXPECT_EQ(fileText(xdgDataHome() + QStringLiteral("/applications/") + DesktopEntryFileName),
        QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.4\nName=Wireless Remote Settings\n"
                       "Comment=Configure Wireless Remote Settings\nExec=%1\nIcon=preferences-desktop-peripherals\n"
                       "Categories=Settings;HardwareSettings;\nTerminal=false\n")
            .arg(program));
}

TEST_F(RegistrationTest, GermanInterfaceChangesOnlyNameAndTip)
{
    // The language has to be set before registering, because name and tip are stored as finished
    // texts at that moment.
    useGermanUi(true);
    const QString program = programDir() + QStringLiteral("/cellwick");
    RegisterAppletAt(program, QStringLiteral("Ravix"), 211);
    EXPECT_EQ(text(Root::ClassesRoot, ClassKey, QStringLiteral("LocalizedString")), QStringLiteral("Fernbedienung"));
    EXPECT_EQ(
        text(Root::ClassesRoot, ClassKey, QStringLiteral("InfoTip")), QStringLiteral("Konfiguriert Fernbedienung"));
    EXPECT_EQ(
        text(Root::ClassesRoot, ClassKey, QStringLiteral("System.ApplicationName")), QStringLiteral("Ravix.cellwick"));
    const QString entry = fileText(DesktopEntryPath());
    // The newlines on both sides make this a match of a complete line, so neither a longer value
    // nor a key that merely ends in "Name" can satisfy it.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nName=Fernbedienung\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nComment=Konfiguriert Fernbedienung\n")));
}

TEST_F(RegistrationTest, RegisteringAgainOverwritesWithTheNewProgram)
{
    RegisterAppletAt(programDir() + QStringLiteral("/Cellwick"), QStringLiteral("Ravix"), 211);
    // This path covers two things at once. Just the last suffix is dropped, so Fernwick.v2.bin
    // becomes "Fernwick.v2", and the space in the folder makes the Exec line need quotes while the
    // keys hold the bare path.
    const QString moved = dataRoot() + QStringLiteral("/other place/Fernwick.v2.bin");
    RegisterAppletAt(moved, QStringLiteral("Ravix"), 211);
    EXPECT_EQ(text(Root::LocalMachine, NameSpaceKey), QStringLiteral("Fernwick.v2"));
    EXPECT_EQ(text(Root::ClassesRoot, ClassKey, QStringLiteral("System.ApplicationName")),
        QStringLiteral("Ravix.Fernwick.v2"));
    EXPECT_EQ(text(Root::ClassesRoot, DefaultIconKey), moved + QStringLiteral(",-211"));
    EXPECT_EQ(text(Root::ClassesRoot, OpenCommandKey), moved);
    // There are still five values and one file, because a second registration writes to the same
    // value names and the same entry file, whatever the program is called.
    EXPECT_EQ(KeyStore::valueNames(Root::ClassesRoot, ClassKey).size(), 5);
    EXPECT_EQ(QDir(xdgDataHome() + QStringLiteral("/applications")).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(fileText(DesktopEntryPath()).contains(QStringLiteral("\nExec=\"") + moved + QStringLiteral("\"\n")));
}

TEST_F(RegistrationTest, RemovalTakesKeysChildrenFirstAndTheEntry)
{
    RegisterAppletAt(programDir() + QStringLiteral("/cellwick"), QStringLiteral("Ravix"), 211);
    UnregisterApplet();
    // A key that still has children is not deleted, as the next test shows. Removal therefore has
    // to go from the deepest key upwards, or ClassKey would still exist here.
    for (const QString& key : { ClassKey, DefaultIconKey, ShellKey, OpenKey, OpenCommandKey })
        EXPECT_FALSE(KeyStore::keyExists(Root::ClassesRoot, key)) << key.toStdString();
    EXPECT_FALSE(KeyStore::keyExists(Root::LocalMachine, NameSpaceKey));
    // The shell's own keys above the item stay.
    EXPECT_TRUE(KeyStore::keyExists(Root::LocalMachine,
        QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ControlPanel\\NameSpace")));
    EXPECT_FALSE(QFile::exists(DesktopEntryPath()));
}

TEST_F(RegistrationTest, RemovalLeavesAClassKeyOthersHaveUsed)
{
    RegisterAppletAt(programDir() + QStringLiteral("/cellwick"), QStringLiteral("Ravix"), 211);
    // The two foreign keys sit at different depths, one directly under the class key and one under
    // the open key, so removal meets a key it must leave at both levels. They are asserted,
    // because without them the expectations below would mean nothing.
    ASSERT_TRUE(KeyStore::createKey(Root::ClassesRoot, ClassKey + QStringLiteral("\\InprocServer32")));
    ASSERT_TRUE(KeyStore::createKey(Root::ClassesRoot, OpenKey + QStringLiteral("\\ddeexec")));
    UnregisterApplet();
    EXPECT_TRUE(KeyStore::keyExists(Root::ClassesRoot, ClassKey));
    EXPECT_TRUE(KeyStore::keyExists(Root::ClassesRoot, ClassKey + QStringLiteral("\\InprocServer32")));
    EXPECT_FALSE(KeyStore::keyExists(Root::ClassesRoot, DefaultIconKey));
    EXPECT_FALSE(KeyStore::keyExists(Root::ClassesRoot, OpenCommandKey));
    // Open keeps its other child, so it and Shell stay; later deletions still ran.
    EXPECT_TRUE(KeyStore::keyExists(Root::ClassesRoot, OpenKey));
    EXPECT_TRUE(KeyStore::keyExists(Root::ClassesRoot, ShellKey));
    EXPECT_FALSE(KeyStore::keyExists(Root::LocalMachine, NameSpaceKey));
    EXPECT_FALSE(QFile::exists(DesktopEntryPath()));
}

TEST_F(RegistrationTest, RemovingNothingChangesNothing)
{
    // This key is a neighbour of the item's class under the same parent, so it would show a
    // removal that reaches too far.
    ASSERT_TRUE(
        KeyStore::writeText(Root::ClassesRoot, QStringLiteral("CLSID\\{other}"), QString(), QStringLiteral("x")));
    UnregisterApplet();
    EXPECT_EQ(text(Root::ClassesRoot, QStringLiteral("CLSID\\{other}")), QStringLiteral("x"));
    EXPECT_FALSE(QFile::exists(DesktopEntryPath()));
}

TEST_F(RegistrationTest, AnUnwritableDesktopFolderStillWritesTheKeys)
{
    // A file where the applications folder should be.
    QFile blocker(xdgDataHome() + QStringLiteral("/applications"));
    // Opening for writing and closing again is enough to create an empty file, and with that in
    // the way the folder cannot be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RegisterAppletAt(programDir() + QStringLiteral("/cellwick"), QStringLiteral("Ravix"), 211);
    EXPECT_EQ(text(Root::ClassesRoot, OpenCommandKey), programDir() + QStringLiteral("/cellwick"));
    // Removal has to get through its key deletions here too, although no entry could ever be
    // written.
    UnregisterApplet();
    EXPECT_FALSE(KeyStore::keyExists(Root::ClassesRoot, ClassKey));
}

// The desktop's own check of the entry, as it stands in the menu folder; the program
// paths and languages are the ones whose values need escaping or quoting.
TEST_F(RegistrationTest, TheEntryPassesTheDesktopsValidator)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (desktop-file-utils)";
    // The second path puts a space, a percent sign, quotes, a dollar sign, backquotes and a
    // semicolon into one Exec line, so quoting, backslashes and percent doubling have to work
    // together. The third case checks the German texts.
    const struct {
        const char* program;
        bool german;
    } cases[] = {
        { "/cellwick", false },
        { "/Ravix Tools/50% \"$HOME\" `id`;x/Cellwick.exe", false },
        { "/cellwick", true },
    };
    for (const auto& c : cases) {
        useGermanUi(c.german);
        // Each pass overwrites the same entry file, so the validator sees the case of this pass.
        RegisterAppletAt(programDir() + QString::fromUtf8(c.program), QStringLiteral("Ravix"), 211);
        QProcess run;
        run.start(validator, { DesktopEntryPath() });
        // Asserted, because the exit code of a process that has not finished says nothing.
        ASSERT_TRUE(run.waitForFinished(10000)) << c.program;
        EXPECT_EQ(run.exitCode(), 0) << c.program << "\n"
                                     << run.readAllStandardOutput().constData()
                                     << run.readAllStandardError().constData();
    }
}

TEST(DesktopEntryTest, ExecArgumentRunsExactlyThatProgram)
{
    struct Case {
        const char* path;
        const char* exec;
    };
    // There are separate rules at work. A space, semicolon or bar just needs quotes around the
    // whole path; a quote, dollar sign, backquote or backslash also gets a backslash before it; a
    // percent sign is doubled and needs no quotes, so 50% becomes 50%%.
    const Case cases[] = {
        { "/opt/ravix/cellwick", "/opt/ravix/cellwick" },
        { "/opt/Ravix Tools/cellwick", "\"/opt/Ravix Tools/cellwick\"" },
        { "/opt/a\"b/cellwick", "\"/opt/a\\\"b/cellwick\"" },
        { "/opt/$HOME/`id`/cellwick", "\"/opt/\\$HOME/\\`id\\`/cellwick\"" },
        { "/opt/50%/cellwick", "/opt/50%%/cellwick" },
        { "/opt/a;b|c/cellwick", "\"/opt/a;b|c/cellwick\"" },
        { "/opt/back\\slash", "\"/opt/back\\\\slash\"" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopEntry::execArgument(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;
}

TEST(DesktopEntryTest, ValuesKeepOneLine)
{
    EXPECT_EQ(DesktopEntry::escapeValue(QStringLiteral("a\nb\tc\rd\\e")), QStringLiteral("a\\nb\\tc\\rd\\\\e"));
    // A leading space is written as \s, since readers of the format skip plain blanks after the
    // equals sign.
    EXPECT_EQ(DesktopEntry::escapeValue(QStringLiteral(" lead")), QStringLiteral("\\slead"));
    // A backslash in a quoted Exec argument is doubled twice over.
    const QByteArray entry = DesktopEntry::text({ QStringLiteral("N"), QStringLiteral("C"), QStringLiteral("/a\\b c/x"),
        QStringLiteral("i"), QStringLiteral("Settings;") });
    // The path holds one backslash. Quoting for Exec makes it two, escaping the value makes that
    // four in the file, and the C++ literal spells those four as eight.
    EXPECT_TRUE(entry.contains("\nExec=\"/a\\\\\\\\b c/x\"\n")) << entry.constData();
}

TEST_F(RegistrationTest, DesktopFolderFollowsTheEnvironment)
{
    EXPECT_EQ(DesktopEntry::folder(), xdgDataHome() + QStringLiteral("/applications"));
    // A relative value does not count under the XDG base directory rules, so the default below the
    // home folder is used instead.
    qputenv("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(DesktopEntry::folder(), QDir::homePath() + QStringLiteral("/.local/share/applications"));
}

// The program itself, as an installer or the user runs it.
class RegistrationProcessTest : public AppletTest {
protected:
    // Runs the program to its end and returns its exit code, or -1 after a crash, so that a crash
    // cannot pass for an expected 0. What it printed on either channel is kept in m_output, which
    // each run replaces.
    int run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        // The child starts from a copy of this process's environment, including variables the test
        // has changed with qputenv.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Registration needs no display.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(15000)) << program.toStdString();
        m_output = process.readAllStandardOutput() + process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QByteArray m_output;
};

TEST_F(RegistrationProcessTest, RegistersAndRemovesByCommandLine)
{
    const QString program = buildProgram(QStringLiteral("cellwick"));
    // The command word is spelled differently from run to run in these tests: upper case, mixed
    // case, and with a dash, a slash or nothing in front. All of them have to be understood.
    EXPECT_EQ(run(program, { QStringLiteral("REGISTER") }), 0);
    EXPECT_EQ(text(Root::ClassesRoot, OpenCommandKey), program);
    EXPECT_EQ(text(Root::LocalMachine, NameSpaceKey), QStringLiteral("cellwick"));
    EXPECT_TRUE(fileText(DesktopEntryPath()).contains(QStringLiteral("\nExec=") + program + QLatin1Char('\n')));

    // The second argument must not bring the item back: after this run the keys and the entry are
    // gone.
    EXPECT_EQ(run(program, { QStringLiteral("-unregister"), QStringLiteral("register") }), 0);
    EXPECT_FALSE(KeyStore::keyExists(Root::ClassesRoot, ClassKey));
    EXPECT_FALSE(QFile::exists(DesktopEntryPath()));

    // Removing again finds nothing and still ends well.
    EXPECT_EQ(run(program, { QStringLiteral("-UnRegister") }), 0);
    EXPECT_TRUE(m_output.isEmpty()) << m_output.constData();
}

TEST_F(RegistrationProcessTest, ARenamedCopyRegistersUnderItsOwnName)
{
    const QString folder = dataRoot() + QStringLiteral("/Ravix Tools");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString copy = folder + QStringLiteral("/Fernwick");
    // QFile::copy carries the permissions over, so the copy can be started. It was built as
    // cellwick, but registration goes by the path of the running file and yields "Fernwick".
    ASSERT_TRUE(QFile::copy(buildProgram(QStringLiteral("cellwick")), copy));
    EXPECT_EQ(run(copy, { QStringLiteral("/register") }), 0);
    EXPECT_EQ(
        text(Root::ClassesRoot, ClassKey, QStringLiteral("System.ApplicationName")), QStringLiteral("Ravix.Fernwick"));
    EXPECT_EQ(text(Root::ClassesRoot, OpenCommandKey), copy);
    EXPECT_TRUE(fileText(DesktopEntryPath()).contains(QStringLiteral("\nExec=\"") + copy + QStringLiteral("\"\n")));
}

TEST_F(RegistrationProcessTest, SheetWithoutADisplayEndsWithZero)
{
    // With no argument the program goes for the sheet instead of registering. run() has removed
    // the display variables, and the exit code must be 0 all the same, with no entry written.
    EXPECT_EQ(run(buildProgram(QStringLiteral("cellwick")), {}), 0);
    EXPECT_FALSE(QFile::exists(DesktopEntryPath()));
}

} // namespace
