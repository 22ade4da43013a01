/*
 * Shows a modal file dialog and keeps the chosen path and filter. DoModal collects the settings in
 * a request, then gets an answer either from an installed chooser or from a Qt dialog, and checks
 * both kinds of answer in the same way. Callers work with device paths, so folders are mapped to
 * the host before the Qt dialog opens and its result is mapped back. After a cancel the earlier
 * path and filter index stay as they were.
 */
#include "platform/ui/file_dialog.h"

#include "platform/device_root.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/types.h"
#include "platform/ui/wnd.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform::ui {

namespace {

// One chooser serves all dialogs of the process; setting an empty one brings the Qt dialog back.
CFileDialog::Chooser &CurrentChooser() {
    static CFileDialog::Chooser chooser;
    return chooser;
}

// An empty folder, or one that cannot be mapped, falls back to the device root, so the dialog
// still has a place to start.
QString HostFolder(const std::u16string &folder) {
    if (folder.empty()) {
        return QString::fromStdString(platform::DeviceRoot().string());
    }
    const platform::MappedPath mapped = platform::ResolvePath(folder);
    return mapped.ok() ? QString::fromStdString(mapped.hostPath.string())
                       : QString::fromStdString(platform::DeviceRoot().string());
}

// A host path inside the device root as a device path; others unchanged.
std::u16string DevicePathOf(const QString &hostPath) {
    const QString root = QDir::cleanPath(QString::fromStdString(platform::DeviceRoot().string()));
    const QString path = QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
    // The added slash keeps siblings of the root out: with root "/r", "/r/My/a.txt" becomes
    // "\My\a.txt", but "/r2/a.txt" is left as it is.
    if (path.startsWith(root + u'/')) {
        QString inside = path.mid(root.size());
        inside.replace(u'/', u'\\');
        return FromQString(inside);
    }
    return FromQString(path);
}

// Qt wants the patterns in brackets with spaces between them, so the name "Text" with
// "*.txt;*.log" becomes "Text (*.txt *.log)".
QString QtFilter(const FileFilter &filter) {
    QString patterns = ToQString(filter.pattern).trimmed();
    patterns.replace(u';', u' ');
    return ToQString(filter.name) + QStringLiteral(" (") + patterns + u')';
}

} // namespace

CFileDialog::CFileDialog(bool open, std::u16string defaultExtension, std::u16string fileName,
                         unsigned flags, std::vector<FileFilter> filters) {
    request_.open = open;
    request_.defaultExtension = std::move(defaultExtension);
    request_.fileName = std::move(fileName);
    request_.flags = flags;
    request_.filters = std::move(filters);
}

void CFileDialog::SetChooser(Chooser chooser) {
    CurrentChooser() = std::move(chooser);
}

// Both kinds of slash count, because a path from outside the device root keeps its host slashes.
std::u16string CFileDialog::GetFileName() const {
    const std::size_t slash = path_.find_last_of(u"\\/");
    return slash == std::u16string::npos ? path_ : path_.substr(slash + 1);
}

int CFileDialog::DoModal() {
    request_.title = m_title;
    request_.initialFolder = m_initialFolder;
    const int filterCount = static_cast<int>(request_.filters.size());
    // Filter indexes count from 1, and anything out of range becomes 1. That holds with no filters
    // too, so the list must be checked for being empty before it is indexed.
    request_.filterIndex =
        m_nFilterIndex >= 1 && m_nFilterIndex <= filterCount ? m_nFilterIndex : 1;

    std::optional<FileDialogAnswer> answer;
    if (CurrentChooser()) {
        answer = CurrentChooser()(request_);
    } else {
        CWnd *owner = AfxGetMainWnd();
        QFileDialog dialog(owner != nullptr ? owner->GetWidget() : nullptr, ToQString(m_title),
                           HostFolder(m_initialFolder));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(request_.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode((request_.flags & kOfnFileMustExist) != 0 ? QFileDialog::ExistingFile
                                                                     : QFileDialog::AnyFile);
        if ((request_.flags & kOfnOverwritePrompt) == 0) {
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        }
        QStringList filters;
        for (const FileFilter &filter : request_.filters) {
            filters.push_back(QtFilter(filter));
        }
        dialog.setNameFilters(filters);
        if (!filters.isEmpty()) {
            dialog.selectNameFilter(filters[request_.filterIndex - 1]);
        }
        if (!request_.defaultExtension.empty()) {
            dialog.setDefaultSuffix(ToQString(request_.defaultExtension));
        }
        if (!request_.fileName.empty()) {
            // Only the name part is preselected; a folder in the given name does not change the
            // starting folder.
            const std::size_t slash = request_.fileName.find_last_of(u"\\/");
            dialog.selectFile(ToQString(slash == std::u16string::npos
                                            ? request_.fileName
                                            : request_.fileName.substr(slash + 1)));
        }
        bool accepted = false;
        {
            // The scope covers exec alone and ends before the answer is read.
            const ModalLoopScope modal;
            accepted = dialog.exec() == QDialog::Accepted;
        }
        if (accepted && !dialog.selectedFiles().isEmpty()) {
            FileDialogAnswer chosen;
            chosen.path = DevicePathOf(dialog.selectedFiles().front());
            // If the selected filter is not in the list, indexOf gives -1 and this becomes 0,
            // which the range check at the end turns into 1.
            chosen.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
            answer = chosen;
        }
    }
    // A path that is empty or has kMaxFileDialogPath or more characters counts as a cancel, also
    // when it comes from a chooser.
    if (!answer || answer->path.empty() || answer->path.size() >= kMaxFileDialogPath) {
        return static_cast<int>(kIdDialogCancel);
    }
    path_ = answer->path;
    m_nFilterIndex =
        answer->filterIndex >= 1 && answer->filterIndex <= filterCount ? answer->filterIndex : 1;
    return static_cast<int>(kIdDialogOk);
}

} // namespace platform::ui
