// The late reading adjustments that run once per chunk after noun-group formation: local
// corrections of classes, marked variants and code positions, and the transfer of an
// auxiliary's marks onto the verb or participle that follows it.
#pragma once

namespace fexlat {

struct TranslationContext;

void AdjustLateReadings(TranslationContext &context);

} // namespace fexlat
