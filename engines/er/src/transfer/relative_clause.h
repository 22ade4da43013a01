// The transfer of one finished segment of a clause: its groups go through
// the verb-form and clause-tail transfers, and the segment gets the Russian
// word that opens it ("чтобы", "котор", "что", "т&, что") in the case and
// agreement its antecedent, preposition or verb asks for.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Transfers the current slot's segment; endItem is the clause's last item,
// clauseStartItem the item that closed the previous clause.
void TransferRelativeClause(TranslationContext &context, int endItem, int clauseStartItem);

// Moves the preposition that ends the segment (or follows its verb) in front
// of the segment's first item, with the preposition text prep (86
// characters of room), and raises the relative word's forms by its case.
void FrontStrandedPreposition(TranslationContext &context, char *prep, int verbGroup, int caseNo,
                              int s, int bf, int af);

// The item becomes a relative pronoun: class 'j', position 1 0xA1.
void MarkRelativePronoun(TranslationContext &context, int item);

// The verb-form and clause-tail transfers of a group range, through the
// context's SegmentTransfers when a host put its own there.
int TransferSegmentVerbForm(TranslationContext &context, int firstGroup, int lastGroup,
                            int endItem);
void TransferSegmentTail(TranslationContext &context, char *code, std::int16_t &group,
                         int lastGroup, int endItem);

} // namespace erxlat
