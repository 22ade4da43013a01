// Shorthands for writing the rows of the x/y/z rule tables: a condition and
// an outcome over the XyzView v.
#pragma once

#include "wordclass/xyz_rules.h"

// Variadic, so a condition may contain commas that the preprocessor would otherwise split on. The
// lambda captures nothing and can serve as a plain function pointer; its view is const, so a
// condition cannot modify it.
#define XYZ_IF(...) []([[maybe_unused]] const ::erxlat::XyzView &v) -> bool { return __VA_ARGS__; }
// Takes the view by mutable reference, so an outcome may change it before returning.
#define XYZ_DO(...) [](XyzView &v) -> Outcome { return __VA_ARGS__; }

namespace erxlat::xyz {

// The lower-case names are function pointers for rows with a fixed outcome and no XYZ_DO.
inline constexpr auto finite = &Always<Outcome::Finite>;
inline constexpr auto zFinite = &Always<Outcome::ZFinite>;
inline constexpr auto nonVerb = &Always<Outcome::NonVerb>;
inline constexpr auto coordinated = &Always<Outcome::Coordinated>;
inline constexpr auto defer = &Always<Outcome::Defer>;
inline constexpr auto attributeE = &Always<Outcome::AttributeE>;
inline constexpr auto attributeA = &Always<Outcome::AttributeA>;
inline constexpr auto participle = &Always<Outcome::Participle>;
inline constexpr auto mainVerb = &Always<Outcome::MainVerb>;
inline constexpr auto toChain = &Always<Outcome::Chain>;

// The capitalised names are plain values to return inside XYZ_DO. MainVerb has none, so it must be
// written there as Outcome::MainVerb.
inline constexpr Outcome Finite = Outcome::Finite;
inline constexpr Outcome ZFinite = Outcome::ZFinite;
inline constexpr Outcome NonVerb = Outcome::NonVerb;
inline constexpr Outcome Coordinated = Outcome::Coordinated;
inline constexpr Outcome Defer = Outcome::Defer;
inline constexpr Outcome AttributeE = Outcome::AttributeE;
inline constexpr Outcome AttributeA = Outcome::AttributeA;
inline constexpr Outcome Participle = Outcome::Participle;
inline constexpr Outcome Chain = Outcome::Chain;

} // namespace erxlat::xyz
