/*
 * Implements the document behind the source and target panes, and the choice of translation
 * direction. The constructor routes menu commands to handlers, and most commands have an update
 * handler that decides whether they may run. A translation takes the source pane's text through
 * the global CurrentDirection and puts the result into the target pane. Directions are changed
 * through MakeDirectionCurrent, which sets CurrentDirection and then has the document select a
 * template for it. The chosen direction and template are kept in the profile, so the next start
 * can find them again.
 */
#include "ptralvex/tralvex_doc.h"

#include "ptralvex/globals.h"
#include "ptralvex/main_frame.h"
#include "ptralvex/tralvex_view.h"

#include "platform/message_sink.h"
#include "platform/ui/app.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "translator/messages.h"
#include "translator/profile.h"
#include "translator/translate_text.h"

#include <QPlainTextEdit>

#include <optional>

namespace ptralvex {

using namespace platform::ui;

namespace {

void ExclamationBeep() {
    platform::MessageBeep(platform::MB_ICONEXCLAMATION);
}

// Asks the command's update handler whether the command may run now.
template <typename Handler> bool IsCommandEnabled(unsigned id, Handler handler) {
    // Runs the same update handler that sets the menu item's state, so a command called directly
    // follows the same condition as the menu.
    CommandStateProbe probe(id);
    handler(&probe);
    return probe.enabled;
}

} // namespace

CTralvexDoc::CTralvexDoc() {
    // The two format numbers live in the profile between runs: they are read here and written back
    // by the destructor.
    m_nSourceFormat =
        static_cast<std::int32_t>(translator::ReadProfileInt(translator::kSourceFormat));
    m_nTargetFormat =
        static_cast<std::int32_t>(translator::ReadProfileInt(translator::kTargetFormat));

    MapCommand(kIdSaveBoth, [this] { OnSaveBoth(); });
    MapCommand(kIdTranslate, [this] { OnTranslate(); });
    MapUpdate(kIdTranslate, [this](CCmdUI *ui) { OnUpdateTranslate(ui); });
    MapCommand(kIdTranslateClipboard, [this] { OnTranslateClipboard(); });
    MapUpdate(kIdTranslateClipboard, [this](CCmdUI *ui) { OnUpdateTranslateClipboard(ui); });
    MapCommand(kIdReturnTranslation, [this] { OnReturnTranslation(); });
    MapUpdate(kIdReturnTranslation, [this](CCmdUI *ui) { OnUpdateReturnTranslation(ui); });
    MapCommand(kIdTranslateOnTheFly, [this] { OnTranslateOnTheFly(); });
    MapUpdate(kIdTranslateOnTheFly, [this](CCmdUI *ui) { OnUpdateTranslateOnTheFly(ui); });
    MapCommandRange(kIdFirstDirection, kIdLastDirection,
                    [this](unsigned id) { OnDirectionCommand(id); });
    MapUpdateRange(kIdFirstDirection, kIdLastDirection,
                   [this](CCmdUI *ui) { OnUpdateDirectionCommand(ui); });

    MapCommand(kIdFileOpen, [this] { OnFileOpen(); });
    MapCommand(kIdSaveSource, [this] { OnSaveSource(); });
    MapCommand(kIdSaveTarget, [this] { OnSaveTarget(); });
}

CTralvexDoc::~CTralvexDoc() {
    translator::WriteProfileInt(translator::kSourceFormat,
                                static_cast<std::uint32_t>(m_nSourceFormat));
    translator::WriteProfileInt(translator::kTargetFormat,
                                static_cast<std::uint32_t>(m_nTargetFormat));
}

// Any pane value other than PANE_TARGET counts as the source; SetModified and the save code follow
// the same rule.
int CTralvexDoc::IsModified(int pane) const {
    return pane != PANE_TARGET ? m_bSourceModified : m_bTargetModified;
}

bool CTralvexDoc::IsModified() {
    return IsModified(PANE_SOURCE) != 0 || IsModified(PANE_TARGET) != 0;
}

// Records the state of one pane and notes that text has changed, even when value is 0. In
// on-the-fly mode each call also restarts the timer, so it runs out only after kOnTheFlyRestartMs
// has passed without another call.
void CTralvexDoc::SetModified(int pane, int value) {
    (pane != PANE_TARGET ? m_bSourceModified : m_bTargetModified) = value;
    m_bTextChanged = 1;
    if (m_bOnTheFly) {
        if (CView *view = GetFirstView()) {
            view->KillTimer(kOnTheFlyTimer);
            view->SetTimer(kOnTheFlyTimer, kOnTheFlyRestartMs);
        }
    }
}

// Sets both panes to the same state directly, without SetModified, so neither the text-changed
// mark nor the timer is touched.
void CTralvexDoc::SetModifiedFlag(bool modified) {
    CDocument::SetModifiedFlag(modified);
    m_bSourceModified = modified ? 1 : 0;
    m_bTargetModified = modified ? 1 : 0;
}

bool CTralvexDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return false;
    if (m_pSourceEdit != nullptr)
        m_pSourceEdit->SetWindowText(u"");
    // The flag is cleared after the text is set, so a change noted while the pane is being emptied
    // does not leave the new document modified.
    SetModified(PANE_SOURCE, 0);
    m_strSourcePath.clear();
    if (m_pTargetEdit != nullptr)
        m_pTargetEdit->SetWindowText(u"");
    SetModified(PANE_TARGET, 0);
    m_strTargetPath.clear();
    // Forgetting the cut file matters here: otherwise ConfirmSaveOverCutFile would still guard a
    // file that this document no longer shows.
    m_strCutPath.clear();
    m_nCutChars = 0;
    return true;
}

// Returns true when the caller may go on. That covers an unmodified pane, the answer No, which
// leaves the pane marked as modified, and Yes followed by a successful save. Cancel, a cancelled
// file dialog or a failed save return false.
bool CTralvexDoc::PromptSavePane(int pane) {
    if (!IsModified(pane))
        return true;
    const std::u16string text =
        LoadResourceString(pane != PANE_TARGET ? kStrSourceModified : kStrTargetModified);
    const std::u16string caption(translator::kMessageCaption);
    const int answer =
        platform::MessageBox(nullptr, text.c_str(), caption.c_str(),
                             platform::MB_YESNOCANCEL | platform::MB_ICONEXCLAMATION);
    if (answer == platform::IDCANCEL)
        return false;
    if (answer == platform::IDYES)
        return SavePane(pane, false);
    return true;
}

bool CTralvexDoc::SaveModified() {
    const bool source = PromptSavePane(PANE_SOURCE);
    // When the source prompt is cancelled, the target is not asked about; its true is only a
    // filler, as source already makes the result false.
    const bool target = source ? PromptSavePane(PANE_TARGET) : true;
    return source && target;
}

// Each view is stored under two members, and the handlers in this document work through the edit
// pair. They test those pointers for null, so commands arriving before this call find nothing to
// work on.
void CTralvexDoc::SetViews(CTralvexView *source, CTralvexView *target) {
    m_pSourceView = source;
    m_pTargetView = target;
    m_pSourceEdit = source;
    m_pTargetEdit = target;
}

void CTralvexDoc::OnUpdateTranslate(CCmdUI *ui) {
    ui->Enable(m_pSourceEdit != nullptr && m_pSourceEdit->GetWindowTextLength() > 0);
}

void CTralvexDoc::OnUpdateTranslateClipboard(CCmdUI *ui) {
    ui->Enable(HasClipboardText());
}

void CTralvexDoc::OnUpdateReturnTranslation(CCmdUI *ui) {
    ui->Enable(m_pTargetEdit != nullptr && m_pTargetEdit->GetWindowTextLength() > 0);
}

void CTralvexDoc::OnUpdateTranslateOnTheFly(CCmdUI *ui) {
    ui->Enable(true);
    ui->SetCheck(m_bOnTheFly ? 1 : 0);
}

void CTralvexDoc::OnTranslate() {
    // The enabled check also proves that m_pSourceEdit is set and holds text, so it is used below
    // without another test. The target has to be tested separately.
    if (!IsCommandEnabled(kIdTranslate, [this](CCmdUI *ui) { OnUpdateTranslate(ui); }) ||
        m_pTargetEdit == nullptr) {
        ExclamationBeep();
        return;
    }
    // The optional lets the wait cursor be created inside the branch and still last until the
    // function returns. In on-the-fly mode neither cursor nor wait text appears, so the old
    // translation stays visible until the new one replaces it.
    std::optional<CWaitCursor> wait;
    if (!m_bOnTheFly) {
        m_pTargetEdit->SetWindowText(LoadResourceString(kStrTranslating));
        // The wait text shows while the translation runs.
        if (QPlainTextEdit *edit = m_pTargetEdit->GetEditCtrl())
            edit->viewport()->repaint();
        wait.emplace();
    }
    const std::u16string source = m_pSourceEdit->GetWindowText();
    std::u16string translation;
    // Without a current direction the translation stays empty, and the target pane is cleared.
    if (CurrentDirection != nullptr)
        translation = translator::TranslateText(*CurrentDirection, source);
    m_pTargetEdit->SetWindowText(translation);
    SetModified(PANE_TARGET, 1);
}

void CTralvexDoc::OnTranslateClipboard() {
    if (!IsCommandEnabled(kIdTranslateClipboard,
                          [this](CCmdUI *ui) { OnUpdateTranslateClipboard(ui); }) ||
        m_pSourceEdit == nullptr) {
        ExclamationBeep();
        AfxMessageBox(LoadResourceString(kStrNoClipboardText), platform::MB_OK);
        return;
    }
    // Selecting everything first makes the paste replace the whole source text instead of
    // inserting at the caret.
    m_pSourceEdit->SetSel(0, -1);
    m_pSourceEdit->ScrollCaret();
    m_pSourceEdit->Paste();
    OnTranslate();
}

void CTralvexDoc::OnClipboardRequest() {
    OnTranslateClipboard();
}

void CTralvexDoc::OnReturnTranslation() {
    // The handler enables the command only when the target pane exists and is not empty, which is
    // why m_pTargetEdit is used below without a null test.
    if (!IsCommandEnabled(kIdReturnTranslation,
                          [this](CCmdUI *ui) { OnUpdateReturnTranslation(ui); })) {
        ExclamationBeep();
        return;
    }
    if (CWnd *main = m_pFrame != nullptr ? static_cast<CWnd *>(m_pFrame) : AfxGetMainWnd())
        main->ShowWindow(kSwMinimize);
    // Copy works on the selection, so the user's own one is saved, widened to the whole text for
    // the copy and then put back.
    int start = 0;
    int end = 0;
    m_pTargetEdit->GetSel(start, end);
    m_pTargetEdit->SetSel(0, -1);
    m_pTargetEdit->ScrollCaret();
    m_pTargetEdit->Copy();
    m_pTargetEdit->SetSel(start, end);
    m_pTargetEdit->ScrollCaret();
}

void CTralvexDoc::OnTranslateOnTheFly() {
    m_bOnTheFly = !m_bOnTheFly;
    m_bTextChanged = !m_bTextChanged;
    CView *view = GetFirstView();
    if (view == nullptr)
        return;
    if (m_bOnTheFly)
        view->SetTimer(kOnTheFlyTimer, kOnTheFlyStartMs);
    else
        view->KillTimer(kOnTheFlyTimer);
}

namespace {

// Finds the direction that a menu command stands for, or null. The list keeps ownership of the
// returned object.
translator::TranslationDirection *DirectionOfCommand(unsigned id) {
    for (const auto &direction : Directions().directions) {
        if (direction->menuCommandId == id)
            return direction.get();
    }
    return nullptr;
}

} // namespace

void CTralvexDoc::OnDirectionCommand(unsigned id) {
    translator::TranslationDirection *direction = DirectionOfCommand(id);
    if (direction == nullptr)
        return;
    if (!SwitchDirection(this, static_cast<std::int32_t>(direction->dirId)))
        translator::ShowInitError();
}

void CTralvexDoc::OnUpdateDirectionCommand(CCmdUI *ui) {
    const translator::TranslationDirection *direction = DirectionOfCommand(ui->m_nID);
    const translator::DirectionList &list = Directions();
    // Directions are compared by id, not by address.
    const bool marked = list.Count() > 0 && direction != nullptr && CurrentDirection != nullptr &&
                        direction->dirId == CurrentDirection->dirId;
    ui->SetRadio(marked);
    // With two or more directions the items are enabled; with a single one, only the item of the
    // current direction is.
    ui->Enable(marked || list.Count() > 1);
}

// Returns -1 only for an empty list. A stored id that is no longer listed falls back to the first
// direction, index 0.
int StartupDirectionIndex() {
    const translator::DirectionList &list = Directions();
    if (list.Count() == 0)
        return -1;
    const auto wanted = translator::ReadProfileInt(translator::kCurrentDirection);
    const int found = FindDirection(wanted);
    return found >= 0 ? found : 0;
}

int FindDirection(std::uint32_t dirId) {
    const translator::DirectionList &list = Directions();
    for (int i = 0; i < list.Count(); ++i) {
        const std::uint32_t listed = list.DirId(i);
        // An id of 0 never matches, so a stored value of 0 counts as no choice and
        // StartupDirectionIndex falls back to index 0.
        if (listed != 0 && listed == dirId)
            return i;
    }
    return -1;
}

// Makes the direction at index current and selects its template. With startUp set, the previous
// direction is not released; with store unset, the profile keeps both the stored direction and the
// stored template.
bool MakeDirectionCurrent(CTralvexDoc *document, int index, bool startUp, bool store) {
    translator::DirectionList &list = Directions();
    // Has to be read before SetCurrent, which changes what Current returns.
    translator::TranslationDirection *previous = list.Current();
    if (!list.SetCurrent(index))
        return false;
    if (!startUp && previous != nullptr)
        translator::ReleaseDirection(*previous);
    // The global must be set before SelectTemplateList runs, because that method works on
    // CurrentDirection and not on an argument.
    CurrentDirection = list.Current();
    if (CurrentDirection == nullptr)
        return false;
    if (store)
        translator::WriteProfileInt(translator::kCurrentDirection, CurrentDirection->dirId);
    // Read in advance because SelectTemplateList writes the template it selects to the profile;
    // the old name is put back below when store is false.
    const std::u16string storedTemplate =
        translator::ReadProfileString(translator::kCurrentTemplate);
    // A template that cannot be selected is reported but does not undo the switch: the direction
    // stays current and the result is still true.
    if (document == nullptr || !document->SelectTemplateList(-1))
        translator::ShowInitError();
    // A direction made current for this run only leaves the stored template too.
    if (!store)
        translator::WriteProfileString(translator::kCurrentTemplate, storedTemplate);
    return true;
}

bool SwitchDirection(CTralvexDoc *document, std::int32_t wanted) {
    if (Directions().Count() == 0)
        return false;
    // A negative id, such as -1, asks for the stored direction; any other value must match a
    // listed id, or the call fails.
    const bool startUp = wanted < 0;
    const int found =
        startUp ? StartupDirectionIndex() : FindDirection(static_cast<std::uint32_t>(wanted));
    if (found < 0)
        return false;
    return MakeDirectionCurrent(document, found, startUp);
}

// Tries the stored direction first and then the others in list order: with three directions and
// index 1 stored, the order is 1, 0, 2. It returns false only when the list is empty or none of
// them could be made current.
bool StartUpDirection(CTralvexDoc *document) {
    const int stored = StartupDirectionIndex();
    if (stored < 0) {
        translator::NoteInitFailure("there is no translation direction");
        translator::ShowInitError();
        return false;
    }
    if (MakeDirectionCurrent(document, stored, true))
        return true;
    translator::ShowInitError();
    // A broken stored direction must not lock the user out: the first other one that starts
    // becomes current for this run. The stored choice stays, so that once its files are
    // repaired the program starts in it again.
    for (int i = 0; i < Directions().Count(); ++i) {
        if (i == stored)
            continue;
        if (MakeDirectionCurrent(document, i, true, false))
            return true;
        translator::ReportInitFailure();
    }
    return false;
}

// Selects a user-dictionary template of the current direction. A negative index refills the
// frame's box and picks the template named in the profile; any other index is selected as it is.
bool CTralvexDoc::SelectTemplateList(int index) {
    if (CurrentDirection == nullptr)
        return false;
    if (CurrentDirection->TemplateCount() == 0) {
        translator::NoteInitFailure("direction \"" + translator::Utf8Name(CurrentDirection->name) +
                                    "\" has no user-dictionary templates (registry key " +
                                    translator::Utf8Name(CurrentDirection->keyName) +
                                    "\\Templates below Directions)");
        return false;
    }
    // Only the low 16 bits decide, so 65535 counts as -1 just like a real -1.
    if (static_cast<std::int16_t>(index) < 0) {
        if (m_pFrame != nullptr)
            m_pFrame->ClearTemplateBox();
        const std::u16string stored = translator::ReadProfileString(translator::kCurrentTemplate);
        // The first template is the fallback when the stored name is not found. The loop runs to
        // the end even after a match, because it also fills the box.
        index = 0;
        for (int i = 0; i < CurrentDirection->TemplateCount(); ++i) {
            const std::u16string name = CurrentDirection->TemplateName(i);
            if (m_pFrame != nullptr)
                m_pFrame->AddTemplateName(name);
            if (QString::compare(ToQString(name), ToQString(stored), Qt::CaseInsensitive) == 0)
                index = i;
        }
    }
    // The box selection and the profile are updated only after the template was really selected,
    // so a failure leaves the stored name as it was.
    if (!translator::SelectTemplate(*CurrentDirection, index))
        return false;
    if (m_pFrame != nullptr)
        m_pFrame->SetTemplateSelection(static_cast<std::int16_t>(index));
    // The name is stored, not the index; the loop above looks it up again the next time the list
    // is filled.
    translator::WriteProfileString(translator::kCurrentTemplate,
                                   CurrentDirection->TemplateName(index));
    return true;
}

} // namespace ptralvex
