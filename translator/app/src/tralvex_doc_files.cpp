// The document's file commands: Open (also a recent file or a file named on the command
// line), Save Source, Save Target and the save prompts' Yes.
#include "ptralvex/document_files.h"
#include "ptralvex/document_text.h"
#include "ptralvex/globals.h"
#include "ptralvex/tralvex_doc.h"
#include "ptralvex/tralvex_view.h"

#include "platform/code_page.h"
#include "platform/device_root.h"
#include "platform/message_sink.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "translator/directions.h"
#include "translator/messages.h"
#include "translator/profile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ptralvex {

using namespace platform::ui;

namespace {

// The save dialog's filters give these kinds, in filter order.
constexpr std::array<DocumentKind, 3> kSavedKinds = {DocumentKind::Text, DocumentKind::Html,
                                                     DocumentKind::Rtf};
// Runs parallel to kSavedKinds and to the order of SaveFilters, so the three must change together.
// Filter indexes count from 1: index 2 means element 1, ".htm".
constexpr std::array<std::u16string_view, 3> kSavedExtensions = {u".txt", u".htm", u".rtf"};

std::vector<FileFilter> OpenFilters() {
    return {{u"Plane Text (*.txt)", u"  *.txt"},
            {u"Vidizi Word (*.psw)", u"  *.psw"},
            {u"Rich Text Format(*.rtf)", u"  *.rtf"},
            {u"Vidizi Word Ink (*.pwi)", u"  *.pwi"},
            {u"All Files (*.*)", u"  *.*"}};
}

std::vector<FileFilter> SaveFilters() {
    return {{u"Plain text (*.txt)", u"*.txt"},
            {u"Web page (*.htm)", u"*.htm"},
            {u"Rich Text Format(*.rtf)", u"  *.rtf"}};
}

void ShowError(std::u16string_view text) {
    const std::u16string message(text);
    const std::u16string caption(translator::kMessageCaption);
    platform::MessageBox(nullptr, message.c_str(), caption.c_str(), platform::MB_OK);
}

// The text of a file's bytes by its kind; empty for a kind that is not read.
DecodedText TextOfFile(DocumentKind kind, const std::vector<unsigned char> &bytes,
                       std::size_t length) {
    // For a kind without a branch here the text stays empty, which LoadDocument reports as a load
    // error. The length passed in does not count the zero byte that LoadDocument adds after the
    // file's contents.
    DecodedText decoded;
    if (kind == DocumentKind::VidiziWord) {
        Convert(bytes.data(), decoded.text, kFormatVidiziWord, kFormatUnicode, length);
    } else if (kind == DocumentKind::Rtf) {
        // The control hands the text out as UTF-16, so that no character is lost to the
        // device's code page on the way.
        Convert(bytes.data(), decoded.text, kFormatRtf, kFormatUnicode, length);
    } else if (kind == DocumentKind::Text) {
        decoded = DecodeDocumentText(
            std::string_view(reinterpret_cast<const char *>(bytes.data()), length),
            platform::GetACP());
    }
    return decoded;
}

// Whether two names reach the same file of the device.
bool SameFile(const std::u16string &a, const std::u16string &b) {
    // Equal names match at once, even if no such file exists yet. Other names are resolved and
    // compared on disk, which catches two spellings of one file.
    if (a == b)
        return true;
    const platform::MappedPath first = platform::ResolvePath(a);
    const platform::MappedPath second = platform::ResolvePath(b);
    // With an error code, equivalent does not throw; a file that cannot be examined simply counts
    // as a different one.
    std::error_code error;
    return first.ok() && second.ok() &&
           std::filesystem::equivalent(first.hostPath, second.hostPath, error) && !error;
}

std::u16string Decimal(std::size_t n) {
    // The digits are plain ASCII, so each char can be widened to char16_t by itself.
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string FileNamePart(std::u16string_view name) {
    const std::size_t slash = name.find_last_of(u"\\/");
    // A name without a separator is returned whole; otherwise the part after the last backslash or
    // slash is kept.
    return std::u16string(slash == std::u16string_view::npos ? name : name.substr(slash + 1));
}

} // namespace

// Asks for a file to open. On OK the name and filter index are handed back, and the format and
// folder go to the profile. On Cancel the name stays as it was, but index has already been set to
// 1, so callers should pass copies and not the document's own fields.
bool CTralvexDoc::AskOpenPath(std::u16string &name, std::int32_t &index) {
    index = 1;
    CFileDialog dialog(true, std::u16string(), name, kOfnFileMustExist | kOfnHideReadOnly,
                       OpenFilters());
    dialog.m_title = LoadResourceString(kStrOpenTitle);
    dialog.m_initialFolder =
        FolderOfPath(name, translator::ReadProfileString(translator::kSourceFolder));
    dialog.m_nFilterIndex = index;
    if (dialog.DoModal() != static_cast<int>(kIdDialogOk))
        return false;
    name = dialog.GetPathName();
    index = dialog.m_nFilterIndex;
    translator::WriteProfileInt(translator::kSourceFormat, static_cast<std::uint32_t>(index));
    translator::WriteProfileString(translator::kSourceFolder, FolderOfPath(name));
    return true;
}

// Asks where to save a pane, with separate stored folders and formats for source and target. As in
// AskOpenPath, index may have changed even when the result is false.
bool CTralvexDoc::AskSavePath(int pane, std::u16string &name, std::int32_t &index) {
    const bool source = pane != PANE_TARGET;
    index = 1;
    CFileDialog dialog(false, std::u16string(), name, kOfnHideReadOnly | kOfnOverwritePrompt,
                       SaveFilters());
    dialog.m_title = LoadResourceString(source ? kStrSaveSourceTitle : kStrSaveTargetTitle);
    dialog.m_initialFolder =
        FolderOfPath(name, translator::ReadProfileString(source ? translator::kSourceFolder
                                                                : translator::kTargetFolder));
    dialog.m_nFilterIndex = index;
    if (dialog.DoModal() != static_cast<int>(kIdDialogOk))
        return false;
    name = dialog.GetPathName();
    index = dialog.m_nFilterIndex;
    // An extension the user typed that names a kind the program writes is kept (and the kind
    // is written); any other name gets the extension of the chosen filter.
    const DocumentKind typed = KindOfDocument(name);
    bool kept = false;
    for (std::size_t i = 0; i < kSavedKinds.size(); ++i) {
        if (IsSavedKind(typed) && kSavedKinds[i] == typed) {
            index = static_cast<std::int32_t>(i + 1);
            kept = true;
        }
    }
    // The range check keeps an index the dialog returns from reaching outside the extension table.
    if (!kept && index >= 1 && index <= static_cast<std::int32_t>(kSavedExtensions.size()))
        name = WithExtension(name, kSavedExtensions[static_cast<std::size_t>(index - 1)]);
    translator::WriteProfileInt(source ? translator::kSourceFormat : translator::kTargetFormat,
                                static_cast<std::uint32_t>(index));
    translator::WriteProfileString(source ? translator::kSourceFolder : translator::kTargetFolder,
                                   FolderOfPath(name));
    return true;
}

void CTralvexDoc::OnFileOpen() {
    // Both panes are asked about, because opening a file replaces the source text and empties the
    // target. A false from either prompt stops the command before the dialog appears.
    if (!PromptSavePane(PANE_SOURCE) || !PromptSavePane(PANE_TARGET))
        return;
    // Local copies, so that cancelling the dialog leaves the document's path and format alone.
    std::u16string name = m_strSourcePath;
    std::int32_t index = m_nSourceFormat;
    if (!AskOpenPath(name, index))
        return;
    m_nSourceFormat = index;
    const DocumentKind kind = KindOfDocument(name);
    if (!IsOpenedKind(kind)) {
        ShowError(NotOpenedMessage(kind));
        return;
    }
    OnOpenDocument(name);
}

bool CTralvexDoc::OnOpenDocument(const std::u16string &path) {
    return LoadDocument(path);
}

// Reads a file into the source pane. Everything that can fail happens before the panes are
// touched, so a false result leaves the texts, paths and modified flags as they were.
bool CTralvexDoc::LoadDocument(const std::u16string &name) {
    // Checked here as well as in OnFileOpen, because OnOpenDocument leads here without passing
    // through that dialog.
    const DocumentKind kind = KindOfDocument(name);
    if (!IsOpenedKind(kind)) {
        ShowError(NotOpenedMessage(kind));
        return false;
    }
    std::u16string text;
    std::size_t cutChars = 0;
    {
        // The inner block ends the wait cursor and destroys the file object before the panes are
        // filled.
        CWaitCursor wait;
        TextFile file;
        if (!file.Open(name, TextFile::Mode::Load)) {
            file.Abort();
            ShowError(kLoadErrorText);
            return false;
        }
        const std::int64_t length = file.GetLength();
        if (length < 0) {
            file.Abort();
            ShowError(kLoadErrorText);
            return false;
        }
        std::vector<unsigned char> bytes;
        try {
            // A file over the limit throws the same exception as a failed allocation, so both end
            // in one handler with one message.
            if (length > kMaxDocumentBytes)
                throw std::bad_alloc();
            // One zero byte is added after the contents, so the buffer has at least one element
            // even for an empty file.
            bytes.assign(static_cast<std::size_t>(length) + 1, 0);
        } catch (const std::bad_alloc &) {
            file.Close();
            ShowError(kTooLargeText);
            return false;
        }
        const std::size_t wanted = static_cast<std::size_t>(length);
        std::size_t read = 0;
        // A single Read may return less than was asked for, so the loop goes on until everything
        // has arrived or nothing more comes.
        while (read < wanted) {
            const std::size_t got = file.Read(bytes.data() + read, wanted - read);
            if (got == 0)
                break;
            read += got;
        }
        // Fewer bytes than GetLength announced count as a failed load; part of a file is not shown
        // as if it were whole.
        if (read != wanted) {
            file.Abort();
            ShowError(kLoadErrorText);
            return false;
        }
        DecodedText decoded = TextOfFile(kind, bytes, wanted);
        text = std::move(decoded.text);
        if (text.size() > kMaxLoadedChars) {
            AfxMessageBox(LoadResourceString(kStrFileTruncated), platform::MB_OK);
            // The cut never splits a line break or the two halves of a character.
            std::size_t kept = kMaxLoadedChars;
            // Reading text[kept] stays in range because the text is longer than the limit. With a
            // limit of 10, a '\r' at index 9 and a '\n' at index 10 give kept = 9, and a text of
            // 15 then counts 6 cut characters. The second test catches the first half of a
            // surrogate pair in the last kept place.
            if ((text[kept - 1] == u'\r' && text[kept] == u'\n') ||
                (text[kept - 1] >= 0xD800 && text[kept - 1] <= 0xDBFF))
                --kept;
            cutChars = text.size() - kept;
            text.resize(kept);
        }
        // An empty result is treated as a load error, which includes a file with no contents.
        if (text.empty()) {
            file.Close();
            ShowError(kLoadErrorText);
            return false;
        }
        file.Close();
        // Zero characters only bring a message; loading goes on.
        if (decoded.heldZero)
            ShowError(kZeroCharactersText);
    }
    if (m_pSourceEdit != nullptr)
        m_pSourceEdit->SetWindowText(text);
    // Cleared after the text is set, since filling the pane must not count as an edit by the user.
    SetModified(PANE_SOURCE, 0);
    if (m_pTargetEdit != nullptr)
        m_pTargetEdit->SetWindowText(u"");
    SetModified(PANE_TARGET, 0);
    m_strTargetPath.clear();
    m_strSourcePath = name;
    // Remembers which file is only partly shown and how much is missing; ConfirmSaveOverCutFile
    // needs both before the source is saved over it.
    m_strCutPath = cutChars > 0 ? name : std::u16string();
    m_nCutChars = cutChars;
    // Only files that loaded successfully get this far, so failed ones are not added to the recent
    // list.
    if (CWinApp *app = AfxGetApp())
        app->AddToRecentFileList(m_strSourcePath);
    return true;
}

// Writes one pane to its file. With ask false the known path is reused, and the dialog comes up
// only if there is no path or its kind cannot be saved. False means that the user backed out or
// that writing failed.
bool CTralvexDoc::SavePane(int pane, bool ask) {
    const bool source = pane != PANE_TARGET;
    std::u16string name = source ? m_strSourcePath : m_strTargetPath;
    std::int32_t index = source ? m_nSourceFormat : m_nTargetFormat;
    if (ask || name.empty() || !IsSavedKind(KindOfDocument(name))) {
        if (!AskSavePath(pane, name, index))
            return false;
    }
    // Comes after the name is settled and before the file is opened; it may replace both name and
    // index.
    if (!ConfirmSaveOverCutFile(pane, name, index))
        return false;
    (source ? m_strSourcePath : m_strTargetPath) = name;
    (source ? m_nSourceFormat : m_nTargetFormat) = index;

    CTralvexView *edit = source ? m_pSourceEdit : m_pTargetEdit;
    const std::u16string text = edit != nullptr ? edit->GetWindowText() : std::u16string();
    bool saved = false;
    {
        CWaitCursor wait;
        TextFile file;
        if (file.Open(name, TextFile::Mode::Save)) {
            // The final name decides the format written, not the filter index.
            const DocumentKind kind = KindOfDocument(name);
            if (kind == DocumentKind::Rtf) {
                std::u16string rtf;
                ConvertString(text, rtf, kFormatUnicode, kFormatRtf);
                file.WriteText(rtf, platform::GetACP());
            } else if (kind == DocumentKind::Html) {
                // The HTML writer is told whether the text is Russian. That follows from the pane:
                // the source pane uses the direction's source language, the target pane its target
                // language. Without a current direction the id is 0.
                const std::uint32_t dirId =
                    CurrentDirection != nullptr ? CurrentDirection->dirId : 0;
                const std::uint16_t language =
                    source ? translator::SourceLanguage(dirId) : translator::TargetLanguage(dirId);
                file.Write(HtmlDocumentBytes(text, language == translator::kLanguageRussian));
            } else {
                file.WriteText(text, platform::GetACP());
            }
            // The results of the writes are not looked at one by one; the save counts as done only
            // if Close reports success.
            saved = file.Close();
        }
        if (!saved)
            file.Abort();
    }
    if (!saved) {
        // The old file is kept and the pane stays modified; the user is told so.
        ShowError(kSaveErrorText);
        return false;
    }
    // The file now holds what the pane holds.
    if (SameFile(name, m_strCutPath)) {
        // After the overwrite the file holds nothing beyond the pane's text, so later saves need
        // no question about lost characters.
        m_strCutPath.clear();
        m_nCutChars = 0;
    }
    SetModified(pane, 0);
    return true;
}

// Guards a source file that was loaded only in part. True means the save may go ahead, perhaps
// under the changed name and index; false means save nothing. The target pane is not asked.
bool CTralvexDoc::ConfirmSaveOverCutFile(int pane, std::u16string &name, std::int32_t &index) {
    // A loop, because the name chosen after Yes may be the cut file again, and then the question
    // has to be repeated. A different file ends it.
    while (pane != PANE_TARGET && m_nCutChars > 0 && !m_strCutPath.empty() &&
           SameFile(name, m_strCutPath)) {
        const std::u16string text =
            u"\"" + FileNamePart(m_strCutPath) + u"\" was cut when it was opened: the pane holds " +
            u"only its beginning. Saving over it would lose the last " + Decimal(m_nCutChars) +
            u" characters of the file." +
            u"\n\nSave the text under another name instead?\n\nYes: choose another name.\nNo: " +
            u"save over the file; those characters are lost.\nCancel: save nothing.";
        const std::u16string caption(translator::kMessageCaption);
        // The first button, Yes, is the default, so simply pressing Enter leads to another name
        // and not to the overwrite.
        const int answer = platform::MessageBox(
            nullptr, text.c_str(), caption.c_str(),
            platform::MB_YESNOCANCEL | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON1);
        if (answer == platform::IDNO)
            return true;
        // Cancel and a cancelled file dialog both end the save.
        if (answer != platform::IDYES || !AskSavePath(pane, name, index))
            return false;
    }
    return true;
}

void CTralvexDoc::OnSaveSource() {
    // The menu commands pass true and so bring up the file dialog even when the pane has a path;
    // PromptSavePane passes false to reuse it.
    SavePane(PANE_SOURCE, true);
}

void CTralvexDoc::OnSaveTarget() {
    SavePane(PANE_TARGET, true);
}

} // namespace ptralvex
