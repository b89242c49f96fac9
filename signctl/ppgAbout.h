/*
 * Declares a property page made of a group box and two labels, with no field to edit.
 */
#pragma once
// The About page: the control's name and version.
#include "signctl/PropertyPage.h"

class QGroupBox;
class QLabel;

class LUMAROLL_EXPORT ppgAbout : public PropertyPage {
    Q_OBJECT
public:
    explicit ppgAbout(QWidget* parent = nullptr);

    void Initialize() override;
    void SelectionChanged(const QList<Marquee*>& selectedControls) override;
    // Without input fields there is nothing to write, so applying succeeds at once.
    bool ApplyChanges() override { return true; }

    QGroupBox* Frame4;
    QLabel* lblTitle;
    QLabel* lblVersion;
};
