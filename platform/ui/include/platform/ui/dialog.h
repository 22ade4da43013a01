// Dialogs built from a template: caption, size and controls in dialog units,
// as the programs' resources describe them. A dialog runs modally (DoModal)
// or modelessly (Create); its push buttons and check boxes report to it with
// WM_COMMAND, OK and Cancel end it through OnOK and OnCancel.
#pragma once

#include "platform/export.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/wnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QDialog;

namespace platform::ui {

inline constexpr unsigned kIdDialogOk = 1;
inline constexpr unsigned kIdDialogCancel = 2;
// A button's notification code when it is clicked.
inline constexpr unsigned kBnClicked = 0;

enum class ControlKind {
    Static,
    PushButton,
    DefPushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    ComboBox,
    SortedComboBox,
    Edit,
    Icon,
    TreeView,
    ProgressBar
};

struct DialogControl {
    ControlKind kind = ControlKind::Static;
    unsigned id = 0; // 0 for controls nobody addresses
    // The label; for an icon, the number of its resource icon (the program's window icon when
    // it names none).
    std::u16string text;
    Rect rect; // left, top, right, bottom in dialog units
    // kEsReadOnly for an edit box, kTvsCheckBoxes for a tree view, kBsMultiLine for a check box
    std::uint32_t style = 0;
};

struct DialogTemplate {
    std::u16string caption;
    int width = 0; // dialog units
    int height = 0;
    std::u16string fontName;
    int fontPoints = 8;
    std::vector<DialogControl> controls;
};

class TV_EXPORT CDialog : public CWnd {
public:
    explicit CDialog(DialogTemplate dialogTemplate = {});
    ~CDialog() override;

    // Shows the dialog modally; returns the code given to EndDialog
    // (kIdOk / kIdCancel of the buttons), -1 when it cannot be made.
    int DoModal(CWnd *parent = nullptr);
    // Creates the dialog without running it; it stays hidden until shown.
    bool Create(CWnd *parent = nullptr);
    // Runs a dialog made by Create modally; returns the code given to EndDialog, -1 when the
    // dialog does not exist.
    int RunModal();
    // The code the dialog last ended with (kIdDialogCancel before it ends).
    int GetResult() const { return result_; }
    void EndDialog(int result);

    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(static_cast<int>(kIdDialogOk)); }
    virtual void OnCancel() { EndDialog(static_cast<int>(kIdDialogCancel)); }

    // The control with the id (the first, when several share it); null when
    // there is none.
    CWnd *GetDlgItem(unsigned id) const;
    CComboBox *GetComboBox(unsigned id) const;
    CEdit *GetEdit(unsigned id) const;
    CTreeCtrl *GetTreeCtrl(unsigned id) const;
    CProgressCtrl *GetProgressCtrl(unsigned id) const;
    void CheckDlgButton(unsigned id, int check);
    int IsDlgButtonChecked(unsigned id) const;
    // Checks the button id and clears the others of first..last.
    void CheckRadioButton(unsigned first, unsigned last, unsigned id);
    // The checked button of first..last, 0 when none is.
    unsigned GetCheckedRadioButton(unsigned first, unsigned last) const;
    void SetDlgItemText(unsigned id, const std::u16string &text);
    std::u16string GetDlgItemText(unsigned id) const;
    // Presses a push button or toggles a check box as a click would.
    void ClickDlgButton(unsigned id);

    const DialogTemplate &GetTemplate() const { return template_; }
    QDialog *GetDialogWidget() const;
    bool IsModal() const { return modal_; }

    // OK and Cancel go to OnOK and OnCancel; other commands through the
    // dialog's own table, then the application's.
    bool OnCommand(WParam wParam, LParam lParam) override;
    bool OnCmdMsg(unsigned id, CmdCode code, CCmdUI *ui) override;
    void OnClose() override { OnCancel(); }

    // Pixels of a length in dialog units of the template's font.
    int DialogUnitsX(int units) const;
    int DialogUnitsY(int units) const;

protected:
    // Makes the controls inside the given widget (used by property pages too).
    bool BuildControls(QWidget *host);

private:
    class Control;
    bool CreateDialogWidget(CWnd *parent);

    struct ControlEntry {
        unsigned id;
        ControlKind kind;
        std::unique_ptr<CWnd> window;
    };
    const ControlEntry *FindControl(unsigned id) const;

    DialogTemplate template_;
    std::vector<ControlEntry> controls_;
    int baseX_ = 4;
    int baseY_ = 8;
    bool modal_ = false;
    int result_ = -1;
};

} // namespace platform::ui
