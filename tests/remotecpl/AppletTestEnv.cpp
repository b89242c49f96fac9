/*
 * Points the XDG variables of the process at folders below the test root and sets the locale, so
 * that the applet code and the programs a test starts, which inherit the environment, use the same
 * places.
 */
#include "tests/remotecpl/AppletTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

void AppletTest::SetUp()
{
    FreshFoldersTest::SetUp();
    const QString root = TestEnv::root();
    QDir(root).mkpath(QStringLiteral("xdg-data"));
    QDir(root).mkpath(QStringLiteral("run"));
    // The XDG standard wants the runtime folder open to its owner only, whatever the umask gave
    // mkpath.
    QFile::setPermissions(root + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/xdg-data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/run")));
    useGermanUi(false);
}

QString AppletTest::xdgDataHome() const
{
    return TestEnv::root() + QStringLiteral("/xdg-data");
}

QString AppletTest::socketFolder() const
{
    return TestEnv::root() + QStringLiteral("/run/quadrivo");
}

void AppletTest::useGermanUi(bool german)
{
    // Each of these can override LANG.
    qunsetenv("LANGUAGE");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", german ? "de_DE.UTF-8" : "C.UTF-8");
}

QString AppletTest::buildProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}
