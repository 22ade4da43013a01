// The passes over the whole chunk that run before the single-item name rules: the words and
// word sequences of the names list, company names before their suffix ("Acme Holdings
// Ltd"), the renderings of listed words and of unknown words beginning with h, and the
// joining of listed multi-word names; with the name flags, the names-list paradigm and the
// name-rendering and transliteration hooks they use.
#pragma once

#include "frame/ef_context.h"

#include "feframework/word_items.h"

#include <cstdint>

namespace efxlat {

// Name flag bits of a Term.
inline constexpr std::int32_t kNameInMultiWordName = 1 << 0;
inline constexpr std::int32_t kNameListTextDiffers = 1 << 1;
inline constexpr std::int32_t kNameListed = 1 << 2;
inline constexpr std::int32_t kNameRendered = 1 << 3;
inline constexpr std::int32_t kNameLastOfMultiWordName = 1 << 5;
inline constexpr std::int32_t kNameListLookupDone = static_cast<std::int32_t>(1u << 31);
// Bits of name value 2: a word of a multi-word listed name that is joined, and a joined
// name that keeps its English words.
inline constexpr std::int32_t kNameValueJoined = 0x20;
inline constexpr std::int32_t kNameValueKeepsWords = 0x40;

// The code of a joined company name (25 positions with blanks).
inline constexpr char kCompanyNameCode[] = "n00ec0\xA3"
                                           "0g";

// The names flags and name values 2 and 3 of item i; 0 outside the list.
std::int32_t GetNameFlags(const TranslationContext &context, int i);
std::int32_t GetNameValue2(const TranslationContext &context, int i);
std::int32_t GetNameValue3(const TranslationContext &context, int i);
// The noun paradigm base + 7 when name value 3 of item i has bit 1, + 6 when it has bit 0,
// else the fixed-text paradigm.
std::int16_t NamesListParadigm(const TranslationContext &context, int i);

// At the chunk's first item: the longest run of at most six items from each item whose base
// forms joined by blanks the names list holds gets the entry's values and the listed flags.
void LookupNameSequence(TranslationContext &context);
// At the chunk's first item: every company suffix joins the capitalised words before it.
void RecognizeCompanyNames(TranslationContext &context, const char *code);
// The company name that ends at the suffix at s becomes one literal item of its words.
void MergeCompanyName(TranslationContext &context, int s, const char *code);
// At the chunk's first item: unknown words beginning with h get the mark that keeps the
// article whole before them; listed words become name candidates or listed names.
void ApplyNamesList(TranslationContext &context);
// At the chunk's first item: every listed multi-word name to be joined becomes one item.
void MergeNameSequences(TranslationContext &context);

// The name's length, out untouched: the option query of this engine never asks for names as
// written. A name of 4096 characters or more is copied into out (at least 4096 bytes) as far
// as it holds, and the answer is 0.
std::int32_t TransliterateProperName(TranslationContext &context, const char *name, char *out);
// Where a listed name's French form would be written into the part; it leaves it unchanged.
void NameRenderingHook(TranslationContext &context, feframework::VariantPart &part);

// A part as a record of text, paradigm and form code, and back (the text cut to 85
// characters).
struct NamedPart {
    char text[feframework::kText86 + 1];
    std::int16_t paradigm;
    std::int16_t formCode;
};
void NamedPartToVariantPart(const NamedPart &record, feframework::VariantPart &part);
void VariantPartToNamedPart(const feframework::VariantPart &part, NamedPart &record);

} // namespace efxlat
