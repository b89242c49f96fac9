/*
 * Checks how the registry creates windows by name on demand, lists them, and lets go of them when
 * they close. The registry is one shared instance, so the fixture resets it around each test and
 * registers factories that count what they make. The windows count their accepted closes through
 * pointers into the fixture, which lets a test compare creations with unloads after a window is
 * gone.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/ui/FormRegistry.h"

namespace {

// Holds pointers to the fixture's counter and flag instead of own copies, so the count survives
// the window and a test can change the flag after the window is made.
class CountingForm : public QWidget {
public:
    explicit CountingForm(int* unloads, bool* refuse = nullptr)
        : m_unloads(unloads)
        , m_refuse(refuse)
    {
    }
    int value = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // An ignored close event makes QWidget::close() return false and keeps the window. It
        // returns before the counter, so a refused close is not an unload.
        if (m_refuse && *m_refuse) {
            event->ignore();
            return;
        }
        ++*m_unloads;
        event->accept();
    }

private:
    int* m_unloads;
    bool* m_refuse;
};

class FormRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry.reset();
        // The factories capture this fixture object, which GoogleTest makes anew for each test, so
        // they have to be registered again each time.
        registry.registerForm(QStringLiteral("frmOptions"), [this] {
            ++made;
            return new CountingForm(&unloads, &refuse);
        });
        registry.registerForm(QStringLiteral("frmBonus"), [this] {
            ++made;
            return new CountingForm(&unloads);
        });
    }
    void TearDown() override
    {
        // Cleared before the reset so that no window can refuse to close during it.
        refuse = false;
        registry.reset();
        // No event loop runs here, so pending deleteLater() calls are carried out by hand while
        // the counters the windows point to still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FormRegistry& registry = FormRegistry::instance();
    int made = 0;
    int unloads = 0;
    bool refuse = false;
};

} // namespace

TEST_F(FormRegistryTest, AWindowIsMadeOnFirstUseAndKeptUntilUnloaded)
{
    EXPECT_FALSE(registry.isLoaded(QStringLiteral("frmOptions")));
    auto* options = registry.form<CountingForm>(QStringLiteral("frmOptions"));
    ASSERT_NE(options, nullptr);
    options->value = 7;
    EXPECT_EQ(registry.form<CountingForm>(QStringLiteral("FRMOPTIONS")), options) << "names ignore letter case";
    EXPECT_EQ(options->objectName(), QStringLiteral("frmOptions"));
    EXPECT_EQ(made, 1);

    EXPECT_TRUE(registry.unload(QStringLiteral("frmOptions")));
    EXPECT_EQ(unloads, 1) << "unloading runs the window's own unload steps";
    EXPECT_FALSE(registry.isLoaded(QStringLiteral("frmOptions")));
    auto* fresh = registry.form<CountingForm>(QStringLiteral("frmOptions"));
    // The value tells the windows apart, since a new window may get the old one's address: 7 was
    // written to the first, a new one starts at 0.
    EXPECT_EQ(fresh->value, 0) << "the next use makes a fresh window";
    EXPECT_EQ(made, 2);
    EXPECT_EQ(registry.form(QStringLiteral("frmNoSuch")), nullptr);
}

TEST_F(FormRegistryTest, TheFormsCollectionListsLoadedWindowsInLoadOrder)
{
    // Loaded in the opposite order to their registration, so the list below can only match if it
    // follows loading.
    registry.form(QStringLiteral("frmBonus"));
    registry.form(QStringLiteral("frmOptions"));
    EXPECT_EQ(registry.loadedForms(), (QStringList { QStringLiteral("frmBonus"), QStringLiteral("frmOptions") }));
    EXPECT_TRUE(registry.unload(QStringLiteral("frmOptions")));
    EXPECT_TRUE(registry.unload(QStringLiteral("frmOptions"))) << "unloading a window that is not loaded is fine";
    EXPECT_EQ(registry.loadedForms(), (QStringList { QStringLiteral("frmBonus") }));
    EXPECT_EQ(made, 2) << "unloading never loads";
}

TEST_F(FormRegistryTest, AWindowThatRefusesToCloseStaysLoaded)
{
    QWidget* options = registry.form(QStringLiteral("frmOptions"));
    refuse = true;
    EXPECT_FALSE(registry.unload(QStringLiteral("frmOptions")));
    EXPECT_EQ(registry.loaded(QStringLiteral("frmOptions")), options);
}

TEST_F(FormRegistryTest, ClosingFromTheTitleBarUnloads)
{
    QWidget* bonus = registry.form(QStringLiteral("frmBonus"));
    bonus->show();
    // Closes through Qt and not through unload(), so the registry has to notice it by itself.
    bonus->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(registry.isLoaded(QStringLiteral("frmBonus")));
    EXPECT_EQ(unloads, 1);
}
