/*
 * Checks the helpers that set a control's value from code and run its click handler as well, using
 * real Qt widgets with lambdas connected to their signals. The tests count or record what the
 * signals deliver and compare it with the calls made, so a helper that changed only the state, or
 * signalled twice, would fail. The rule differs by control: an option set to true and a list index
 * run the handler even without a change, a check box needs a change, and a push button must be
 * enabled unless forced.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "platform/ui/ClickFromCode.h"

TEST(ClickFromCode, OptionSetTrueRunsItsHandlerEvenWhenAlreadySelected)
{
    QWidget frame;
    // Radio buttons with the same parent are auto-exclusive in Qt, so checking one clears the
    // other without a QButtonGroup.
    auto* a = new QRadioButton(QStringLiteral("3x3"), &frame);
    auto* b = new QRadioButton(QStringLiteral("4x4"), &frame);
    int clicksA = 0, clicksB = 0, toggles = 0;
    QObject::connect(a, &QRadioButton::clicked, [&] { ++clicksA; });
    QObject::connect(b, &QRadioButton::clicked, [&] { ++clicksB; });
    QObject::connect(a, &QRadioButton::toggled, [&] { ++toggles; });

    Vb::setOptionValue(a, true);
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(clicksA, 1);
    Vb::setOptionValue(a, true);
    EXPECT_EQ(clicksA, 2) << "selecting the selected option still runs the handler";

    Vb::setOptionValue(b, true);
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked()) << "the group's other option clears";
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksA, 2) << "the option that clears runs nothing";

    // Qt ignores setChecked(false) on the checked button of an exclusive set, so the helper has to
    // get past that. The check of autoExclusive() below makes sure the button is still exclusive
    // afterwards.
    Vb::setOptionValue(b, false);
    EXPECT_FALSE(b->isChecked()) << "an exclusive option can still be cleared from code";
    EXPECT_EQ(clicksB, 1);
    EXPECT_TRUE(b->autoExclusive());
}

TEST(ClickFromCode, ListIndexRunsTheHandlerForEveryValidIndex)
{
    QComboBox combo;
    combo.addItems({ QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20") });
    QList<int> clicks;
    // Qt emits activated for a user's choice and not for setCurrentIndex(), so a recorded index
    // shows that the helper signals by itself.
    QObject::connect(&combo, &QComboBox::activated, [&](int i) { clicks.append(i); });

    EXPECT_TRUE(Vb::setListIndex(&combo, 2));
    EXPECT_TRUE(Vb::setListIndex(&combo, 2));
    EXPECT_EQ(combo.currentIndex(), 2);
    // Index -1 clears the selection and counts as success but runs no handler. Index 3 is one past
    // the last of three items and is refused, so only the two calls with 2 are recorded.
    EXPECT_TRUE(Vb::setListIndex(&combo, -1));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_FALSE(Vb::setListIndex(&combo, 3));
    EXPECT_EQ(clicks, (QList<int> { 2, 2 }));

    QListWidget list;
    list.addItems({ QStringLiteral("a"), QStringLiteral("b") });
    QStringList listClicks;
    QObject::connect(&list, &QListWidget::itemClicked, [&](QListWidgetItem* item) { listClicks.append(item->text()); });
    EXPECT_TRUE(Vb::setListIndex(&list, 1));
    EXPECT_TRUE(Vb::setListIndex(&list, 1));
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_FALSE(Vb::setListIndex(&list, 5));
    EXPECT_EQ(listClicks, (QStringList { QStringLiteral("b"), QStringLiteral("b") }));
}

TEST(ClickFromCode, CheckBoxRunsTheHandlerOnlyWhenItsStateChanges)
{
    QCheckBox check;
    QList<bool> clicks;
    QObject::connect(&check, &QCheckBox::clicked, [&](bool on) { clicks.append(on); });

    Vb::setCheckValue(&check, Vb::vbUnchecked);
    EXPECT_TRUE(clicks.isEmpty());
    Vb::setCheckValue(&check, Vb::vbChecked);
    Vb::setCheckValue(&check, Vb::vbChecked);
    EXPECT_EQ(Vb::checkValue(&check), Vb::vbChecked);
    Vb::setCheckValue(&check, Vb::vbGrayed);
    EXPECT_EQ(Vb::checkValue(&check), Vb::vbGrayed);
    Vb::setCheckValue(&check, Vb::vbUnchecked);
    // Five calls leave three entries: the first unchecked and the second checked change nothing,
    // checked gives true, and grayed and the final unchecked both give false.
    EXPECT_EQ(clicks, (QList<bool> { true, false, false }));
}

TEST(ClickFromCode, PressingAButtonRunsItsHandlerOnlyWhenEnabledUnlessForced)
{
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });

    EXPECT_TRUE(Vb::pressButton(&button));
    button.hide();
    EXPECT_TRUE(Vb::pressButton(&button)) << "a hidden button is pressed all the same";
    button.setEnabled(false);
    EXPECT_FALSE(Vb::pressButton(&button));
    // The visible and the hidden press count; the disabled one returns false and adds nothing.
    EXPECT_EQ(clicks, 2);
    Vb::pressButtonEvenIfDisabled(&button);
    EXPECT_EQ(clicks, 3);
}
