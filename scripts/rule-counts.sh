#!/usr/bin/env bash
# Counts which rules of ERXLAT32 the English-Russian golden sentences reach: the actions of
# the verb-group and noun-group networks and the kinds of function words and -ing words
# (class g) that their handlers served. It builds the engine with the rule counter
# (-DTRALVEX_RULE_COUNTER=ON) in a build folder (build/rule-counter, or the first argument),
# runs the golden translation test there and prints, per family, every rule with the number
# of times it ran and the rules that no sentence reached. Given an existing folder (such as
# build/default) it turns the option on there for the run and off again afterwards, which
# recompiles only the files that count.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/rule-counter}
jobs=${RULE_COUNT_JOBS:-3}

counts=$(mktemp)
if [ -f "$build/CMakeCache.txt" ]; then
  # An existing folder goes back to the normal build when the run ends.
  trap 'rm -f "$counts"; cmake -B "$build" -DTRALVEX_RULE_COUNTER=OFF >/dev/null' EXIT
  cmake -B "$build" -DTRALVEX_RULE_COUNTER=ON >/dev/null
else
  trap 'rm -f "$counts"' EXIT
  cmake --preset default -S "$root" -B "$build" -DTRALVEX_RULE_COUNTER=ON >/dev/null
fi
cmake --build "$build" -j"$jobs" --target data_en_ru_tests >/dev/null

# The golden test fails when a translation differs from the checked one; the counts of the
# run are still what the sentences reached.
ERXLAT_RULE_COUNTS=$counts "$build/bin/data_en_ru_tests" --gtest_filter='EnRuTranslation.*' \
  >/dev/null || true

# The rules that change anything, per family: verb actions 2-73 but for those that do
# nothing, noun actions 1-26 but 14 and 24, the function-word kinds and the class-g kinds
# with rules of their own ("other" stands for the general chain alone).
awk -v verb="$(seq 2 73 | grep -vxE '23|44|48|49|58|70' | tr '\n' ' ')" \
    -v noun="$(seq 1 26 | grep -vxE '14|24' | tr '\n' ' ')" \
    -v fword="168 239 114 115 116 113 99 108 112 57 161 50 56 48" \
    -v gword="49 54 115 103 122 100 99 51" '
  function label(family, n) {
    if (family ~ /action/) return n
    return (n >= 33 && n < 127) ? sprintf("%c", n) : sprintf("0x%02X", n)
  }
  { seen[$1 " " $2] += $3 }
  END {
    split("verb-action noun-action function-word class-g", families, " ")
    lists["verb-action"] = verb; lists["noun-action"] = noun
    lists["function-word"] = fword; lists["class-g"] = gword
    for (f = 1; f <= 4; ++f) {
      family = families[f]
      total = split(lists[family], wanted, " ")
      reached = ""; missing = ""; count = 0
      for (i = 1; i <= total; ++i) {
        key = family " " wanted[i]
        if (key in seen) {
          reached = reached " " label(family, wanted[i]) "(" seen[key] ")"; ++count
        } else {
          missing = missing " " label(family, wanted[i])
        }
      }
      printf "%s: %d of %d reached\n  reached:%s\n  not reached:%s\n", family, count, total,
             reached, (missing == "" ? " none" : missing)
    }
  }' "$counts"
