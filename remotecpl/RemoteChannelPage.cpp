/*
 * Builds the remote channel page from a dialog template and keeps its controls and its
 * RemoteChannelState in step. The constructor creates and places the controls; the first show
 * reads the receiver's mask into the state and from there into the controls. After that each click
 * goes to the state first, and modifiedChanged then reports whether the choice differs from the
 * saved one. The driver has to be set before the first show for its mask to be seen, since the
 * page reads it once. Writing takes the mask from the state, not from the controls.
 */
#include "remotecpl/RemoteChannelPage.h"

#include "remotecpl/RemoteButtonNames.h"
#include "remotecpl/UiLanguage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

RemoteChannelPage::RemoteChannelPage(bool german, QWidget* parent)
    : QWidget(parent)
    , m_template(&PageTemplates::remoteChannelPage(german))
{
    // The template's font where it is installed; a sans of the same measure elsewhere.
    setFont(QFont(QStringList { m_template->fontName, QStringLiteral("Liberation Sans"), QStringLiteral("Arial") },
        m_template->fontPoints));
    // The font is set before this because layOut measures with it, and the controls must exist
    // before layOut can walk m_placed.
    buildControls();
    layOut();
}

// Creates one widget for each template entry, in template order, and remembers the pair for
// layOut. The ids decide which widgets become the named members. The casts rely on the template
// giving each id the matching kind, and the connects at the end need the two options and the list
// to be present.
void RemoteChannelPage::buildControls()
{
    using PageTemplates::ControlKind;
    QButtonGroup* group = nullptr;
    QList<QWidget*> frames;
    for (const PageTemplates::ControlTemplate& c : m_template->controls) {
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(c.text, this);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
            break;
        }
        case ControlKind::RadioButton: {
            auto* option = new QRadioButton(c.text, this);
            // A radio button marked as a group start opens a new exclusive group, and those after
            // it join that group. The first one opens a group even without the mark, so there is
            // one to join.
            if (c.startsGroup || !group) {
                group = new QButtonGroup(this);
                group->setExclusive(true);
            }
            group->addButton(option);
            widget = option;
            break;
        }
        case ControlKind::DropDownList: {
            auto* list = new QComboBox(this);
            list->setEditable(false);
            list->setMaxVisibleItems(RemoteChannelState::ChannelCount);
            widget = list;
            break;
        }
        case ControlKind::GroupBox: {
            widget = new QGroupBox(c.text, this);
            frames.append(widget);
            break;
        }
        case ControlKind::EditBox: {
            auto* edit = new QLineEdit(this);
            edit->setReadOnly(true);
            edit->setEnabled(false);
            widget = edit;
            break;
        }
        }
        // The pointer refers into the template's own list, so the template must outlive the page.
        m_placed.append({ widget, &c });
        switch (c.id) {
        case PageTemplates::IdAnyRemote:
            optAnyRemote = static_cast<QRadioButton*>(widget);
            break;
        case PageTemplates::IdThisChannel:
            optThisChannel = static_cast<QRadioButton*>(widget);
            break;
        case PageTemplates::IdChannelList:
            cboChannel = static_cast<QComboBox*>(widget);
            break;
        case PageTemplates::IdLastButton:
            txtLastButton = static_cast<QLineEdit*>(widget);
            break;
        default:
            break;
        }
    }
    // Frames come late in the tab order but sit behind the controls they enclose.
    for (QWidget* frame : frames)
        frame->lower();

    // clicked and activated report the user's actions, not setChecked or setCurrentIndex, which is
    // why PageStart can set the controls without marking the page as changed.
    connect(optAnyRemote, &QRadioButton::clicked, this, &RemoteChannelPage::optAnyRemote_Click);
    connect(optThisChannel, &QRadioButton::clicked, this, &RemoteChannelPage::optThisChannel_Click);
    connect(cboChannel, &QComboBox::activated, this, &RemoteChannelPage::cboChannel_Click);
}

namespace {

// The narrowest width at which the text wraps into at most that many lines.
int widthForLines(const QFontMetrics& metrics, const QString& text, int lines)
{
    // A binary search between 1 and the width of the whole text on one line. A width that fits
    // becomes the new upper end, one that does not moves the lower end past it. With a range of 1
    // to 201 the first try is 101, which leaves 1 to 101 or 102 to 201.
    int low = 1;
    int high = metrics.horizontalAdvance(text) + 1;
    if (lines <= 1)
        return high;
    // Measured the way the wrapped text is, which may add to the font's line spacing.
    const int lineHeight
        = metrics.boundingRect(QRect(0, 0, high, 1 << 20), Qt::TextWordWrap, QStringLiteral("X")).height();
    while (low < high) {
        const int middle = (low + high) / 2;
        const int height = metrics.boundingRect(QRect(0, 0, middle, 1 << 20), Qt::TextWordWrap, text).height();
        if (height <= lines * lineHeight)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

// Works in two passes. The first widens the base units until the labels and radio buttons fit, and
// the second places everything with the final units. Placing in the first pass would leave earlier
// controls on narrower units than later ones.
void RemoteChannelPage::layOut()
{
    using PageTemplates::ControlKind;
    const QFontMetrics metrics(font());
    m_base = PageTemplates::baseUnitsOf(
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
        metrics.height());
    for (const auto& [widget, c] : m_placed) {
        // The number of whole text lines the control's height has room for, at least one: 30
        // pixels with a 13 pixel font give 2.
        const int lines = std::max(1, PageTemplates::toPixels(c->dialogUnits, m_base).height() / metrics.height());
        int needed = 0;
        if (c->kind == ControlKind::Static)
            needed = widthForLines(metrics, c->text, lines);
        else if (c->kind == ControlKind::RadioButton)
            needed = widget->sizeHint().width();
        m_base = PageTemplates::widenToFit(m_base, needed, c->dialogUnits.width());
    }
    setFixedSize(PageTemplates::toPixels(m_template->sizeDialogUnits, m_base));
    for (const auto& [widget, c] : m_placed) {
        QRect at = PageTemplates::toPixels(c->dialogUnits, m_base);
        // A drop-down list's height in the template is that of its open list.
        if (c->kind == ControlKind::DropDownList)
            at.setHeight(widget->sizeHint().height());
        widget->setGeometry(at);
    }
}

void RemoteChannelPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The page can be shown again, and a second start would replace the user's unsaved choice with
    // the receiver's setting.
    if (!m_started)
        PageStart();
}

void RemoteChannelPage::PageStart()
{
    m_started = true;
    cboChannel->clear();
    for (int channel = 1; channel <= RemoteChannelState::ChannelCount; ++channel)
        cboChannel->addItem(QString::number(channel));

    // Without a driver the mask stays 0, which the state reads as channel 1 with the any remote
    // option off.
    std::uint32_t channelMask = 0;
    if (m_driver)
        channelMask
            = ChannelMask::fromPropertyValues(m_driver->GetDriverProperty(ReceiverProperty::ChannelMaskRead).values);
    m_state.start(channelMask);

    // Set as the receiver has it: no click handler runs for these.
    if (m_state.anyRemote()) {
        cboChannel->setCurrentIndex(0);
        optAnyRemote->setChecked(true);
    } else {
        cboChannel->setCurrentIndex(m_state.channel() - 1);
        optThisChannel->setChecked(true);
    }
}

// The state goes back to channel 1 but the list keeps its selection, so a later click on the other
// option takes up the channel still shown there.
void RemoteChannelPage::optAnyRemote_Click()
{
    m_state.anyRemoteClicked();
    UpdateModified();
}

void RemoteChannelPage::optThisChannel_Click()
{
    m_state.thisChannelClicked(cboChannel->currentIndex());
    UpdateModified();
}

void RemoteChannelPage::cboChannel_Click()
{
    m_state.channelSelected(cboChannel->currentIndex());
    UpdateModified();
}

// Reports after each click, also when the user returns to the saved choice, so that Apply is
// withdrawn again.
void RemoteChannelPage::UpdateModified()
{
    emit modifiedChanged(m_state.isChanged());
}

bool RemoteChannelPage::WriteChannelMask()
{
    if (!m_driver)
        return true;
    // The mask goes second, the place where fromPropertyValues looks for it when reading: channel
    // 5 is written as { 1, 0x10 }.
    return m_driver->SetDriverProperty(ReceiverProperty::ChannelMaskWrite, { 1, m_state.maskToWrite() });
}

void RemoteChannelPage::ShowRemoteButton(const RemoteButtonEvent& event)
{
    txtLastButton->setText(FormatRemoteButton(event, UiLanguage::isGerman()));
}
