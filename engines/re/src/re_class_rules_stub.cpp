// Stand-ins for the shared homonym-class rules until they have their own
// file: every word keeps its readings.
#include "re_class_rules.h"

namespace rexlat {

int GendersAgree(char x, char y) {
    return x == y ? 1 : 0;
}
int IsMarkedAdverb(const TranslationContext &, int) {
    return 0;
}
int IsAdverbOfKindE(const TranslationContext &, int) {
    return 0;
}
int IsNounOrGroupMember(const TranslationContext &, int) {
    return 0;
}
void ConvertToPlainAdverb(TranslationContext &, int) {}
int FindGovernedNoun(TranslationContext &, int) {
    return 0;
}
void ResolveClassBracket(TranslationContext &, int, int, int) {}
void ResolveClassK(TranslationContext &, int) {}
void ResolveClassY(TranslationContext &, int, int, int) {}
void ResolveClassE6(TranslationContext &) {}
void ResolveClassE8(TranslationContext &, int) {}
void ResolveClassL(TranslationContext &) {}
void ResolveClassE9(TranslationContext &) {}

} // namespace rexlat
