// CSplitterWnd: a static splitter whose panes are views in rows and columns;
// the user can move the bars between them.
#pragma once

#include "platform/export.h"
#include "platform/ui/view.h"
#include "platform/ui/wnd.h"

#include <memory>
#include <vector>

class QSplitter;

namespace platform::ui {

class TV_EXPORT CSplitterWnd : public CWnd {
public:
    static constexpr int kMaxRows = 16;
    static constexpr int kMaxColumns = 16;

    CSplitterWnd();
    ~CSplitterWnd() override;

    // Inside a frame the splitter becomes its client area. One row or one
    // column: the panes are stacked in the other direction.
    bool CreateStatic(CWnd *parent, int rows, int columns, unsigned id = kIdPaneFirst);
    // Creates the pane's view with the context's document; the size is the
    // pane's initial height (rows) or width (columns), 0 for the rest.
    bool CreateView(int row, int column, const ViewFactory &factory, Size initial,
                    CCreateContext *context);

    int GetRowCount() const { return rows_; }
    int GetColumnCount() const { return columns_; }
    CView *GetPane(int row, int column) const;
    int IdFromRowCol(int row, int column) const;

    // Makes the pane the frame's active view and gives it the focus.
    void SetActivePane(int row, int column);
    CView *GetActivePane(int *row = nullptr, int *column = nullptr) const;
    // Moves the focus to the next (or previous) pane.
    void ActivateNext(bool previous = false);

    // Current size of a row (its height) or a column (its width).
    int GetRowHeight(int row) const;
    int GetColumnWidth(int column) const;

    QSplitter *GetSplitter() const;

private:
    int PaneIndex(int row, int column) const;
    int Extent(int index) const;
    void ApplyInitialSizes();

    class InitialLayout;
    QSplitter *splitter_ = nullptr;
    std::unique_ptr<InitialLayout> layout_;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::unique_ptr<CView>> panes_;
    std::vector<int> initial_;
    bool laidOut_ = false;
};

} // namespace platform::ui
