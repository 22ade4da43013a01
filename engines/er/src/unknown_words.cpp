// The node of a word that neither the dictionary, the host, the morphology
// nor a compound rule resolved: its spelling as fixed text, marked unresolved.
#include "code_positions.h"
#include "dict_lookup.h"
#include "recognizers.h"
#include "word_nodes.h"

namespace erxlat {

void MakeUnknownWordNode(TranslationContext &context) {
    MakeDefaultEntry(context, context.lexical.tokenText.data());
    context.lexical.currentEntry.code[kCodeSecondClass] = 'N';
    AddWordNode(context, context.lexical.currentEntry, context.itemCount);
}

} // namespace erxlat
