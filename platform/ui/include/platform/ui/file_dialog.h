// The open and save file dialogs. Names are device paths ("\My Documents\a.txt")
// when the chosen file lies inside the device root; the dialog shows the
// device root's folders. Tests answer the dialog through a chooser.
#pragma once

#include "platform/export.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

inline constexpr unsigned kOfnOverwritePrompt = 0x0002;
inline constexpr unsigned kOfnHideReadOnly = 0x0004;
inline constexpr unsigned kOfnPathMustExist = 0x0800;
inline constexpr unsigned kOfnFileMustExist = 0x1000;

// The longest name the dialog gives back, in characters.
inline constexpr std::size_t kMaxFileDialogPath = 260;

struct FileFilter {
    std::u16string name;    // "Plane Text (*.txt)"
    std::u16string pattern; // "  *.txt"; several patterns separated by ';'
};

// What a dialog shows, as the chooser sees it.
struct FileDialogRequest {
    bool open = true;
    std::u16string title;
    std::u16string initialFolder; // device path or host path
    std::u16string fileName;
    std::u16string defaultExtension;
    std::vector<FileFilter> filters;
    int filterIndex = 1; // 1-based
    unsigned flags = 0;
};

struct FileDialogAnswer {
    std::u16string path; // device path inside the root, else host path
    int filterIndex = 1;
};

class TV_EXPORT CFileDialog {
public:
    CFileDialog(bool open, std::u16string defaultExtension, std::u16string fileName, unsigned flags,
                std::vector<FileFilter> filters);

    // kIdDialogOk (1) or kIdDialogCancel (2).
    int DoModal();
    std::u16string GetPathName() const { return path_; }
    // The file name part of the chosen path.
    std::u16string GetFileName() const;

    std::u16string m_title;
    std::u16string m_initialFolder;
    int m_nFilterIndex = 1;

    using Chooser = std::function<std::optional<FileDialogAnswer>(const FileDialogRequest &)>;
    // Replaces the real dialog for the whole process (null restores it).
    static void SetChooser(Chooser chooser);

private:
    FileDialogRequest request_;
    std::u16string path_;
};

} // namespace platform::ui
