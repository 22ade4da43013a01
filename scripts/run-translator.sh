#!/bin/sh
# Builds the project, installs the translator with the English-Russian sample direction on
# the device (a folder; TRALVEX_DEVICE_ROOT, else $XDG_DATA_HOME/tralvex/device) and starts it.
# BUILD_DIR names another build folder; the default is the default preset's.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-"$repo/build/default"}
if [ -z "${BUILD_DIR:-}" ]; then
    cmake --preset default -S "$repo" >/dev/null
fi
cmake --build "$build" -j4

data_home=${XDG_DATA_HOME:-"$HOME/.local/share"}
root=${TRALVEX_DEVICE_ROOT:-"$data_home/tralvex/device"}
export TRALVEX_DEVICE_ROOT="$root"

# The programs, libraries and sample data go into the device's "\Program Files\TRALVEX".
cmake --install "$build" --prefix "$root" >/dev/null
install_dir=$(sed -n 's/^TRALVEX_INSTALL_DIR:[A-Z]*=//p' "$build/CMakeCache.txt")
program="$root/${install_dir:-Program Files/TRALVEX}/PTRALVEX"

# The direction's registry entries, written through the platform registry where missing;
# entries a user changed are kept.
tvreg="$build/bin/tvreg"
app='HKEY_CURRENT_USER\Software\Kestrune\Vidizi TRALVEX'
direction="$app\\Directions\\English-Russian"
set_missing() {
    "$tvreg" set --if-missing "$1" "$2" "$3"
}
set_missing "$app" Path 'sz:\Program Files\TRALVEX\'
set_missing "$direction" DirID dword:00020001
set_missing "$direction" Prefix sz:ER
set_missing "$direction" Path 'sz:\Program Files\TRALVEX\'
set_missing "$direction" Name sz:English-Russian
set_missing "$direction\\Templates\\General" @ sz:General
set_missing "$direction\\Templates\\General" 0 'sz:\Program Files\TRALVEX\USERDICT.ER'

exec "$program" "$@"
