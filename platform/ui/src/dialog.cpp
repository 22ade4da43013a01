/*
 * Turns a dialog template into a Qt window and runs it modally or leaves it standing.
 * CreateDialogWidget makes the window, and BuildControls fills it and stores a CWnd for each
 * control in controls_, where the id lookups search. Button clicks and Qt's accept and reject
 * arrive as command messages, from which OnCommand picks OK and cancel; EndDialog then records the
 * result and ends the loop. DoModal builds and removes the window in one call, while Create
 * followed by RunModal keeps it.
 */
#include "platform/ui/dialog.h"

#include "platform/ui/app.h"
#include "platform/ui/icon.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform::ui {

namespace {

// The dialog window: Escape and Enter go to the dialog's OnCancel and OnOK
// instead of ending it directly.
class DialogWidget : public QDialog {
public:
    explicit DialogWidget(CDialog *owner, QWidget *parent) : QDialog(parent), owner_(owner) {}
    // Neither override calls its base, so the window stays open until EndDialog closes it. Qt also
    // calls reject when the user closes the window from its frame, so OnCancel gets to decide
    // there too.
    void accept() override { owner_->SendMessage(kWmCommand, MakeWParam(kIdDialogOk, 0), 0); }
    void reject() override { owner_->SendMessage(kWmCommand, MakeWParam(kIdDialogCancel, 0), 0); }

private:
    CDialog *owner_;
};

// A check box whose label wraps onto as many lines as the control's height holds, as a
// multi-line check box of the handheld's dialogs does; a click anywhere on it toggles it.
// The text stays the button's own, so that its mnemonic works as on any check box.
class MultiLineCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent *) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString label = option.text;
        // The style draws the box and its focus frame; the label is drawn wrapped beside it.
        option.text.clear();
        painter.drawControl(QStyle::CE_CheckBox, option);
        option.text = label;
        const QRect area = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        // Some styles underline the mnemonic only at certain times, such as while Alt is held. The
        // extra flag then drops the underline but still keeps the "&" out of the drawn text.
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
            flags |= Qt::TextHideMnemonic;
        }
        painter.drawItemText(area, flags, option.palette, isEnabled(), label, QPalette::WindowText);
    }

    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

bool IsButtonKind(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton ||
           kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

} // namespace

// A control of the dialog other than a drop-down list.
class CDialog::Control : public CWnd {
public:
    Control(QWidget *widget, CWnd *dialog) { Attach(widget, dialog); }

    // Picks the Qt setter by the widget's real class; a widget of another class ignores the call.
    // An icon control is a QLabel too, so giving it text replaces its picture.
    void SetWindowText(const std::u16string &text) override {
        QWidget *widget = GetWidget();
        const QString value = ToQString(text);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            label->setText(value);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            button->setText(value);
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            group->setTitle(value);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            edit->setText(value);
        }
    }

    std::u16string GetWindowText() const override {
        const QWidget *widget = GetWidget();
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            return FromQString(label->text());
        }
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            return FromQString(button->text());
        }
        if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
            return FromQString(group->title());
        }
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            return FromQString(edit->text());
        }
        return {};
    }
};

CDialog::CDialog(DialogTemplate dialogTemplate) : template_(std::move(dialogTemplate)) {}

CDialog::~CDialog() {
    // The control objects were attached with this dialog as their parent, so they go before its
    // base class part does.
    controls_.clear();
}

QDialog *CDialog::GetDialogWidget() const {
    return qobject_cast<QDialog *>(GetWidget());
}

// Four horizontal units make one average character width and eight vertical units one font height.
// The division drops the remainder: with a base of 7, 50 units give 350 / 4 = 87 pixels.
// BuildControls has to set the bases first.
int CDialog::DialogUnitsX(int units) const {
    return units * baseX_ / 4;
}
int CDialog::DialogUnitsY(int units) const {
    return units * baseY_ / 8;
}

bool CDialog::CreateDialogWidget(CWnd *parent) {
    // A dialog object has one window at a time; this is why DoModal returns -1 on one that is
    // already open.
    if (IsWindow()) {
        return false;
    }
    QWidget *parentWidget = parent != nullptr ? parent->GetWidget() : nullptr;
    auto *dialog = new DialogWidget(this, parentWidget);
    // Attached before the controls are built, so that DestroyWindow can remove a half-built window
    // on failure.
    Attach(dialog, nullptr);
    if (!BuildControls(dialog)) {
        DestroyWindow();
        return false;
    }
    // Only possible now, because BuildControls has just worked out the size of a dialog unit.
    dialog->setFixedSize(DialogUnitsX(template_.width), DialogUnitsY(template_.height));
    SetWindowText(template_.caption);
    return true;
}

bool CDialog::BuildControls(QWidget *host) {
    QFont font = host->font();
    if (!template_.fontName.empty()) {
        font.setFamily(ToQString(template_.fontName));
    }
    if (template_.fontPoints > 0) {
        font.setPointSize(template_.fontPoints);
    }
    // Child widgets inherit this font, so their text matches the units that the layout is measured
    // in.
    host->setFont(font);
    const QFontMetrics metrics(font);
    // At least one pixel, so that an odd font cannot shrink the whole layout to nothing.
    baseX_ = std::max(1, metrics.averageCharWidth());
    baseY_ = std::max(1, metrics.height());
    controls_.clear();
    // A static text's mnemonic ("Font &name:") leads to the control after it, so the label
    // shows it underlined and Alt with the letter moves the focus there.
    QLabel *pendingMnemonic = nullptr;
    for (const DialogControl &item : template_.controls) {
        const QRect area(DialogUnitsX(item.rect.left), DialogUnitsY(item.rect.top),
                         DialogUnitsX(item.rect.Width()), DialogUnitsY(item.rect.Height()));
        const QString text = ToQString(item.text);
        // Stays null for kinds without a window class of their own; they get a Control wrapper
        // after the switch.
        std::unique_ptr<CWnd> window;
        QWidget *widget = nullptr;
        switch (item.kind) {
        case ControlKind::ComboBox:
        case ControlKind::SortedComboBox: {
            auto combo = std::make_unique<CComboBox>();
            // A width of 0 keeps Create from fixing the width, which would stand against the
            // rectangle set further down.
            combo->Create(host, this, item.id, item.kind == ControlKind::SortedComboBox, 0);
            widget = combo->GetWidget();
            window = std::move(combo);
            break;
        }
        case ControlKind::Static: {
            auto *label = new QLabel(text, host);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
            break;
        }
        case ControlKind::Icon: {
            auto *label = new QLabel(host);
            bool numbered = false;
            // The text of an icon item is its resource number in decimal, so "101" loads icon 101.
            // Other text, or a number that yields no icon, falls back to the application's icon.
            const unsigned iconId = text.toUInt(&numbered);
            QIcon icon = numbered ? LoadResourceIcon(iconId) : QIcon();
            if (icon.isNull()) {
                icon = QApplication::windowIcon();
            }
            label->setPixmap(icon.pixmap(area.size()));
            widget = label;
            break;
        }
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto *button = new QPushButton(text, host);
            // Qt lets push buttons in a dialog become the default when they get the focus. Turning
            // that off keeps Enter on the button the template names.
            button->setAutoDefault(false);
            button->setDefault(item.kind == ControlKind::DefPushButton);
            widget = button;
            break;
        }
        case ControlKind::CheckBox:
            widget = (item.style & kBsMultiLine) != 0 ? new MultiLineCheckBox(text, host)
                                                      : new QCheckBox(text, host);
            break;
        case ControlKind::RadioButton:
            widget = new QRadioButton(text, host);
            break;
        case ControlKind::GroupBox:
            widget = new QGroupBox(text, host);
            break;
        case ControlKind::Edit: {
            auto edit = std::make_unique<CEdit>();
            // The edit and the tree receive the item's raw style bits and pick out the ones they
            // know.
            edit->Create(host, this, item.id, item.text, item.style);
            widget = edit->GetWidget();
            window = std::move(edit);
            break;
        }
        case ControlKind::TreeView: {
            auto tree = std::make_unique<CTreeCtrl>();
            tree->Create(host, this, item.id, item.style);
            widget = tree->GetWidget();
            window = std::move(tree);
            break;
        }
        case ControlKind::ProgressBar: {
            auto bar = std::make_unique<CProgressCtrl>();
            bar->Create(host, this, item.id);
            widget = bar->GetWidget();
            window = std::move(bar);
            break;
        }
        }
        // A kind that the switch does not know ends the build, and the caller then destroys the
        // window.
        if (widget == nullptr) {
            return false;
        }
        widget->setGeometry(area);
        if (item.kind == ControlKind::Static) {
            // Another static text replaces or cancels the waiting label. The first item of any
            // other kind takes it, and the label is used once.
            pendingMnemonic = text.contains(u'&') ? static_cast<QLabel *>(widget) : nullptr;
        } else if (pendingMnemonic != nullptr) {
            pendingMnemonic->setBuddy(widget);
            pendingMnemonic = nullptr;
        }
        if (item.kind == ControlKind::GroupBox) {
            // Puts the frame behind its siblings. A box listed after the controls it surrounds
            // would otherwise lie on top of them and take their clicks.
            widget->lower();
        }
        if (window == nullptr) {
            window = std::make_unique<Control>(widget, this);
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget);
            button != nullptr && IsButtonKind(item.kind)) {
            const unsigned id = item.id;
            // The address stays good when the owner is moved into controls_ below, because only
            // the unique_ptr moves and not the object.
            CWnd *control = window.get();
            QObject::connect(button, &QAbstractButton::clicked, button, [this, id, control] {
                SendMessage(kWmCommand, MakeWParam(id, kBnClicked),
                            reinterpret_cast<LParam>(control));
            });
        }
        // Entries follow the template's order, which decides who is found first when two share an
        // id.
        controls_.push_back({item.id, item.kind, std::move(window)});
    }
    return true;
}

int CDialog::DoModal(CWnd *parent) {
    // Without a parent the application's main window takes that place, so the dialog still opens
    // over it.
    if (!CreateDialogWidget(parent != nullptr ? parent : AfxGetMainWnd())) {
        return -1;
    }
    modal_ = true;
    // Cancel is the answer if the loop ends without a call to EndDialog.
    result_ = static_cast<int>(kIdDialogCancel);
    OnInitDialog();
    QDialog *dialog = GetDialogWidget();
    {
        // The inner block ends the scope as soon as exec returns, before the controls and the
        // window are taken down.
        const ModalLoopScope modal(this);
        dialog->exec();
    }
    modal_ = false;
    const int result = result_;
    // The controls are gone once DoModal returns, so a derived class has to fetch their contents
    // before that, for instance in OnOK.
    controls_.clear();
    DestroyWindow();
    return result;
}

// Prepares the dialog without showing it. OnInitDialog runs here, once, and not again for each
// RunModal.
bool CDialog::Create(CWnd *parent) {
    if (!CreateDialogWidget(parent)) {
        return false;
    }
    result_ = static_cast<int>(kIdDialogCancel);
    OnInitDialog();
    return true;
}

// Needs a window from Create, and refuses with -1 if there is none or the loop is already running.
// Window and controls survive the call, so the caller can read the controls afterwards and run the
// dialog again.
int CDialog::RunModal() {
    QDialog *dialog = GetDialogWidget();
    if (dialog == nullptr || modal_) {
        return -1;
    }
    modal_ = true;
    result_ = static_cast<int>(kIdDialogCancel);
    {
        const ModalLoopScope modal(this);
        dialog->exec();
    }
    modal_ = false;
    return result_;
}

void CDialog::EndDialog(int result) {
    result_ = result;
    if (QDialog *dialog = GetDialogWidget()) {
        // Calling done ends exec and hides the window. Outside a modal loop there is nothing to
        // end, so the window is only hidden and can be shown again.
        if (modal_) {
            dialog->done(result);
        } else {
            dialog->hide();
        }
    }
}

bool CDialog::OnCommand(WParam wParam, LParam lParam) {
    const unsigned id = LowWord(wParam);
    // OnOK and OnCancel are the fallback for a dialog that has mapped no command of its own to
    // these ids. The query names CCmdTarget directly to search this dialog's table alone; the
    // dialog's OnCmdMsg would also ask the application, whose handler could then take the buttons
    // away from the dialog.
    if (HighWord(wParam) == kBnClicked && (id == kIdDialogOk || id == kIdDialogCancel) &&
        !CCmdTarget::OnCmdMsg(id, CmdCode::Query, nullptr)) {
        if (id == kIdDialogOk) {
            OnOK();
        } else {
            OnCancel();
        }
        return true;
    }
    return CWnd::OnCommand(wParam, lParam);
}

bool CDialog::OnCmdMsg(unsigned id, CmdCode code, CCmdUI *ui) {
    // The dialog's own handlers come first, and the application sees only what they leave.
    if (CWnd::OnCmdMsg(id, code, ui)) {
        return true;
    }
    CWinApp *app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, code, ui);
}

const CDialog::ControlEntry *CDialog::FindControl(unsigned id) const {
    for (const ControlEntry &entry : controls_) {
        // An entry whose widget is already gone counts as not found, so callers can use the
        // result's widget without a further test.
        if (entry.id == id && entry.window != nullptr && entry.window->IsWindow()) {
            return &entry;
        }
    }
    return nullptr;
}

CWnd *CDialog::GetDlgItem(unsigned id) const {
    const ControlEntry *entry = FindControl(id);
    return entry != nullptr ? entry->window.get() : nullptr;
}

// Returns null both for an unknown id and for a control of another kind, as the other typed
// getters below do.
CComboBox *CDialog::GetComboBox(unsigned id) const {
    return dynamic_cast<CComboBox *>(GetDlgItem(id));
}

CEdit *CDialog::GetEdit(unsigned id) const {
    return dynamic_cast<CEdit *>(GetDlgItem(id));
}

CTreeCtrl *CDialog::GetTreeCtrl(unsigned id) const {
    return dynamic_cast<CTreeCtrl *>(GetDlgItem(id));
}

CProgressCtrl *CDialog::GetProgressCtrl(unsigned id) const {
    return dynamic_cast<CProgressCtrl *>(GetDlgItem(id));
}

void CDialog::CheckDlgButton(unsigned id, int check) {
    const ControlEntry *entry = FindControl(id);
    if (entry == nullptr) {
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(entry->window->GetWidget());
        button != nullptr && button->isCheckable()) {
        button->setChecked(check != 0);
    }
}

int CDialog::IsDlgButtonChecked(unsigned id) const {
    const ControlEntry *entry = FindControl(id);
    if (entry == nullptr) {
        // An unknown id reads as unchecked.
        return 0;
    }
    const auto *button = qobject_cast<const QAbstractButton *>(entry->window->GetWidget());
    return button != nullptr && button->isChecked() ? 1 : 0;
}

// Checks id and clears the rest of the range, both ends included. For 10 to 12 with id 11, buttons
// 10 and 12 are cleared and 11 is checked; with id 0 all three are cleared. Checkable buttons
// outside the range keep their state, as exclusivity is off at the moment of the change.
void CDialog::CheckRadioButton(unsigned first, unsigned last, unsigned id) {
    for (const ControlEntry &entry : controls_) {
        if (entry.id < first || entry.id > last || entry.window == nullptr) {
            continue;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(entry.window->GetWidget());
            button != nullptr && button->isCheckable()) {
            // Radio buttons of one parent exclude each other; lift that while
            // clearing, so that none may stay checked when id is outside.
            const bool exclusive = button->autoExclusive();
            button->setAutoExclusive(false);
            button->setChecked(entry.id == id);
            button->setAutoExclusive(exclusive);
        }
    }
}

// Returns the first checked button in template order, which need not be the lowest id. Since 0
// means none, a button with id 0 could not be told from no choice.
unsigned CDialog::GetCheckedRadioButton(unsigned first, unsigned last) const {
    for (const ControlEntry &entry : controls_) {
        if (entry.id >= first && entry.id <= last && IsDlgButtonChecked(entry.id) != 0) {
            return entry.id;
        }
    }
    return 0;
}

void CDialog::SetDlgItemText(unsigned id, const std::u16string &text) {
    if (CWnd *control = GetDlgItem(id)) {
        // The call is virtual, so an edit, a list or a plain control each applies the text in its
        // own way.
        control->SetWindowText(text);
    }
}

std::u16string CDialog::GetDlgItemText(unsigned id) const {
    const CWnd *control = GetDlgItem(id);
    return control != nullptr ? control->GetWindowText() : std::u16string();
}

void CDialog::ClickDlgButton(unsigned id) {
    const ControlEntry *entry = FindControl(id);
    if (entry == nullptr) {
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(entry->window->GetWidget())) {
        // Goes the way of a real click: the state toggles if the button has one, and the clicked
        // signal sends the command message. Qt ignores the call on a disabled button.
        button->click();
    }
}

} // namespace platform::ui
