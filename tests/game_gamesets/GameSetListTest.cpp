// The list of sets on the operator's window.
#include <QComboBox>
#include <gtest/gtest.h>

#include "game/gamesets/GameSetList.h"
#include "tests/common/TestEnv.h"
#include "tests/game_gamesets/GameSetFixtures.h"

// Puts files into a fresh Trivia Sets folder, fills a combo box from it, and checks the names
// shown and the path behind each entry. Entry 0 is a prompt and not a set, so the sets start at
// index 1.
class GameSetListTest : public FreshFoldersTest {
protected:
    QString sets() const { return programDir() + QStringLiteral("/Trivia Sets"); }
    QStringList entries(const QComboBox& list) const
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.itemText(i);
        return texts;
    }
};

TEST_F(GameSetListTest, ListsTheSetsByNameWithTheirRealFiles)
{
    // Only the two Quiz files and Finals.TXT should be listed: the ending may be in capitals, but
    // another ending or a leading point keeps a file out.
    for (const char* name : { "Quiz.txt", "Quiz 1.5.txt", "notes.doc", "Finals.TXT", ".hidden.txt" })
        ASSERT_TRUE(GameSetFixtures::touch(sets() + QLatin1Char('/') + QString::fromLatin1(name)));
    // A folder whose name ends like a set must not be listed either.
    ASSERT_TRUE(QDir().mkpath(sets() + QStringLiteral("/Folder.txt")));

    QComboBox cboList;
    FillGameSetList(&cboList);
    EXPECT_EQ(entries(cboList), (QStringList { "Select Game Set", "Finals", "Quiz", "Quiz 1.5" }));
    EXPECT_EQ(cboList.currentIndex(), 0);
    EXPECT_EQ(GameSetListFile(&cboList, 0), QString());
    EXPECT_EQ(GameSetListFile(&cboList, 1), sets() + QStringLiteral("/Finals.TXT"));
    EXPECT_EQ(GameSetListFile(&cboList, 3), sets() + QStringLiteral("/Quiz 1.5.txt"));
    // The list has four entries, so index 4 is past the end and gives an empty path, as the prompt
    // does.
    EXPECT_EQ(GameSetListFile(&cboList, 4), QString());
}

TEST_F(GameSetListTest, TheSetsFolderIsFoundInAnyLetterCase)
{
    ASSERT_TRUE(GameSetFixtures::touch(programDir() + QStringLiteral("/TRIVIA SETS/Only.txt")));
    QComboBox cboList;
    FillGameSetList(&cboList);
    EXPECT_EQ(entries(cboList), (QStringList { "Select Game Set", "Only" }));
}

TEST_F(GameSetListTest, AnEmptyOrMissingFolderListsOnlyTheFirstEntry)
{
    QComboBox cboList;
    FillGameSetList(&cboList);
    EXPECT_EQ(entries(cboList), QStringList { "Select Game Set" });
}

TEST(StripExtension, CutsAtTheLastPoint)
{
    // Only the last point counts, so the one in "1.5" survives.
    EXPECT_EQ(StripExtension(QStringLiteral("Quiz 1.5.txt")), QStringLiteral("Quiz 1.5"));
    EXPECT_EQ(StripExtension(QStringLiteral("Quiz.txt")), QStringLiteral("Quiz"));
    EXPECT_EQ(StripExtension(QStringLiteral("Quiz")), QStringLiteral("Quiz"));
    EXPECT_EQ(StripExtension(QStringLiteral("Quiz.")), QStringLiteral("Quiz"));
}
