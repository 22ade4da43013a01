#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted with the root's .clang-format;
# lists the files to run `clang-format -i` on.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc')
if [ ${#bad[@]} -gt 0 ]; then
  echo "These files are not formatted (clang-format -i FILE):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "format: all sources formatted"
