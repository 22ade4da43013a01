/*
 * Answers questions about installed fonts from Qt's font database, converting names between the
 * platform's strings and Qt's.
 */
#include "platform/ui/fonts.h"

#include "platform/ui/types.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <algorithm>

namespace platform::ui {

std::vector<std::u16string> EnumFontFamilies() {
    std::vector<std::u16string> names;
    for (const QString &family : QFontDatabase::families()) {
        names.push_back(FromQString(family));
    }
    return names;
}

// Names match without regard to case. A known family counts as at least one font even if Qt lists
// no styles for it, so 0 means an empty or unknown name.
int EnumFontsOfFamily(const std::u16string &faceName) {
    if (faceName.empty()) {
        return 0;
    }
    const QString family = ToQString(faceName);
    for (const QString &known : QFontDatabase::families()) {
        if (known.compare(family, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(std::max<qsizetype>(1, QFontDatabase::styles(known).size()));
        }
    }
    return 0;
}

// QFontInfo reports the font Qt would really use, so a missing face gives the name of its
// substitute.
std::u16string ResolvedFontFamily(const std::u16string &faceName) {
    return FromQString(QFontInfo(QFont(ToQString(faceName))).family());
}

} // namespace platform::ui
