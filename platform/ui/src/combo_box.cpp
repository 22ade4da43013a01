/*
 * Wraps a non-editable Qt combo box behind list calls that work with indexes and an error value.
 * Create builds the box and forwards the user's choice to the parent as a command message. The
 * other methods reach the box through GetControl and fall back to an error, zero or empty result
 * once the widget is gone.
 */
#include "platform/ui/combo_box.h"

#include <QComboBox>

namespace platform::ui {

namespace {

// One past the role Qt uses by default for user data, so the two cannot overwrite each other.
constexpr int kDataRole = Qt::UserRole + 1;

// Qt selects the first entry that goes into an empty box by itself; the system's list keeps
// no selection until the program or the user makes one.
void InsertKeepingSelection(QComboBox *box, int index, const QString &entry) {
    const bool hadSelection = box->currentIndex() >= 0;
    box->insertItem(index, entry);
    if (!hadSelection && box->currentIndex() >= 0) {
        box->setCurrentIndex(-1);
    }
}

} // namespace

bool CComboBox::Create(QWidget *parentWidget, CWnd *parent, unsigned id, bool sorted, int width) {
    box_ = new QComboBox(parentWidget);
    box_->setEditable(false);
    box_->setInsertPolicy(QComboBox::NoInsert);
    // A width of zero or less leaves the size to the caller.
    if (width > 0) {
        box_->setFixedWidth(width);
    }
    id_ = id;
    sorted_ = sorted;
    Attach(box_, parent);
    // Qt emits activated for a choice by the user but not for setCurrentIndex, so SetCurSel sends
    // no message. Without a parent the box receives the message itself.
    QObject::connect(box_, &QComboBox::activated, box_, [this](int) {
        CWnd *target = GetParent() != nullptr ? GetParent() : this;
        target->SendMessage(kWmCommand, MakeWParam(id_, kCbnSelChange),
                            reinterpret_cast<LParam>(this));
    });
    return true;
}

QComboBox *CComboBox::GetControl() const {
    return GetWidget() != nullptr ? box_ : nullptr;
}

int CComboBox::AddString(const std::u16string &text) {
    QComboBox *box = GetControl();
    if (box == nullptr) {
        return kCbErr;
    }
    const QString entry = ToQString(text);
    int index = box->count();
    // Finds the place after the last entry that is not greater, ignoring case. Adding "arial" to
    // "Arial", "Courier" compares with "Courier" (high becomes 1), then with "Arial" (low becomes
    // 1), and inserts at 1, behind its equal. The search needs entries that are already in order,
    // which InsertString does not look after.
    if (sorted_) {
        int low = 0;
        int high = box->count();
        while (low < high) {
            const int mid = (low + high) / 2;
            if (QString::compare(box->itemText(mid), entry, Qt::CaseInsensitive) <= 0) {
                low = mid + 1;
            } else {
                high = mid;
            }
        }
        index = low;
    }
    InsertKeepingSelection(box, index, entry);
    return index;
}

// A negative index appends, as does an index equal to the count; a larger one is an error.
int CComboBox::InsertString(int index, const std::u16string &text) {
    QComboBox *box = GetControl();
    if (box == nullptr || index > box->count()) {
        return kCbErr;
    }
    const int at = index < 0 ? box->count() : index;
    InsertKeepingSelection(box, at, ToQString(text));
    return at;
}

int CComboBox::DeleteString(int index) {
    QComboBox *box = GetControl();
    if (box == nullptr || index < 0 || index >= box->count()) {
        return kCbErr;
    }
    box->removeItem(index);
    // The result is the number of entries left, not the index removed.
    return box->count();
}

void CComboBox::ResetContent() {
    if (QComboBox *box = GetControl()) {
        box->clear();
    }
}

int CComboBox::GetCount() const {
    const QComboBox *box = GetControl();
    return box == nullptr ? 0 : box->count();
}

int CComboBox::GetCurSel() const {
    const QComboBox *box = GetControl();
    return box == nullptr ? kCbErr : box->currentIndex();
}

int CComboBox::SetCurSel(int index) {
    QComboBox *box = GetControl();
    if (box == nullptr) {
        return kCbErr;
    }
    // Any index outside the list clears the selection and still returns kCbErr, so a deliberate
    // clear with -1 looks like an error to the caller.
    if (index < 0 || index >= box->count()) {
        box->setCurrentIndex(-1);
        return kCbErr;
    }
    box->setCurrentIndex(index);
    return index;
}

std::u16string CComboBox::GetLBText(int index) const {
    const QComboBox *box = GetControl();
    if (box == nullptr || index < 0 || index >= box->count()) {
        return {};
    }
    return FromQString(box->itemText(index));
}

int CComboBox::FindStringExact(int start, const std::u16string &text) const {
    const QComboBox *box = GetControl();
    if (box == nullptr || box->count() == 0) {
        return kCbErr;
    }
    const QString wanted = ToQString(text);
    const int count = box->count();
    // The search begins after start and wraps, so start itself is tried last. With three entries
    // and start 1 the order is 2, 0, 1.
    const int first = (start < 0 || start >= count) ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        if (QString::compare(box->itemText(i), wanted, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return kCbErr;
}

bool CComboBox::SetItemData(int index, std::intptr_t data) {
    QComboBox *box = GetControl();
    if (box == nullptr || index < 0 || index >= box->count()) {
        return false;
    }
    box->setItemData(index, QVariant::fromValue<qlonglong>(data), kDataRole);
    return true;
}

std::intptr_t CComboBox::GetItemData(int index) const {
    const QComboBox *box = GetControl();
    if (box == nullptr || index < 0 || index >= box->count()) {
        // Zero is also what an entry without data gives, so the caller cannot tell the cases
        // apart.
        return 0;
    }
    return static_cast<std::intptr_t>(box->itemData(index, kDataRole).toLongLong());
}

std::u16string CComboBox::GetWindowText() const {
    const QComboBox *box = GetControl();
    return box == nullptr ? std::u16string() : FromQString(box->currentText());
}

} // namespace platform::ui
