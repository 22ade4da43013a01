// The node of a word that neither the dictionary, the host, the morphology
// nor a compound rule resolved: its spelling as fixed text, marked unresolved.
// A word with a possessive ending is still taken for a noun.
#include "code_positions.h"
#include "dict_lookup.h"
#include "recognizers.h"
#include "word_nodes.h"

namespace erxlat {

void MakeUnknownWordNode(TranslationContext &context) {
    MakeDefaultEntry(context, context.lexical.tokenText.data());
    char *code = context.lexical.currentEntry.code;
    if (context.lexical.suffixMark == 'R' || context.lexical.suffixMark == 'P') {
        code[kCodeClass] = 'n';
        code[kCodeNumber] = 'e';
        code[kCodePossessive] = 's';
    }
    if (code[kCodeSecondClass] == '0')
        code[kCodeSecondClass] = 'N';
    AddWordNode(context, context.lexical.currentEntry, context.itemCount);
}

} // namespace erxlat
