#include "remotecpl/RemoteChannelPage.h"

#include "remotecpl/RemoteButtonNames.h"
#include "remotecpl/UiLanguage.h"

#include <QButtonGroup>
#include <QComboBox>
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
    setFixedSize(PageTemplates::toPixels(m_template->sizeDialogUnits));
    buildControls();
}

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
        QRect at = PageTemplates::toPixels(c.dialogUnits);
        // A drop-down list's height in the template is that of its open list.
        if (c.kind == ControlKind::DropDownList)
            at.setHeight(widget->sizeHint().height());
        widget->setGeometry(at);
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

    connect(optAnyRemote, &QRadioButton::clicked, this, &RemoteChannelPage::optAnyRemote_Click);
    connect(optThisChannel, &QRadioButton::clicked, this, &RemoteChannelPage::optThisChannel_Click);
    connect(cboChannel, &QComboBox::activated, this, &RemoteChannelPage::cboChannel_Click);
}

void RemoteChannelPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_started)
        PageStart();
}

void RemoteChannelPage::PageStart()
{
    m_started = true;
    cboChannel->clear();
    for (int channel = 1; channel <= RemoteChannelState::ChannelCount; ++channel)
        cboChannel->addItem(QString::number(channel));

    std::uint32_t channelMask = 0;
    if (m_driver)
        channelMask = ChannelMask::fromPropertyValues(
            m_driver->GetDriverProperty(ReceiverProperty::ChannelMaskRead).values);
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

void RemoteChannelPage::UpdateModified()
{
    emit modifiedChanged(m_state.isChanged());
}

void RemoteChannelPage::WriteChannelMask()
{
    if (!m_driver)
        return;
    m_driver->SetDriverProperty(ReceiverProperty::ChannelMaskWrite, { 1, m_state.maskToWrite() });
}

void RemoteChannelPage::ShowRemoteButton(const RemoteButtonEvent& event)
{
    txtLastButton->setText(FormatRemoteButton(event, UiLanguage::isGerman()));
}
