// CTralvexDoc: the translator's single document. Its two texts live in the two panes; it
// keeps a modified flag and a file name per pane, asks before text is lost, holds the two
// switches of translation on the fly and carries the translation commands, the choice of the
// direction and of the user-dictionary template.
#pragma once

#include "platform/ui/cmd_target.h"
#include "platform/ui/document.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ptralvex {

class CMainFrame;
class CTralvexView;

// A command-UI object that only records whether the update handler enabled the command.
class CommandStateProbe : public platform::ui::CCmdUI {
public:
    explicit CommandStateProbe(unsigned id) : CCmdUI(id) {}
    void Enable(bool on = true) override { enabled = on; }
    void SetCheck(int) override {}
    void SetRadio(bool) override {}
    void SetText(const std::u16string &) override {}
    bool enabled = false;
};

class CTralvexDoc : public platform::ui::CDocument {
public:
    CTralvexDoc();
    ~CTralvexDoc() override;

    bool IsModified() override;
    void SetModifiedFlag(bool modified = true) override;
    bool OnNewDocument() override;
    bool SaveModified() override;

    int IsModified(int pane) const;
    void SetModified(int pane, int value);
    bool PromptSavePane(int pane);
    // Writes one pane to its file, asking for the name first when ask is set or the pane has
    // no file of a kind that can be saved.
    bool SavePane(int pane, bool ask);
    // Document files: Open, the framework's open (recent files, the command line), the save
    // commands and their file dialogs.
    void OnFileOpen();
    bool OnOpenDocument(const std::u16string &path) override;
    bool LoadDocument(const std::u16string &name);
    void OnSaveSource();
    void OnSaveTarget();
    bool AskOpenPath(std::u16string &name, std::int32_t &index);
    bool AskSavePath(int pane, std::u16string &name, std::int32_t &index);
    void SetViews(CTralvexView *source, CTralvexView *target);

    // Translation commands.
    void OnTranslate();
    void OnTranslateClipboard();
    void OnReturnTranslation();
    void OnTranslateOnTheFly();
    void OnClipboardRequest();
    void OnDirectionCommand(unsigned id);
    void OnUpdateTranslate(platform::ui::CCmdUI *ui);
    void OnUpdateTranslateClipboard(platform::ui::CCmdUI *ui);
    void OnUpdateReturnTranslation(platform::ui::CCmdUI *ui);
    void OnUpdateTranslateOnTheFly(platform::ui::CCmdUI *ui);
    void OnUpdateDirectionCommand(platform::ui::CCmdUI *ui);
    void OnSaveBoth() { SaveModified(); }

    // Refills the template box and opens the stored template (negative index), or opens the
    // template at the index.
    bool SelectTemplateList(int index);

    std::int32_t m_bTextChanged = 0;
    CMainFrame *m_pFrame = nullptr;
    std::int32_t m_bOnTheFly = 0;
    CTralvexView *m_pSourceView = nullptr;
    CTralvexView *m_pTargetView = nullptr;
    CTralvexView *m_pSourceEdit = nullptr;
    CTralvexView *m_pTargetEdit = nullptr;
    std::int32_t m_bSourceModified = 0;
    std::int32_t m_bTargetModified = 0;
    std::u16string m_strSourcePath;
    std::u16string m_strTargetPath;
    std::int32_t m_nSourceFormat = 1;
    std::int32_t m_nTargetFormat = 1;
    // The file last loaded into the source pane when its text had to be cut, and how many of
    // its characters were left out; 0 when the pane holds the whole of its file.
    std::u16string m_strCutPath;
    std::size_t m_nCutChars = 0;

private:
    // Before a save over the file that the source pane holds only the beginning of: asks
    // whether to choose another name. False when nothing is to be saved.
    bool ConfirmSaveOverCutFile(int pane, std::u16string &name, std::int32_t &index);
};

// Makes the direction with the DirID current (-1: the one the profile names, else the
// first); the new direction is acquired before the old one is released.
bool SwitchDirection(CTralvexDoc *document, std::int32_t wanted);
// The index of the first direction with that DirID (0 never matches), -1 when none has it.
int FindDirection(std::uint32_t dirId);
// The index start-up takes: the direction the profile names, else the first; -1 when the list
// is empty.
int StartupDirectionIndex();
// Acquires the direction at the index and makes it current: the one current before is released
// (not at start-up), the DirID stored in the profile (when store is set) and the template list
// refilled.
bool MakeDirectionCurrent(CTralvexDoc *document, int index, bool startUp, bool store = true);
// The first direction at start-up: the stored one; when that fails, the message, then the
// other directions in list order until one starts, for this run only (the stored choice is
// kept). False only when none does.
bool StartUpDirection(CTralvexDoc *document);

} // namespace ptralvex
