// The early tests of the pre-syntactic walk, offered each item in turn before the group
// automata run: a capitalised word or a quoted name after a verb of naming is kept as the
// name, and a number or short code after a noun is attached to that noun. Each works on the
// item at itemCount and answers 1 when it claimed it, else 0.
#pragma once

namespace fexlat {

struct TranslationContext;

int KeepNameAfterNamingVerb(TranslationContext &context);
int AttachNumberToNoun(TranslationContext &context);
// The list's last entry: declines every item.
int ReturnZeroTest();
// A capitalised word after a noun kept as a literal name (not on the list).
int KeepNameAfterBareNoun(TranslationContext &context);

} // namespace fexlat
