// The translator's document files: the 8-bit text file, the path and extension rules of the
// file dialogs, the HTML writer and the conversions through the rich-ink control.
#pragma once

#include "platform/file.h"
#include "platform/ui/wnd.h"
#include "platform/win_types.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ptralvex {

// String table entries of the file commands.
inline constexpr unsigned kStrSaveSourceTitle = 1030;
inline constexpr unsigned kStrSaveTargetTitle = 1031;
inline constexpr unsigned kStrOpenTitle = 1036;
inline constexpr unsigned kStrHtmlHeaderWestern = 1040;
inline constexpr unsigned kStrHtmlFooter = 1041;
inline constexpr unsigned kStrFileTruncated = 1048;
inline constexpr unsigned kStrHtmlHeaderCyrillic = 1049;

inline constexpr std::u16string_view kLoadErrorText =
    u"Error: Can't load file or file is zero lenght";
inline constexpr std::u16string_view kTooLargeText = u"Error: File is too large!";
inline constexpr std::u16string_view kNotSupportedText = u"Not supported file format.";
inline constexpr std::u16string_view kNothingToConvertText = u"Nothing in the input string";
inline constexpr std::u16string_view kSaveErrorText = u"Error: Can't save file";
inline constexpr std::u16string_view kZeroCharactersText =
    u"The file holds zero characters, which are not text; each was read as a blank.";

// The most characters a loaded text keeps, and the largest file a load reads.
inline constexpr std::size_t kMaxLoadedChars = 65516;
inline constexpr std::int64_t kMaxDocumentBytes = std::int64_t{16} << 20;

// Stream formats of the rich-ink control, as the conversions name them.
inline constexpr unsigned kFormatText = 1;
inline constexpr unsigned kFormatRtf = 2;
inline constexpr unsigned kFormatUnicode = 17;
inline constexpr unsigned kFormatVidiziWord = 0x10802;

// An 8-bit text file. Opened for loading it reads an existing file; opened for saving it
// collects what is written and Close puts it in place of the old file in one step (a
// temporary file renamed over it), so a failed save leaves the old file as it was.
class TextFile {
public:
    enum class Mode { Load, Save };

    bool Open(const std::u16string &path, Mode mode);
    std::int64_t GetLength() const;
    // Reads up to count bytes; the number read.
    std::size_t Read(void *buffer, std::size_t count);
    void Write(std::string_view bytes);
    // Writes the text in the code page, or as UTF-8 behind a byte-order mark when the code
    // page cannot hold it (EncodeDocumentText).
    void WriteText(std::u16string_view text, platform::UINT codePage);
    // False when the file could not be read or put in place.
    bool Close();
    // Drops what was written; the old file stays.
    void Abort();

private:
    Mode mode_ = Mode::Load;
    std::string path_;
    platform::File file_;
    std::string pending_;
    bool open_ = false;
};

// The folder of a full name: the part before its last separator ('\' or '/'); the separator
// itself when it is the first character; fallback when there is none.
std::u16string FolderOfPath(std::u16string_view name, std::u16string_view fallback = {});
// The extension of a full name: from the last '.' of the part after the last separator to
// the end; empty when that part has no '.'.
std::u16string_view ExtensionOf(std::u16string_view name);
// The name with its extension replaced by extension (or extension appended).
std::u16string WithExtension(std::u16string_view name, std::u16string_view extension);

// The kinds of document the program knows, by the extension of a file name (compared
// ignoring case, as the device's file system compares names).
enum class DocumentKind { Unknown, Text, Rtf, VidiziWord, Html };
DocumentKind KindOfDocument(std::u16string_view name);
// Whether Open reads the kind, and whether a save writes it.
bool IsOpenedKind(DocumentKind kind);
bool IsSavedKind(DocumentKind kind);
// The message for a file that Open cannot read: the kinds it reads, and for a web page that
// the program only writes them.
std::u16string NotOpenedMessage(DocumentKind kind);

// The HTML document of a pane's text, as UTF-16. Every line break ("\r\n", a lone '\r' or a
// lone '\n') ends a paragraph; '<', '>' and '&' are escaped. Its header names the character
// set the document is written in: Windows-1251 or Windows-1252 (cyrillic), or UTF-8.
std::u16string HtmlDocument(std::u16string_view text, bool cyrillic, bool utf8 = false);
// The bytes of a pane's text as a web page: in Windows-1251 (cyrillic) or Windows-1252 when
// every character fits that page, else UTF-8; the header says which.
std::string HtmlDocumentBytes(std::u16string_view text, bool cyrillic);

// Conversions through a new rich-ink window; the output keeps its value when the window
// cannot be made or the result cannot be stored.
// length counts bytes, or characters (char16_t) for kFormatUnicode.
void Convert(const void *input, std::u16string &output, unsigned inFormat, unsigned outFormat,
             std::size_t length);
void ConvertString(std::u16string_view input, std::u16string &output, unsigned inFormat,
                   unsigned outFormat);

// The stream passes of a conversion, on a rich-ink window.
void StreamIn(platform::ui::CWnd &window, const void *input, unsigned format, std::size_t length);
void StreamOut(platform::ui::CWnd &window, std::u16string &output, unsigned format);

// Puts the texts of the file commands into the string table.
void InstallDocumentStrings();

} // namespace ptralvex
