#!/bin/sh
# scripts/run-translator.sh with stand-ins for the build, the Installer and the two programs:
# the launcher it starts must not stay behind as a child of the translator, which the script
# becomes (a launcher that ends at once, as on a desktop without a system tray, would be left
# there defunct). Usage: run_script_test.sh <repository>
set -eu
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin" "$work/build/setup"
# The build: nothing to do.
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
# The Installer: the two programs and their shortcuts, as the installation set puts them.
cat >"$work/build/setup/Installer" <<'INSTALLER'
#!/bin/sh
set -eu
core="$TRALVEX_DEVICE_ROOT/Program Files/TRALVEX"
mkdir -p "$core" "$TRALVEX_DEVICE_ROOT/Windows/StartUp" "$TRALVEX_DEVICE_ROOT/Windows/Programs"
printf '#!/bin/sh\nsleep 0.3\n' >"$core/ptlaunch"
cat >"$core/PTRALVEX" <<'TRANSLATOR'
#!/bin/sh
# Lists the launchers among this process's children once the launcher has had time to end. awk waits only for
# the processes it starts itself, so it reaps nothing it did not start.
exec awk -v parent=$$ -v out="$CHILDREN" 'BEGIN {
    system("sleep 1")
    printf "" >out
    while (("cat /proc/[0-9]*/stat 2>/dev/null" | getline line) > 0) {
        rest = line
        sub(/^.*\) /, "", rest)
        split(rest, field, " ")
        if (field[2] == parent && index(line, "(ptlaunch)") > 0) print line >>out
    }
}'
TRANSLATOR
chmod +x "$core/ptlaunch" "$core/PTRALVEX"
printf '44#"\\Program Files\\TRALVEX\\ptlaunch.exe"' >"$TRALVEX_DEVICE_ROOT/Windows/StartUp/Launcher.lnk"
printf '44#"\\Program Files\\TRALVEX\\ptralvex.exe"' \
    >"$TRALVEX_DEVICE_ROOT/Windows/Programs/Vidizi TRALVEX.lnk"
INSTALLER
chmod +x "$work/bin/cmake" "$work/build/setup/Installer"

export CHILDREN="$work/children"
PATH="$work/bin:$PATH" BUILD_DIR="$work/build" TRALVEX_DEVICE_ROOT="$work/device" \
    sh "$repo/scripts/run-translator.sh" 2>"$work/log" || {
    cat "$work/log" >&2
    echo "the run script failed" >&2
    exit 1
}
[ -f "$CHILDREN" ] || { echo "the translator did not run" >&2; exit 1; }
if [ -s "$CHILDREN" ]; then
    echo "the translator has children the run script left it:" >&2
    cat "$CHILDREN" >&2
    exit 1
fi
echo "no child left under the translator"
