#include "ptralvex/globals.h"

#include "ptralvex/about_dlg.h"
#include "ptralvex/document_files.h"
#include "ptralvex/options_dlg.h"

#include "platform/ui/resources.h"

#include <array>
#include <string_view>

namespace ptralvex {

// Never destroyed: the directions are released by the application's exit, while the engine
// libraries are still whole. Releasing them again from a static destructor (when the display
// connection breaks and the process ends through exit()) would call engines whose own static
// state is already gone.
translator::DirectionList &Directions() {
    static auto *list = new translator::DirectionList;
    return *list;
}

translator::TranslationDirection *CurrentDirection = nullptr;
std::u16string g_strFontName = u"Tahoma";
int g_nFontSize = 12;
int g_nLogPixelsY = 96;

namespace {

struct ResourceString {
    unsigned id;
    std::u16string_view text;
};

constexpr std::array kResourceStrings{
    ResourceString{kStrSourceModified, u"The source text was modified.\nDo you want to save it?"},
    ResourceString{kStrTargetModified,
                   u"The text of the translation was modified.\nDo you want to save it?"},
    ResourceString{kStrTranslating, u"Translating text. Wait a bit please..."},
    ResourceString{kStrNoClipboardText, u"Clipboard does not contain any text to translate."},
    ResourceString{57600, u"\nNew  (Ctrl+N)"},
    ResourceString{57601, u"\nOpen  (Ctrl+O)"},
    ResourceString{57634, u"\nCopy  (Ctrl+C)"},
    ResourceString{57635, u"\nCut  (Ctrl+X)"},
    ResourceString{57637, u"\nPaste  (Ctrl+V)"},
    ResourceString{57642, u"\nSelect All (Ctrl+A)"},
    ResourceString{57643, u"\nUndo (Ctrl+Z)"},
    ResourceString{57664, u"\nAbout"},
    ResourceString{57665, u"\nClose Ctrl/W"},
    ResourceString{57670, u"\nHelp"},
    ResourceString{kIdTranslate, u"\nTranslate  (Ctrl+T)"},
    ResourceString{kIdOptions, u"\nOptions"},
    ResourceString{kIdSaveSource, u"\nSave Source"},
    ResourceString{kIdSaveTarget, u"\nSave Target"},
    ResourceString{kIdSaveBoth, u"\nSave Both (Ctrl+S)"},
    ResourceString{kIdTranslateClipboard, u"\nTranslate Clipboard (Ctrl+L)"},
    ResourceString{kIdReturnTranslation, u"\nReturn Translation (Ctrl+R)"},
    ResourceString{kIdTranslateOnTheFly, u"\nTranslate on-the-fly"},
};

// Icon 128: a white "T" on a blue field with a dark border.
const char *const kMainIcon[] = {
    "16 16 3 1",        ". c #1F3F8F",      "o c #3F6FCF",      "w c #FFFFFF",
    "................", ".oooooooooooooo.", ".oooooooooooooo.", ".owwwwwwwwwwwwo.",
    ".owwwwwwwwwwwwo.", ".oooooowwoooooo.", ".oooooowwoooooo.", ".oooooowwoooooo.",
    ".oooooowwoooooo.", ".oooooowwoooooo.", ".oooooowwoooooo.", ".oooooowwoooooo.",
    ".oooooowwoooooo.", ".oooooooooooooo.", ".oooooooooooooo.", "................",
};

} // namespace

void InstallResources() {
    for (const ResourceString &entry : kResourceStrings)
        platform::ui::SetResourceString(entry.id, std::u16string(entry.text));
    platform::ui::SetResourceIcon(kResourceMain, kMainIcon);
    InstallDocumentStrings();
    InstallOptionsStrings();
    InstallAboutStrings();
}

} // namespace ptralvex
