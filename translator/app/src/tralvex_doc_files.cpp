// The document's file commands: Open (also a recent file or a file named on the command
// line), Save Source, Save Target and the save prompts' Yes.
#include "ptralvex/document_files.h"
#include "ptralvex/globals.h"
#include "ptralvex/tralvex_doc.h"
#include "ptralvex/tralvex_view.h"

#include "platform/code_page.h"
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
#include <optional>
#include <vector>

namespace ptralvex {

using namespace platform::ui;

namespace {

constexpr std::array<std::u16string_view, 5> kOpenedExtensions = {u".psw", u".pwi", u".pwd",
                                                                  u".txt", u".rtf"};
// The save dialog's filters give these extensions, in filter order.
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

template <std::size_t N>
bool IsOneOf(std::u16string_view extension, const std::array<std::u16string_view, N> &list) {
    for (const std::u16string_view entry : list) {
        if (extension == entry)
            return true;
    }
    return false;
}

void ShowError(std::u16string_view text) {
    const std::u16string message(text);
    const std::u16string caption(translator::kMessageCaption);
    platform::MessageBox(nullptr, message.c_str(), caption.c_str(), platform::MB_OK);
}

// The text of a file's bytes by its extension; empty for an extension that is not read.
std::u16string TextOfFile(std::u16string_view extension, const std::vector<unsigned char> &bytes,
                          std::size_t length) {
    std::u16string text;
    if (extension == u".pwd" || extension == u".psw" || extension == u".pwi") {
        Convert(bytes.data(), text, kFormatVidiziWord, kFormatText, length);
    } else if (extension == u".rtf") {
        Convert(bytes.data(), text, kFormatRtf, kFormatText, length);
    } else if (extension == u".txt") {
        const std::string_view view(reinterpret_cast<const char *>(bytes.data()), length);
        text = platform::MultiByteToWideChar(platform::GetACP(), view.substr(0, view.find('\0')));
    }
    return text;
}

} // namespace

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
    if (index >= 1 && index <= static_cast<std::int32_t>(kSavedExtensions.size()))
        name = WithExtension(name, kSavedExtensions[static_cast<std::size_t>(index - 1)]);
    translator::WriteProfileInt(source ? translator::kSourceFormat : translator::kTargetFormat,
                                static_cast<std::uint32_t>(index));
    translator::WriteProfileString(source ? translator::kSourceFolder : translator::kTargetFolder,
                                   FolderOfPath(name));
    return true;
}

void CTralvexDoc::OnFileOpen() {
    if (!PromptSavePane(PANE_SOURCE) || !PromptSavePane(PANE_TARGET))
        return;
    std::u16string name = m_strSourcePath;
    std::int32_t index = m_nSourceFormat;
    if (!AskOpenPath(name, index))
        return;
    m_nSourceFormat = index;
    const std::u16string_view extension = ExtensionOf(name);
    if (extension.empty()) {
        ShowError(kNotSupportedText);
        return;
    }
    if (IsOneOf(extension, kOpenedExtensions))
        OnOpenDocument(name);
}

bool CTralvexDoc::OnOpenDocument(const std::u16string &path) {
    return LoadDocument(path);
}

bool CTralvexDoc::LoadDocument(const std::u16string &name) {
    std::u16string text;
    {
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
            if (length > kMaxDocumentBytes)
                throw std::bad_alloc();
            bytes.assign(static_cast<std::size_t>(length) + 1, 0);
        } catch (const std::bad_alloc &) {
            file.Close();
            ShowError(kTooLargeText);
            return false;
        }
        const std::size_t wanted = static_cast<std::size_t>(length);
        std::size_t read = 0;
        while (read < wanted) {
            const std::size_t got = file.Read(bytes.data() + read, wanted - read);
            if (got == 0)
                break;
            read += got;
        }
        if (read != wanted) {
            file.Abort();
            ShowError(kLoadErrorText);
            return false;
        }
        text = TextOfFile(ExtensionOf(name), bytes, wanted);
        if (text.size() > kMaxLoadedChars) {
            AfxMessageBox(LoadResourceString(kStrFileTruncated), platform::MB_OK);
            text.resize(kMaxLoadedChars);
        }
        if (text.empty()) {
            file.Close();
            ShowError(kLoadErrorText);
            return false;
        }
        file.Close();
    }
    if (m_pSourceEdit != nullptr)
        m_pSourceEdit->SetWindowText(text);
    SetModified(PANE_SOURCE, 0);
    if (m_pTargetEdit != nullptr)
        m_pTargetEdit->SetWindowText(u"");
    SetModified(PANE_TARGET, 0);
    m_strTargetPath.clear();
    m_strSourcePath = name;
    if (CWinApp *app = AfxGetApp())
        app->AddToRecentFileList(m_strSourcePath);
    return true;
}

bool CTralvexDoc::SavePane(int pane, bool ask) {
    const bool source = pane != PANE_TARGET;
    std::u16string name = source ? m_strSourcePath : m_strTargetPath;
    std::int32_t index = source ? m_nSourceFormat : m_nTargetFormat;
    if (ask || name.empty() || !IsOneOf(ExtensionOf(name), kSavedExtensions)) {
        if (!AskSavePath(pane, name, index))
            return false;
    }
    (source ? m_strSourcePath : m_strTargetPath) = name;
    (source ? m_nSourceFormat : m_nTargetFormat) = index;

    CTralvexView *edit = source ? m_pSourceEdit : m_pTargetEdit;
    const std::u16string text = edit != nullptr ? edit->GetWindowText() : std::u16string();
    bool saved = false;
    {
        CWaitCursor wait;
        TextFile file;
        if (file.Open(name, TextFile::Mode::Save)) {
            const std::u16string_view extension = ExtensionOf(name);
            if (extension == u".rtf") {
                std::u16string rtf;
                ConvertString(text, rtf, kFormatUnicode, kFormatRtf);
                file.WriteText(rtf);
            } else if (extension == u".htm") {
                const std::uint32_t dirId =
                    CurrentDirection != nullptr ? CurrentDirection->dirId : 0;
                const std::uint16_t language =
                    source ? translator::SourceLanguage(dirId) : translator::TargetLanguage(dirId);
                file.WriteText(HtmlDocument(text, language == translator::kLanguageRussian));
            } else {
                file.WriteText(text);
            }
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
    SetModified(pane, 0);
    return true;
}

void CTralvexDoc::OnSaveSource() {
    SavePane(PANE_SOURCE, true);
}

void CTralvexDoc::OnSaveTarget() {
    SavePane(PANE_TARGET, true);
}

} // namespace ptralvex
