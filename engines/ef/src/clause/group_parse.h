// The noun-group parse of the clause groups: a recursive walk over the word-class letters of
// the items from a cursor, which finds where a noun group ends, its head and the last item
// before its head noun run, then composes the group's code template: the readings of its
// words normalised, the gender letter and the no-determiner mark, numeral and quantifier
// heads turned into noun codes, "de", "le" and "un" put in where the English group needs
// them, and the article kind letter chosen. The parse never takes an item past the clause's
// end item E; a test on an item outside 1..itemCount is false.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The parse's working values: the cursor L (the next item not yet taken), the value V (the
// last item before the head noun run), the head H, the template T and the end item E.
struct GroupParse {
    int L = 0;
    int V = 0;
    int H = 0;
    char *T = nullptr;
    int E = 0;
};

// One group from the cursor, composed into the template (which holds the default code on
// entry). 1.
int ParseGroup(TranslationContext &context, std::int16_t &cursor, std::int16_t &value,
               std::int16_t &head, char *groupTemplate, int end);
int ParseGroupSpan(TranslationContext &context, GroupParse &p, int compose);

// The steps: 1 when the step took the item at L (and what followed it), else 0 and nothing
// changed.
int ParseDeterminer(TranslationContext &context, GroupParse &p);
int ParseNumeral(TranslationContext &context, GroupParse &p);
int ParseAdjective(TranslationContext &context, GroupParse &p);
int ParseClassS(TranslationContext &context, GroupParse &p);
int ParseAdverb(TranslationContext &context, GroupParse &p);
int ParseConjunction(TranslationContext &context, GroupParse &p);
int ParseNounModifier(TranslationContext &context, GroupParse &p);
int ParseGroupBody(TranslationContext &context, GroupParse &p);
int ParseNounRun(TranslationContext &context, GroupParse &p);
// A noun that a run of nouns does not go past.
int IsBreakNoun(TranslationContext &context, int i);

// Normalises the items of the group S..H and fills the template from the head's code.
void ComposeGroupCode(TranslationContext &context, int start, int value, int head, char *T);
// Inserts the article texts the group needs and sets the template's article kind (code[9]).
void ChooseGroupArticle(TranslationContext &context, int start, int value, int head, char *T);
// 'N', 'X' and 'U' are written to code[9]; any other kind gives way to a 'N', 'U' or 'X' that
// code[9] or code[5] already holds.
void SetArticleKind(char *code, char kind);
// The simpler merge: 'N' and 'X' written, else 'X' when code[5] is 'X', else the kind.
void SetArticleKindSimple(char *code, char kind);
void ApplyArticleToNounModifier(TranslationContext &context, int i, char &kind);
void SetHeadArticleKind(TranslationContext &context, int head, char *T, char kind);
void SetGroupAgreementCodes(TranslationContext &context, int head, char *T);
// A head counted by a numeral: "personne", or "an" for "année".
void RenderCountedYearOrPerson(TranslationContext &context, int head, int value);
void MakeEmptyArticleBefore(TranslationContext &context, int i);
// The character begins the item's text or one of its groups, possibly after other markers.
int ItemTextHasMarkerAtWord(const TranslationContext &context, int i, char c);
// The first character of the set for which ItemTextHasMarkerAtWord holds, else 0.
char ItemTextHasAnyMarkerAtWord(const TranslationContext &context, int i, const char *set);
inline void NoopGroupHook(TranslationContext &, int) {}

} // namespace efxlat
