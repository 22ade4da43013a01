#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted with the root's .clang-format;
# lists the files to run `clang-format -i` on. The files are checked on every core.
# Each clang-format process checks a batch of files: starting the program costs more than
# checking a file, so one process per file spent most of this check's time starting up.
# Only a batch that fails is checked again file by file, to name its files.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(git ls-files -z '*.cpp' '*.h' '*.hpp' '*.cc' |
  xargs -0 -r -n 64 -P "$(nproc)" sh -c \
    'clang-format --dry-run -Werror "$@" >/dev/null 2>&1 && exit 0
     for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' check |
  sort)
if [ -n "$bad" ]; then
  echo "These files are not formatted (clang-format -i FILE):" >&2
  printf '  %s\n' $bad >&2
  exit 1
fi
echo "format: all sources formatted"
