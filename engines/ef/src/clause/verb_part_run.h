// The state of one run of the verb-part rules, which the noun-group rules of the walk and the
// complement and group rules share.
#pragma once

#include "clause/clause_access.h"
#include "frame/ef_context.h"

#include <cstdint>
#include <string>

namespace efxlat {

struct VerbPartRun {
    TranslationContext &context;
    TransferState &t;
    char *PC;
    std::int16_t V;
    int last;
    int clauseEnd;
    std::int16_t Z = 0;
    std::string prepText;

    int H(int g) const { return clause_access::HeadOf(context, g); }
    char C(int g) const { return clause_access::GCls(context, g); }
};

// The nearest verb, infinitive or participle before item h, the search going on from the
// sentence's last item when it passes item 1 and visiting every item once: 0 when none.
int VerbBefore(const TranslationContext &context, int h);

// Whether the noun or pronoun group Z is the verb's direct or second complement, and the
// preposition the verb's code asks for it (into prepText).
void ChooseComplement(VerbPartRun &r);

// The groups that are not nouns or pronouns: prepositions, infinitives with «pour», «à»,
// «de», «que» or «à ce que», adjectives and participles, finite verbs, adverbs and
// conjunctions.
void OtherGroup(VerbPartRun &r);

} // namespace efxlat
