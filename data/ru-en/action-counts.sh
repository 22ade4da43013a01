#!/usr/bin/env bash
# Counts which actions of the three Russian-English networks the golden sentences reach: the
# adjective network (LEXADJ.RE) and the verb network (LEXVERB.RE) of REXLAT32 and the clause
# network (grammar.re) of REGENMOD. It runs the golden translation test of a build folder
# (build/default, or the first argument) under gdb with a breakpoint on the function that runs
# each network's actions, and prints, per network, every action with the number of times it ran
# and the actions that no sentence reached. The engines need no counting build: the breakpoints
# read the action argument of a Debug build, or its register at the function's entry where the
# build keeps line tables only (the default preset's -g1).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/default}
program=$build/bin/data_ru_en_tests
command -v gdb >/dev/null || { echo "action-counts.sh needs gdb" >&2; exit 1; }
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/count.py" <<EOF
import collections
import gdb

counts = collections.Counter()


class ActionBreakpoint(gdb.Breakpoint):
    # register: where the action argument is at the function's entry when the build has line
    # tables only (-g1) and no variable information.
    def __init__(self, function, network, register):
        super().__init__(function, internal=True)
        self.network = network
        self.register = register
        self.silent = True

    def stop(self):
        try:
            action = int(gdb.parse_and_eval("action"))
        except gdb.error:
            action = int(gdb.parse_and_eval(self.register))
        counts[(self.network, action)] += 1
        return False


def write(_event):
    with open("$work/counts.txt", "w") as out:
        for (network, action), n in counts.items():
            out.write(f"{network} {action} {n}\n")


gdb.execute("set breakpoint pending on")
# The action is the second argument of the REXLAT32 handlers (a 16-bit integer) and the third
# of the REGENMOD one.
ActionBreakpoint("rexlat::RunAdjectiveAction", "adjective", "(short)\$rsi")
ActionBreakpoint("rexlat::RunVerbAction", "verb", "(short)\$rsi")
ActionBreakpoint("regenmod::RunClauseAction", "clause", "(int)\$rdx")
gdb.events.exited.connect(write)
EOF
gdb -batch -q -x "$work/count.py" -ex run \
    --args "$program" --gtest_filter='RuEnTranslation.SentencesGiveTheCheckedEnglishText' \
    >"$work/gdb.log" 2>&1 || true
[ -f "$work/counts.txt" ] || { cat "$work/gdb.log" >&2; exit 1; }

# The actions each network's handler runs (its case labels).
awk -v adjective="$(seq 2 21 | tr '\n' ' ')" \
    -v verb="$(seq 2 21 | grep -vx 10 | tr '\n' ' ') 25 26 50" \
    -v clause="1 2 3 6 7 8 9 11 12 14 24 25 26 30 32 33 34 35 36 38 39 40 41 42 43 44 45 49 50 51 55 59 60 61 62 63 70 71 72" '
  { seen[$1 " " $2] += $3 }
  END {
    split("adjective verb clause", networks, " ")
    lists["adjective"] = adjective; lists["verb"] = verb; lists["clause"] = clause
    for (k = 1; k <= 3; ++k) {
      network = networks[k]
      total = split(lists[network], wanted, " ")
      reached = ""; missing = ""; count = 0
      for (i = 1; i <= total; ++i) {
        key = network " " wanted[i]
        if (key in seen) { reached = reached " " wanted[i] "(" seen[key] ")"; ++count }
        else missing = missing " " wanted[i]
      }
      printf "%s network: %d of %d actions reached\n  reached:%s\n  not reached:%s\n",
             network, count, total, reached, (missing == "" ? " none" : missing)
    }
  }' "$work/counts.txt"
