/*
 * Turns translation texts with their marker characters into a VariantTable and writes such a table
 * back as the renderings of a Term. Both sources, a sentence item and a Term in the word list, end
 * in the LoadVariantTable that takes a code string, so the flags Parse needs are set by one set of
 * rules. A Term takes a detour through a lookup record, which joins its renderings into one text.
 * ToTermVariants goes the other way and replaces what the Term held.
 */
#include "frame/variant_table.h"

#include "frame/terms.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace efxlat {

namespace {

using feframework::VariantTable;

// Unsigned because several values lie above 0x7F; there is no closing zero byte, so sizeof gives
// the exact count.
constexpr unsigned char kVariantQuotes[] = {'\'', '"',  '*',  '(',  '[',  '{', '<',
                                            0xB4, 0xC3, 0xB2, 0xC1, 0xDB, 0xBB};

} // namespace

const feframework::VariantCharSets kEnglishFrenchCharSets = {
    kVariantQuotes, sizeof kVariantQuotes, reinterpret_cast<const unsigned char *>(kMarkers.data()),
    kMarkers.size(), true};

// The table keeps a pointer to the character sets, which live as long as the program, so the
// returned copy stays valid.
VariantTable NewVariantTable() {
    VariantTable table;
    table.charSets = &kEnglishFrenchCharSets;
    return table;
}

int LoadVariantTable(VariantTable &table, const char *codeString, const char *text,
                     const std::int16_t *paradigms, const std::int16_t *formCodes) {
    // Read as unsigned, since a plain char holding 0xE9 may be negative and would never equal 0xE9
    // below.
    const auto at = [&](int p) { return static_cast<unsigned char>(codeString[p]); };
    table.charSets = &kEnglishFrenchCharSets;
    table.literalFlag = 0;
    table.emptyFlag = 0;
    table.quoteByte = at(kCodeQuoted);
    const unsigned char kind = at(27);
    // The tests look for the digit character '0', not a zero byte, so a zeroed code does not make
    // the text literal.
    if (kind == 'N' || kind == '0' || (at(0) == '0' && at(1) == '0') ||
        (kind == 0xE9 && (at(0) == '.' || at(0) == 0xE9)) || (text != nullptr && text[0] == '$'))
        table.literalFlag = 1;
    table.backslashFlag = kind == '\\' ? 1 : 0;
    return table.Parse(text, paradigms, formCodes);
}

int LoadVariantTable(VariantTable &table, const SentenceItem &item) {
    // The item's text is kept NUL-terminated by its filling; a copy makes sure of it.
    char text[sizeof item.text + 1] = {};
    std::memcpy(text, item.text, sizeof item.text);
    // The qualified name keeps argument-dependent lookup from bringing in functions of
    // feframework.
    return efxlat::LoadVariantTable(table, item.code, text, item.paradigms, item.formCodes);
}

// The cast is unchecked: the list must hold this engine's Terms. Renderings beyond the limits of
// JoinVariantTexts do not reach the table.
int LoadFromTerm(VariantTable &table, const feframework::LexColl &list, std::int16_t i) {
    const auto *term = static_cast<const Term *>(list.TermAt(i));
    if (term == nullptr)
        return 0;
    feframework::LookupRecord record{};
    TermToLookupRecord(*term, record);
    return efxlat::LoadVariantTable(table, record.Codes, record.Translation, record.Paradigms,
                                    record.FormCodes);
}

namespace {

// Appends a part of the text to the variant; false when memory ran out.
bool AppendPart(feframework::TranslationVariant &variant, const std::string &text,
                std::int16_t paradigm, std::int16_t formCode) {
    feframework::VariantPart *part = feframework::NewVariantPart(text.c_str(), paradigm, formCode);
    if (part == nullptr)
        return false;
    // A part the variant did not take is still owned here and must be freed; after a successful
    // Add it is left alone.
    if (variant.Add(part) < 0) {
        variant.DeleteElement(part);
        return false;
    }
    return true;
}

} // namespace

int ToTermVariants(const VariantTable &table, feframework::LexColl &list, std::int16_t i) {
    auto *term = static_cast<Term *>(list.TermAt(i));
    if (term == nullptr)
        return 0;
    // The old renderings go first, so a later 0 for lack of memory leaves the Term with only those
    // rebuilt so far.
    term->DeleteAll();
    term->dictIndex = kReplacedTag;
    const int count = table.PartCount();
    feframework::TranslationVariant *current = nullptr;
    const auto begin = [&]() {
        auto *variant = new (std::nothrow) feframework::TranslationVariant;
        if (variant == nullptr || term->Add(variant) < 0) {
            delete variant;
            return static_cast<feframework::TranslationVariant *>(nullptr);
        }
        return variant;
    };
    if (count == 0) {
        current = begin();
        return current != nullptr &&
               AppendPart(*current, table.emptyFlag ? "@" : "", feframework::kLiteralParadigm, 0);
    }
    bool groupStart = true;
    // With groupEnd 0, 1, 1 on three parts, the first two form one rendering and the third a
    // second. A rendering is begun only when a part follows, so the last groupEnd opens no empty
    // one.
    for (int k = 0; k < count; ++k) {
        const feframework::VariantTablePart &part = table.parts[k];
        std::string text = part.text;
        if (groupStart) {
            current = begin();
            if (current == nullptr)
                return 0;
            text = std::string(table.GroupMarkers(k, true)) + text;
        }
        if (!AppendPart(*current, text, part.paradigm, part.formCode))
            return 0;
        groupStart = part.groupEnd != 0;
    }
    return 1;
}

} // namespace efxlat
