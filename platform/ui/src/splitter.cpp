/*
 * Splits a window into a single row or column of views on top of a QSplitter. CreateStatic has to
 * come first and sets up the slots; CreateView then fills them one at a time. The requested sizes
 * are kept in initial_ and applied by ApplyInitialSizes once the panes are there and the splitter
 * is visible with a real size, which is why an event filter retries on each resize. The active
 * pane is not stored here but asked of the parent frame.
 */
#include "platform/ui/splitter.h"

#include "platform/ui/frame.h"

#include <QEvent>
#include <QSplitter>

namespace platform::ui {

// Gives the panes their initial sizes once the splitter has its first real
// size, which it only gets when its frame is laid out.
class CSplitterWnd::InitialLayout : public QObject {
public:
    explicit InitialLayout(CSplitterWnd *owner) : owner_(owner) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Resize && watched == owner_->splitter_) {
            owner_->ApplyInitialSizes();
        }
        // Lets the splitter handle the event itself as well.
        return false;
    }

private:
    CSplitterWnd *owner_;
};

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd() {
    // The filter is removed only while the widget still exists; splitter_ alone doesn't tell, as
    // it is a plain pointer that is not reset.
    if (splitter_ != nullptr && layout_ != nullptr && GetWidget() != nullptr) {
        splitter_->removeEventFilter(layout_.get());
    }
    panes_.clear();
}

// Callers should use this and not splitter_, since it gives null once the window has no widget.
QSplitter *CSplitterWnd::GetSplitter() const {
    return GetWidget() != nullptr ? splitter_ : nullptr;
}

bool CSplitterWnd::CreateStatic(CWnd *parent, int rows, int columns, unsigned) {
    // A QSplitter has one direction, so a grid with several rows and several columns is refused,
    // as is a second call.
    if (parent == nullptr || parent->GetWidget() == nullptr || rows < 1 || columns < 1 ||
        rows > kMaxRows || columns > kMaxColumns || (rows > 1 && columns > 1) ||
        splitter_ != nullptr) {
        return false;
    }
    rows_ = rows;
    columns_ = columns;
    splitter_ = new QSplitter(rows > 1 ? Qt::Vertical : Qt::Horizontal, parent->GetWidget());
    splitter_->setChildrenCollapsible(false);
    Attach(splitter_, parent);
    layout_ = std::make_unique<InitialLayout>(this);
    splitter_->installEventFilter(layout_.get());
    const int count = rows * columns;
    panes_.resize(static_cast<std::size_t>(count));
    initial_.assign(static_cast<std::size_t>(count), 0);
    if (auto *frame = dynamic_cast<CFrameWnd *>(parent)) {
        frame->SetClientWidget(splitter_);
        frame->SetSplitter(this);
    }
    return true;
}

// One dimension is 1, so the result is also the position along the split: (0, 2) in 1x3 and (2, 0)
// in 3x1 both give 2. Returns -1 outside the grid.
int CSplitterWnd::PaneIndex(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
        return -1;
    }
    return row * columns_ + column;
}

bool CSplitterWnd::CreateView(int row, int column, const ViewFactory &factory, Size initial,
                              CCreateContext *context) {
    const int index = PaneIndex(row, column);
    QSplitter *splitter = GetSplitter();
    // A slot that already holds a view is not replaced.
    if (index < 0 || splitter == nullptr || !factory || panes_[static_cast<std::size_t>(index)]) {
        return false;
    }
    std::unique_ptr<CView> view = factory();
    if (view == nullptr || !view->Create(splitter, this, context)) {
        return false;
    }
    splitter->insertWidget(index, view->GetWidget());
    const bool last = index == rows_ * columns_ - 1;
    // The last pane takes up the space gained when the window grows; the others have no stretch.
    splitter->setStretchFactor(index, last ? 1 : 0);
    // Only the extent along the split is kept.
    initial_[static_cast<std::size_t>(index)] = rows_ > 1 ? initial.cy : initial.cx;
    panes_[static_cast<std::size_t>(index)] = std::move(view);
    // The first view created becomes the active one unless the frame already has one.
    if (auto *frame = dynamic_cast<CFrameWnd *>(GetParent());
        frame != nullptr && frame->GetActiveView() == nullptr) {
        frame->SetActiveView(panes_[static_cast<std::size_t>(index)].get());
    }
    // A new pane calls for a fresh layout, which waits until the last slot is filled.
    laidOut_ = false;
    ApplyInitialSizes();
    return true;
}

void CSplitterWnd::ApplyInitialSizes() {
    QSplitter *splitter = GetSplitter();
    if (laidOut_ || splitter == nullptr || splitter->count() != rows_ * columns_) {
        return;
    }
    // The handles take space too: a width of 1000 with three panes and handles of 5 leaves 990.
    const int total = (rows_ > 1 ? splitter->height() : splitter->width()) -
                      splitter->handleWidth() * (splitter->count() - 1);
    if (total <= 0 || !splitter->isVisible()) {
        return;
    }
    QList<int> sizes;
    int used = 0;
    for (int i = 0; i + 1 < splitter->count(); ++i) {
        // Each pane gets no more than what is left. With 990, requests of 200 and 300 give 200,
        // 300 and 490; with 400 they give 200, 200 and 0.
        const int size = std::max(0, std::min(initial_[static_cast<std::size_t>(i)], total - used));
        sizes.push_back(size);
        used += size;
    }
    // The last pane gets the rest, whatever size was requested for it.
    sizes.push_back(total - used);
    splitter->setSizes(sizes);
    // Set only after the sizes are applied, so the early returns above can be retried, and later
    // resizes don't undo sizes the user has dragged.
    laidOut_ = true;
}

CView *CSplitterWnd::GetPane(int row, int column) const {
    const int index = PaneIndex(row, column);
    return index < 0 ? nullptr : panes_[static_cast<std::size_t>(index)].get();
}

int CSplitterWnd::IdFromRowCol(int row, int column) const {
    // Each row has 16 ids: row 2, column 3 is 35 past the first.
    return static_cast<int>(kIdPaneFirst) + row * 16 + column;
}

void CSplitterWnd::SetActivePane(int row, int column) {
    CView *view = GetPane(row, column);
    if (view == nullptr) {
        return;
    }
    if (auto *frame = dynamic_cast<CFrameWnd *>(GetParent())) {
        frame->SetActiveView(view);
    }
    if (QWidget *widget = view->GetWidget(); widget != nullptr && !widget->hasFocus()) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

CView *CSplitterWnd::GetActivePane(int *row, int *column) const {
    auto *frame = dynamic_cast<CFrameWnd *>(GetParent());
    CView *active = frame != nullptr ? frame->GetActiveView() : nullptr;
    for (int i = 0; i < static_cast<int>(panes_.size()); ++i) {
        // An empty slot holds null and would otherwise match when the frame has no active view.
        if (panes_[static_cast<std::size_t>(i)].get() == active && active != nullptr) {
            if (row != nullptr) {
                *row = i / columns_;
            }
            if (column != nullptr) {
                *column = i % columns_;
            }
            return active;
        }
    }
    return nullptr;
}

void CSplitterWnd::ActivateNext(bool previous) {
    const int count = static_cast<int>(panes_.size());
    if (count == 0) {
        return;
    }
    int row = 0;
    int column = 0;
    // Starting from -1 makes a forward step land on pane 0.
    int index = GetActivePane(&row, &column) != nullptr ? row * columns_ + column : -1;
    for (int step = 0; step < count; ++step) {
        // Wraps at both ends: with three panes, next after 2 is 0 and previous before 0 is 2.
        // Adding count keeps the remainder from going negative there.
        index = previous ? (index - 1 + count) % count : (index + 1) % count;
        // Slots without a view are passed over; after count steps the search ends.
        if (panes_[static_cast<std::size_t>(index)] != nullptr) {
            SetActivePane(index / columns_, index % columns_);
            return;
        }
    }
}

int CSplitterWnd::Extent(int index) const {
    const QSplitter *splitter = GetSplitter();
    if (splitter == nullptr || index < 0 || index >= splitter->count()) {
        return 0;
    }
    return splitter->sizes().at(index);
}

int CSplitterWnd::GetRowHeight(int row) const {
    if (row < 0 || row >= rows_) {
        return 0;
    }
    // With one row the split runs along the columns, so sizes() holds widths and the height is
    // that of the whole splitter.
    if (rows_ == 1) {
        const QSplitter *splitter = GetSplitter();
        return splitter != nullptr ? splitter->height() : 0;
    }
    return Extent(row);
}

int CSplitterWnd::GetColumnWidth(int column) const {
    if (column < 0 || column >= columns_) {
        return 0;
    }
    // The mirror case: a single column is as wide as the splitter, and sizes() holds heights.
    if (columns_ == 1) {
        const QSplitter *splitter = GetSplitter();
        return splitter != nullptr ? splitter->width() : 0;
    }
    return Extent(column);
}

} // namespace platform::ui
