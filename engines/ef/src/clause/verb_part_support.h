// Operations of the verb-part rules: the negation mark a verb takes after its complements,
// the form codes of participles, adjectives and infinitive groups, the article before a
// possessed noun, and «à», «de» and «pour» before an infinitive and its complement.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The negation waiting for verb group V goes on its head («pas de» for "not ... any"); the
// verb code's complement letter PC[15] is then spent on the complements found.
void MarkNegatedObjectVerb(TranslationContext &context, int V, char *PC);

// The alternatives of item a chosen by the subject and the next word; its adjective and
// participle parts take the number and gender; a possessed noun takes «le», «la» or «les».
void AgreeParticipleAndArticle(TranslationContext &context, int a, char number, char gender);

// The verb parts of the infinitive group g take the infinitive-group form (34 after a
// negation or a que-link, else 6), with the auxiliary of a perfect infinitive.
void AgreeInfinitiveComplement(TranslationContext &context, const char *PC, int g);

// The preposition the letter asks for before the infinitive group g ('p' «pour»; 'x', 'f', 'h'
// «à»; 'y', 'g', 'j' «de») and, for 'f', 'g', 'h' and 'j', before the complement group c (0
// none). 1 when the letter chose one.
int PrefixInfinitivePreposition(TranslationContext &context, char letter, int g, int c);

} // namespace efxlat
