/*
 * Wraps Qt's line edit, progress bar, tree and a splash label behind the calls and messages of the
 * toolkit's own window classes. Each Create makes the widget, attaches it and, for the edit and
 * the tree, connects Qt signals that become messages to the parent. CImageList cuts a bitmap strip
 * into icons, and CTreeCtrl copies them for items inserted later. The tree mutes check box
 * messages while the program itself changes an item.
 */
#include "platform/ui/controls.h"

#include "platform/ui/icon.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>

namespace platform::ui {

void CEdit::Create(QWidget *parentWidget, CWnd *parent, unsigned id, const std::u16string &text,
                   std::uint32_t style) {
    id_ = id;
    edit_ = new QLineEdit(ToQString(text), parentWidget);
    edit_->setReadOnly((style & kEsReadOnly) != 0);
    Attach(edit_, parent);
    // Qt emits textEdited for edits but not for setText, so SetWindowText changes the text without
    // telling the parent.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] {
        if (CWnd *owner = GetParent()) {
            owner->SendMessage(kWmCommand, MakeWParam(id_, kEnChange),
                               reinterpret_cast<LParam>(this));
        }
    });
}

void CEdit::SetReadOnly(bool readOnly) {
    if (edit_ != nullptr) {
        edit_->setReadOnly(readOnly);
    }
}

bool CEdit::IsReadOnly() const {
    return edit_ != nullptr && edit_->isReadOnly();
}

void CEdit::LimitText(int characters) {
    if (edit_ != nullptr) {
        // QLineEdit's own maximum stands for "no limit".
        edit_->setMaxLength(characters > 0 ? characters : 32767);
    }
}

// After LimitText(0) this returns 32767; a result of 0 means that there is no control.
int CEdit::GetLimitText() const {
    return edit_ != nullptr ? edit_->maxLength() : 0;
}

void CEdit::SetWindowText(const std::u16string &text) {
    if (edit_ != nullptr) {
        edit_->setText(ToQString(text));
    }
}

std::u16string CEdit::GetWindowText() const {
    return edit_ != nullptr ? FromQString(edit_->text()) : std::u16string();
}

void CEdit::TypeText(const std::u16string &text) {
    if (edit_ == nullptr || edit_->isReadOnly()) {
        return;
    }
    // With everything selected, the insertion replaces the old text as if the user had typed over
    // it.
    edit_->selectAll();
    edit_->insert(ToQString(text)); // as typed: the limit cuts, textEdited follows
}

void CProgressCtrl::Create(QWidget *parentWidget, CWnd *parent, unsigned id) {
    id_ = id;
    bar_ = new QProgressBar(parentWidget);
    bar_->setTextVisible(false);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    Attach(bar_, parent);
}

void CProgressCtrl::SetRange(int low, int high) {
    if (bar_ != nullptr) {
        // A high end below the low one is raised to it, so SetRange(10, 5) gives 10 to 10. Qt
        // resets the bar when its value falls outside the new range, so set the position after the
        // range.
        bar_->setRange(low, std::max(low, high));
    }
}

void CProgressCtrl::GetRange(int &low, int &high) const {
    low = bar_ != nullptr ? bar_->minimum() : 0;
    high = bar_ != nullptr ? bar_->maximum() : 0;
}

void CProgressCtrl::SetPos(int position) {
    if (bar_ != nullptr) {
        // Qt ignores a value outside the range; clamping moves the bar to the nearer end instead.
        // In 0 to 100, a position of 150 becomes 100.
        bar_->setValue(std::clamp(position, bar_->minimum(), bar_->maximum()));
    }
}

int CProgressCtrl::GetPos() const {
    return bar_ != nullptr ? bar_->value() : 0;
}

bool CImageList::Create(unsigned bitmapId, int width, std::uint32_t maskRgb) {
    // Emptied first, so a failed call leaves no icons from an earlier strip.
    images_.clear();
    const QImage strip = LoadResourceBitmap(bitmapId);
    if (strip.isNull() || width <= 0 || strip.width() < width) {
        return false;
    }
    QImage picture = strip.convertToFormat(QImage::Format_ARGB32);
    // The top byte of maskRgb is dropped and full opacity put in its place, so 0xFF00FF is
    // compared as 0xFFFF00FF. The match is exact: a pixel one shade off stays visible.
    const QRgb mask = 0xFF000000u | (maskRgb & 0xFFFFFFu);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] == mask) {
                // Zero is a fully transparent pixel.
                row[x] = 0;
            }
        }
    }
    // Only whole columns become icons. A strip 70 pixels wide with width 16 gives icons at 0, 16,
    // 32 and 48, and the last 6 pixels are ignored.
    for (int x = 0; x + width <= picture.width(); x += width) {
        images_.emplace_back(QPixmap::fromImage(picture.copy(x, 0, width, picture.height())));
    }
    return true;
}

QIcon CImageList::GetIcon(int index) const {
    if (index < 0 || index >= GetImageCount()) {
        return {};
    }
    return images_[static_cast<std::size_t>(index)];
}

void CTreeCtrl::Create(QWidget *parentWidget, CWnd *parent, unsigned id, std::uint32_t style) {
    id_ = id;
    checkBoxes_ = (style & kTvsCheckBoxes) != 0;
    tree_ = new QTreeWidget(parentWidget);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    Attach(tree_, parent);
    QObject::connect(tree_, &QTreeWidget::itemChanged, tree_, [this](QTreeWidgetItem *item, int) {
        // Qt emits itemChanged for text, icon and check state alike, whoever made the change. The
        // flag holds back what InsertItem and SetCheck do, so what passes is taken as a click on
        // the check box.
        if (!programChange_ && checkBoxes_) {
            Notify(kNmClick, item, true);
        }
    });
    QObject::connect(tree_, &QTreeWidget::currentItemChanged, tree_,
                     [this](QTreeWidgetItem *current, QTreeWidgetItem *) {
                         // The item is null when no item is current any more.
                         Notify(kTvnSelChanged, current, false);
                     });
}

void CTreeCtrl::Notify(int code, HTreeItem item, bool onCheckBox) {
    CWnd *owner = GetParent();
    if (owner == nullptr) {
        return;
    }
    // The structure lives only during this call, so a receiver has to copy what it wants to keep.
    TreeNotify notify{id_, code, item, onCheckBox};
    owner->SendMessage(kWmNotify, id_, reinterpret_cast<LParam>(&notify));
}

// Compares addresses along the whole tree and does not look inside the handle, so a handle to a
// deleted item can be passed in. The cost grows with the number of items, also for the methods
// that call this.
QTreeWidgetItem *CTreeCtrl::Find(HTreeItem item) const {
    if (tree_ == nullptr || item == nullptr) {
        return nullptr;
    }
    for (QTreeWidgetItemIterator it(tree_); *it != nullptr; ++it) {
        if (*it == item) {
            return *it;
        }
    }
    return nullptr;
}

void CTreeCtrl::SetImageList(const CImageList &images) {
    // Replaces the icons for later insertions; items already in the tree keep theirs.
    images_.clear();
    for (int i = 0; i < images.GetImageCount(); ++i) {
        images_.push_back(images.GetIcon(i));
    }
}

HTreeItem CTreeCtrl::InsertItem(const std::u16string &text, int image, HTreeItem parent) {
    if (tree_ == nullptr) {
        return nullptr;
    }
    QTreeWidgetItem *above = Find(parent);
    // A null parent means the top level, but an unknown one is an error and does not put the item
    // there.
    if (parent != nullptr && above == nullptr) {
        return nullptr;
    }
    // The item belongs to the tree as soon as it is constructed, so setting its text, icon or
    // check state would already raise itemChanged.
    programChange_ = true;
    auto *item = above != nullptr ? new QTreeWidgetItem(above) : new QTreeWidgetItem(tree_);
    item->setText(0, ToQString(text));
    // An image index outside the list leaves the item without an icon.
    if (image >= 0 && static_cast<std::size_t>(image) < images_.size()) {
        item->setIcon(0, images_[static_cast<std::size_t>(image)]);
    }
    if (checkBoxes_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    programChange_ = false;
    return item;
}

std::u16string CTreeCtrl::GetItemText(HTreeItem item) const {
    const QTreeWidgetItem *found = Find(item);
    return found != nullptr ? FromQString(found->text(0)) : std::u16string();
}

bool CTreeCtrl::SetCheck(HTreeItem item, bool checked) {
    QTreeWidgetItem *found = Find(item);
    if (found == nullptr || !checkBoxes_) {
        return false;
    }
    // Mutes the parent, in contrast to ClickCheckBox, which changes the state the same way but
    // lets the message out.
    programChange_ = true;
    found->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    programChange_ = false;
    return true;
}

bool CTreeCtrl::GetCheck(HTreeItem item) const {
    const QTreeWidgetItem *found = Find(item);
    return found != nullptr && found->checkState(0) == Qt::Checked;
}

bool CTreeCtrl::Expand(HTreeItem item) {
    QTreeWidgetItem *found = Find(item);
    if (found == nullptr) {
        return false;
    }
    found->setExpanded(true);
    return true;
}

bool CTreeCtrl::IsExpanded(HTreeItem item) const {
    const QTreeWidgetItem *found = Find(item);
    return found != nullptr && found->isExpanded();
}

// Unlike SetCheck, a selection made here is reported to the parent, since the handler for the
// current item does not look at programChange_.
bool CTreeCtrl::SelectItem(HTreeItem item) {
    QTreeWidgetItem *found = Find(item);
    if (item != nullptr && found == nullptr) {
        return false;
    }
    tree_->setCurrentItem(found);
    return true;
}

HTreeItem CTreeCtrl::GetSelectedItem() const {
    return tree_ != nullptr ? tree_->currentItem() : nullptr;
}

std::vector<HTreeItem> CTreeCtrl::Items() const {
    std::vector<HTreeItem> items;
    if (tree_ != nullptr) {
        // The iterator gives a parent before its children and includes items under collapsed ones.
        for (QTreeWidgetItemIterator it(tree_); *it != nullptr; ++it) {
            items.push_back(*it);
        }
    }
    return items;
}

bool CTreeCtrl::ClickCheckBox(HTreeItem item) {
    QTreeWidgetItem *found = Find(item);
    // A disabled tree refuses, as it would refuse a real click.
    if (found == nullptr || !checkBoxes_ || !tree_->isEnabled()) {
        return false;
    }
    // The tree's own change signal tells the parent, as a click does.
    found->setCheckState(0, found->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return true;
}

bool CSplashWnd::Create(unsigned bitmapId, unsigned milliseconds) {
    const QImage picture = LoadResourceBitmap(bitmapId);
    // One object shows one splash at a time; a call while its window exists fails.
    if (picture.isNull() || IsWindow()) {
        return false;
    }
    auto *label = new QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    label->setPixmap(QPixmap::fromImage(picture));
    label->setFixedSize(picture.size());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Shifts the centre of the usable screen area by half the picture. An area of 800 by 600
        // at the origin has its centre at 399, 299, so a picture of 200 by 100 goes to 299, 249.
        label->move(area.center() - QPoint(picture.width() / 2, picture.height() / 2));
    }
    Attach(label, nullptr);
    label->show();
    // The window closes itself when this timer fires in OnTimer.
    SetTimer(kCloseTimer, milliseconds);
    return true;
}

void CSplashWnd::OnTimer(unsigned id) {
    if (id == kCloseTimer) {
        // Stopped while the window still exists, because the next call removes it.
        KillTimer(kCloseTimer);
        DestroyWindow();
        return;
    }
    CWnd::OnTimer(id);
}

} // namespace platform::ui
