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
install="$root/Program Files/TRALVEX"
mkdir -p "$install"

for file in PTRALVEX ALPHAKIT.so VOCAB32.so ERXLAT32.so; do
    cp -f "$build/bin/$file" "$install/"
done
cp -f "$build"/bin/libtvplatform*.so "$install/"
mkdir -p "$root/Windows"
cp -f "$build/bin/COREDLL.so" "$root/Windows/"
for file in GENDICT.ER FLEX.ER PREFIX.ER GRAMMAR.ER USERDICT.ER; do
    cp -f "$build/data/en-ru/$file" "$install/"
done

registry="$root/registry.txt"
if ! grep -qs 'Vidizi TRALVEX\\Directions\\' "$registry"; then
    cat >>"$registry" <<'REG'
[HKEY_CURRENT_USER\Software\Kestrune\Vidizi TRALVEX]
"Path"=sz:"\\Program Files\\TRALVEX\\"

[HKEY_CURRENT_USER\Software\Kestrune\Vidizi TRALVEX\Directions\English-Russian]
"DirID"=dword:00020001
"Prefix"=sz:"ER"
"Path"=sz:"\\Program Files\\TRALVEX\\"
"Name"=sz:"English-Russian"

[HKEY_CURRENT_USER\Software\Kestrune\Vidizi TRALVEX\Directions\English-Russian\Templates\General]
@=sz:"General"
"0"=sz:"\\Program Files\\TRALVEX\\USERDICT.ER"
REG
fi

exec "$install/PTRALVEX" "$@"
